#pragma once
// Captions as read out or measured: without the "&" that marks a caption's accelerator
// key, for accessible names and for the width a caption takes on screen.

#include <QString>

namespace tarvello::ui {

// The caption without its accelerator mark; "&&", a written "&", stays one "&".
inline QString WithoutAccelerator(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            plain += caption.at(i);
        else if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
            plain += caption.at(++i);
    }
    return plain;
}

} // namespace tarvello::ui

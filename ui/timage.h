#pragma once
// TImage: a picture drawn at its own size from the widget's top-left corner, never
// stretched; what it does not cover shows the parent through. The picture is SVG artwork,
// rendered once for the screen's pixel density when first painted.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tarvello::ui {

class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(const QString& resource, QSize pictureSize, QWidget* parent = nullptr);

    QString Resource() const { return resource_; }
    QSize PictureSize() const { return pictureSize_; }
    QSize sizeHint() const override { return pictureSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize pictureSize_;
    QPixmap rendered_;
};

} // namespace tarvello::ui

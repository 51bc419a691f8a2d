#include "ui/print/printer_text_stream.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPointF>
#include <QPrinter>

#include "engine/failures.h"

#include <algorithm>

namespace tarvello::ui {

namespace {

QFont PrinterFont(const QString& family, int pointSize)
{
    QFont font(family, pointSize);
    // Should the family be missing, fall back on another fixed-pitch face so the
    // report's columns still line up.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// How many characters from the start of text fit into room, never splitting a
// surrogate pair. Advances grow with the length, so a binary search finds it.
qsizetype FittingLength(const QFontMetricsF& metrics, const QString& text, qreal room)
{
    const qreal limit = room + room * 1e-9;
    if (metrics.horizontalAdvance(text) <= limit)  // the common case: the whole line fits
        return text.size();
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (metrics.horizontalAdvance(text, int(middle)) <= limit)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && low < text.size() && text.at(low - 1).isHighSurrogate())
        --low;
    return low;
}

qsizetype FirstCharacterLength(const QString& text)
{
    return text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1;
}

} // namespace

PrinterTextStream::PrinterTextStream(QPrinter& printer)
    : printer_(printer), font_(PrinterFont(kPrinterFontFamily.toString(), kPrinterFontPoints))
{
}

PrinterTextStream::~PrinterTextStream()
{
    if (open_)
        Abandon();
}

void PrinterTextStream::Open()
{
    if (open_)
        return;
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty())
        Fail(Step::NoDestination);
    if (!painter_.begin(&printer_))
        Fail(Step::Start);

    open_ = true;
    writingFile_ = !printer_.outputFileName().isEmpty();
    pageWidth_ = printer_.width();    // the printable area, in device pixels
    pageHeight_ = printer_.height();
    x_ = 0;
    y_ = 0;
    pendingPages_ = 0;
    footerRoom_ = false;
    ApplyFont();
    CheckPrinter(Step::Start);
}

void PrinterTextStream::SetFont(const QString& family, int pointSize)
{
    font_ = PrinterFont(family, pointSize);
    if (open_) {
        ApplyFont();
        CheckPrinter(Step::Write);
    }
}

void PrinterTextStream::ApplyFont()
{
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, &printer_);
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
}

void PrinterTextStream::Write(QStringView text)
{
    if (!open_)
        Fail(Step::NotOpen);

    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c != u'\n' && c != u'\f' && c != u'\r')
            continue;
        if (i > runStart)
            DrawText(text.sliced(runStart, i - runStart));
        runStart = i + 1;
        if (i == text.size())
            break;
        if (c == u'\n') {
            NextLine();
        } else if (c == u'\f') {
            ++pendingPages_;
            x_ = 0;
            y_ = 0;
        }
        // CR moves nothing.
    }
    CheckPrinter(Step::Write);
}

void PrinterTextStream::Footer(QStringView text)
{
    if (!open_)
        Fail(Step::NotOpen);
    if (!footerRoom_) {
        footerRoom_ = true;
        pageHeight_ = std::max(lineHeight_, pageHeight_ - lineHeight_);
    }
    PutOutPendingPages();
    const QFontMetricsF metrics(font_, &printer_);
    const QString line = text.toString();
    const qreal width = metrics.horizontalAdvance(line);
    painter_.drawText(QPointF(std::max<qreal>(0, (pageWidth_ - width) / 2),
                              printer_.height() - metrics.descent()),
                      line);
    CheckPrinter(Step::Write);
}

void PrinterTextStream::DrawText(QStringView text)
{
    const QFontMetricsF metrics(font_, &printer_);
    QString rest = text.toString();
    while (!rest.isEmpty()) {
        // A font made larger halfway down the page may no longer fit below.
        if (y_ > 0 && y_ + lineHeight_ > pageHeight_) {
            ++pendingPages_;
            y_ = 0;
        }
        PutOutPendingPages();

        qsizetype length = FittingLength(metrics, rest, pageWidth_ - x_);
        if (length == 0) {
            if (x_ > 0) {
                NextLine();
                continue;
            }
            length = FirstCharacterLength(rest);  // wider than the page: print it anyway
        }
        const QString piece = rest.first(length);
        painter_.drawText(QPointF(x_, y_ + ascent_), piece);
        x_ += metrics.horizontalAdvance(piece);
        rest.remove(0, length);
        if (!rest.isEmpty())
            NextLine();  // an over-long line goes on on the next line
    }
}

void PrinterTextStream::NextLine()
{
    x_ = 0;
    y_ += lineHeight_;
    if (y_ + lineHeight_ > pageHeight_) {
        ++pendingPages_;
        y_ = 0;
    }
}

void PrinterTextStream::PutOutPendingPages()
{
    while (pendingPages_ > 0) {
        if (!printer_.newPage())
            Fail(Step::NewPage);
        --pendingPages_;
    }
}

void PrinterTextStream::Close()
{
    if (!open_)
        return;
    pendingPages_ = 0;  // page breaks after the last text put out no blank sheet
    CheckPrinter(Step::Finish);
    const bool ended = painter_.end();
    open_ = false;
    if (!ended || printer_.printerState() == QPrinter::Error)
        Fail(Step::Finish);
    writingFile_ = false;
}

// The failures name the destination in a phrase of its own (%1), so that each language
// can place it where its grammar allows.
QString PrinterTextStream::FailureText(Step step) const
{
    switch (step) {
    case Step::NoDestination:
        return tr("no printer or output file is chosen");
    case Step::Start:
        //: %1 is where the job prints to: "the file ..." or "the printer ...".
        return tr("cannot start the print job on %1").arg(Destination());
    case Step::Write:
        //: %1 is where the job prints to: "the file ..." or "the printer ...".
        return tr("cannot write to %1").arg(Destination());
    case Step::NewPage:
        //: %1 is where the job prints to: "the file ..." or "the printer ...".
        return tr("cannot start a new page on %1").arg(Destination());
    case Step::Finish:
        //: %1 is where the job prints to: "the file ..." or "the printer ...".
        return tr("cannot finish the print job on %1").arg(Destination());
    case Step::NotOpen:
        break;
    }
    return tr("the print job is not open");
}

void PrinterTextStream::CheckPrinter(Step step)
{
    const QPrinter::PrinterState state = printer_.printerState();
    if (!painter_.isActive() || state == QPrinter::Error || state == QPrinter::Aborted)
        Fail(step);
}

void PrinterTextStream::Fail(Step step)
{
    // Named before the job is abandoned, while the printer is as it was when it failed.
    const QString whatFailed = FailureText(step);
    Abandon();
    ThrowPrintingFailure(whatFailed);
}

void ThrowPrintingFailure(const QString& whatFailed)
{
    //: %1 says what failed, such as "cannot write to the file ...".
    throw Failure(
        PrinterTextStream::tr("I/O error while printing: %1").arg(whatFailed).toStdString());
}

void PrinterTextStream::Abandon()
{
    const QString partialFile = writingFile_ ? printer_.outputFileName() : QString();
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    open_ = false;
    writingFile_ = false;
    pendingPages_ = 0;
    // A half-written file must not pass for a finished printout.
    if (!partialFile.isEmpty())
        QFile::remove(partialFile);
}

QString PrinterTextStream::Destination() const
{
    const QString file = printer_.outputFileName();
    if (!file.isEmpty())
        //: Where the job prints to, put into the failure messages as their %1.
        return tr("the file \"%1\"").arg(QDir::toNativeSeparators(file));
    const QString name = printer_.printerName();
    if (!name.isEmpty())
        //: Where the job prints to, put into the failure messages as their %1.
        return tr("the printer \"%1\"").arg(name);
    //: Where the job prints to, put into the failure messages as their %1.
    return tr("the printer");
}

} // namespace tarvello::ui

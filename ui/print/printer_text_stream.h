#pragma once
// A printer used like a text file: text goes in with LF, FF and CR as its only layout,
// and comes out as lines on printed pages. A small layer over QPrinter and QPainter.

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringView>

#include "ui/print/report_page_plan.h"

class QPrinter;

namespace tarvello::ui {

// Opening starts a print job on the printer, with the text position at the top left
// of the printable area of the first page. Written text is drawn at the current
// position in the current font; LF moves to the start of the next line, FF to the top
// of a new page, CR moves nothing. When the next line would run past the bottom of the
// page, the stream goes on at the top of a new page; a line wider than the printable
// area goes on on the next line, broken between characters.
//
// A footer is drawn centred on the last line of the printable area, which from the first
// footer on no longer takes text: lines run to a line above it.
//
// A page is put out once something is drawn on it, so page breaks at the very end of
// the text (a final FF) add no blank sheet.
//
// Every call is checked. A failure abandons the job (the printer is told to abort, and
// a file that the job was writing is removed) and throws tarvello::Failure with an
// "I/O error while printing: ..." message. Destroying a stream that is still open
// abandons its job the same way.
// Throws the failure of a print job that cannot go on: tarvello::Failure with "I/O error
// while printing: " and `whatFailed`, in the window's language. Every printout fails
// through it.
[[noreturn]] void ThrowPrintingFailure(const QString& whatFailed);

class PrinterTextStream : public PrintTextSink {
    Q_DECLARE_TR_FUNCTIONS(tarvello::ui::PrinterTextStream)

public:
    explicit PrinterTextStream(QPrinter& printer);
    ~PrinterTextStream() override;

    PrinterTextStream(const PrinterTextStream&) = delete;
    PrinterTextStream& operator=(const PrinterTextStream&) = delete;

    void Open() override;
    void SetFont(const QString& family, int pointSize) override;
    void Write(QStringView text) override;
    void Footer(QStringView text) override;
    void Close() override;

    bool IsOpen() const { return open_; }

private:
    void ApplyFont();
    void DrawText(QStringView text);
    void NextLine();
    void PutOutPendingPages();
    // The steps that can fail; the message is made only when one does (a check runs
    // for every line printed).
    enum class Step { NoDestination, Start, Write, NewPage, Finish, NotOpen };
    QString FailureText(Step step) const;
    void CheckPrinter(Step step);
    [[noreturn]] void Fail(Step step);
    void Abandon();
    QString Destination() const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    bool open_ = false;
    bool writingFile_ = false;  // the job created its output file
    qreal pageWidth_ = 0;
    qreal pageHeight_ = 0;
    qreal lineHeight_ = 0;
    qreal ascent_ = 0;
    qreal x_ = 0;
    qreal y_ = 0;               // top of the current line
    int pendingPages_ = 0;      // page breaks not yet put out
    bool footerRoom_ = false;   // the foot of every page is kept for a footer
};

} // namespace tarvello::ui

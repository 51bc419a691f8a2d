#pragma once
// Printing the report: the print dialog, the print setup dialog and the print
// job, with the printer settings that the user confirmed kept for the session.

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvello::ui {

class ReportLineSource;

enum class PrintDialogRole { Print, Setup };

// Shows the dialog for role on printer and tells whether the user confirmed it. The
// printer is a copy of the session's settings: the dialog may change it freely, and
// the copy replaces the session's settings only when the answer is true.
using PrintDialogRunner =
    std::function<bool(PrintDialogRole role, QPrinter& printer, QWidget* parent)>;

// Qt's print dialog. For Print: every page is printed, with no page range, current
// page or selection to choose; the print-to-PDF-file printer stays available. For
// Setup: the same dialog titled "Print Setup", where the printer and, under its
// Properties, the page settings are chosen; its OK button prints nothing.
bool RunQtPrintDialog(PrintDialogRole role, QPrinter& printer, QWidget* parent);

class ReportPrinting {
public:
    // runDialog replaces the dialogs, so that tests can answer them.
    explicit ReportPrinting(QWidget* parent, PrintDialogRunner runDialog = RunQtPrintDialog);
    ~ReportPrinting();

    ReportPrinting(const ReportPrinting&) = delete;
    ReportPrinting& operator=(const ReportPrinting&) = delete;

    // Shows the print dialog; when it is confirmed, prints the report's lines through
    // the printer text stream. A cancelled dialog prints nothing and
    // changes nothing. Throws tarvello::Failure when the printer fails. A long job shows
    // its progress with Cancel; a cancelled job is abandoned as on a failure (a
    // half-written file is removed). True when the job was printed whole.
    bool Print(const ReportLineSource& report);

    // Shows the print setup dialog; what it confirms is used by later print jobs.
    void PrintSetup();

    // The settings later print jobs start from.
    const QPrinter& Printer() const;

private:
    QWidget* parent_;
    PrintDialogRunner runDialog_;
    // Made when first needed: asking the system for its printers can take a moment.
    mutable std::unique_ptr<QPrinter> printer_;
};

} // namespace tarvello::ui

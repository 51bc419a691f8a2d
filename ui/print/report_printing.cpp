#include "ui/print/report_printing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QVariant>

#include "ui/print/long_work.h"
#include "ui/print/printer_text_stream.h"
#include "ui/print/report_page_plan.h"

namespace tarvello::ui {

namespace {

// Where Qt's CUPS print engine keeps the job options chosen under the dialog's
// Properties (pages per sheet, page set, banner pages and the like): the engine's own
// property key, one block below the keys Qt leaves to applications, which Qt does not
// publish.
constexpr int kCupsOptionsKeyValue = QPrintEngine::PPK_CustomBase - 0x100;
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(kCupsOptionsKeyValue);

std::unique_ptr<QPrinter> NewPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("MORTGAGE.TXT"));
    printer->setCreator(QStringLiteral("Tarvello"));
    return printer;
}

// A new printer holding the settings of from, so a dialog can work on it while from
// stays as it is.
std::unique_ptr<QPrinter> CopyOfPrinter(const QPrinter& from)
{
    auto to = NewPrinter();
    // The destination first: changing it replaces the print engine. An empty file
    // name would switch a PDF printer back to a system printer, so it is only set
    // when there is one.
    if (from.outputFormat() == QPrinter::NativeFormat)
        to->setPrinterName(from.printerName());
    else
        to->setOutputFormat(QPrinter::PdfFormat);
    if (!from.outputFileName().isEmpty())
        to->setOutputFileName(from.outputFileName());

    to->setPageLayout(from.pageLayout());
    to->setResolution(from.resolution());
    to->setFullPage(from.fullPage());
    to->setCopyCount(from.copyCount());
    to->setCollateCopies(from.collateCopies());
    to->setColorMode(from.colorMode());
    to->setDuplex(from.duplex());
    to->setPageOrder(from.pageOrder());
    to->setDocName(from.docName());
    to->setCreator(from.creator());
    const QVariant cupsOptions = from.printEngine()->property(kCupsOptionsKey);
    if (cupsOptions.isValid())
        to->printEngine()->setProperty(kCupsOptionsKey, cupsOptions);
    return to;
}

// The file offered for printing to PDF: MORTGAGE.pdf beside the report when that is
// in the user's home, else in the home folder. Qt only offers a whole name on X11.
QString OfferedPdfFileName()
{
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    const bool insideHome = current == home || current.startsWith(home + QLatin1Char('/'));
    return QDir(insideHome ? current : home).filePath(QStringLiteral("MORTGAGE.pdf"));
}

} // namespace

bool RunQtPrintDialog(PrintDialogRole role, QPrinter& printer, QWidget* parent)
{
    printer.setPrintRange(QPrinter::AllPages);
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(OfferedPdfFileName());
    QPrintDialog dialog(&printer, parent);
    if (role == PrintDialogRole::Print) {
        dialog.setOptions(QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintCollateCopies
                          | QAbstractPrintDialog::PrintShowPageSize);
    } else {
        dialog.setWindowTitle(QCoreApplication::translate("tarvello::ui::ReportPrinting", "Print Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintShowPageSize);
        // Confirming the setup keeps the choice and prints nothing.
        const auto* buttons =
            dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
            ok->setText(QCoreApplication::translate("tarvello::ui::ReportPrinting", "OK"));
    }
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

ReportPrinting::ReportPrinting(QWidget* parent, PrintDialogRunner runDialog)
    : parent_(parent), runDialog_(std::move(runDialog))
{
}

ReportPrinting::~ReportPrinting() = default;

const QPrinter& ReportPrinting::Printer() const
{
    if (!printer_)
        printer_ = NewPrinter();
    return *printer_;
}

bool ReportPrinting::Print(const ReportLineSource& report)
{
    std::unique_ptr<QPrinter> chosen = CopyOfPrinter(Printer());
    if (!runDialog_(PrintDialogRole::Print, *chosen, parent_))
        return false;
    printer_ = std::move(chosen);

    LongWork work(parent_, QCoreApplication::translate("tarvello::ui::ReportPrinting",
                                                        "Printing the report..."));
    // A stream left open when it goes out of scope abandons its job.
    PrinterTextStream stream(*printer_);
    return PrintReportPages(report, stream,
                            [&](int done, int total) { return work.Step(done, total); });
}

void ReportPrinting::PrintSetup()
{
    std::unique_ptr<QPrinter> chosen = CopyOfPrinter(Printer());
    if (runDialog_(PrintDialogRole::Setup, *chosen, parent_))
        printer_ = std::move(chosen);
}

} // namespace tarvello::ui

// Printing from the report view: the dialogs (answered by the test), the settings kept
// between jobs, and one real print of the mortgage report into a PDF file.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/failures.h"
#include "../progress_watch.h"
#include "print_test_support.h"
#include "ui/print/long_work.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_printing.h"

namespace tarvello::ui {
namespace {

using testing::PdfWord;

// A text held in memory, a line at each LF.
class TextLines : public ReportLineSource {
public:
    explicit TextLines(const QString& text) : lines_(text.split(u'\n'))
    {
        // Text that ends in LF splits into an extra empty piece, which is no line: "first
        // line\nsecond line\n" gives two lines. Empty text splits into one empty piece and so ends
        // up with no lines. Only one piece is dropped, so empty lines before it stay.
        if (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
    }
    int LineCount() const override { return int(lines_.size()); }
    QString Line(int index) const override { return lines_.value(index); }

private:
    QStringList lines_;
};

class ReportPrintingTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with paths from a
    // folder that could not be made.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // A runner that records the roles it was asked for, lets change adjust the printer
    // and answers with confirm.
    PrintDialogRunner Runner(bool confirm, std::function<void(QPrinter&)> change = {})
    {
        // The change is made to the printer whether or not the dialog is confirmed. A refused
        // dialog thus hands back altered settings, which is what the tests of cancelling rely on.
        // The closure holds this, so it must not be called after the fixture is gone.
        return [this, confirm, change](PrintDialogRole role, QPrinter& printer, QWidget*) {
            roles_.push_back(role);
            if (change)
                change(printer);
            return confirm;
        };
    }

    static std::function<void(QPrinter&)> ToPdf(const QString& file,
                                                QPageLayout::Orientation orientation =
                                                    QPageLayout::Portrait)
    {
        // File and orientation are captured by value because the function is called long after
        // ToPdf has returned.
        return [file, orientation](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // Margins of 36 points are half an inch. They leave 523 by 770 points of an upright A4
            // page, the area from which the print test measures its positions.
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                              QMarginsF(36, 36, 36, 36), QPageLayout::Point));
        };
    }

    // The default terms, 360 months with one payment a month, give the report of 375 lines that
    // fills seven pages.
    void LoadMortgageReport(ReportFileLines& view, MortgageTerms terms = {100000, 6, 360, 1})
    {
        const QString report = folder_.filePath(QStringLiteral("MORTGAGE.TXT"));
        testing::WriteFile(report, testing::ReportBytes(terms));
        view.Open(report);
    }

    QTemporaryDir folder_;
    // Built from folder_, so it has to stay declared after it: members are initialized in the
    // order of their declaration.
    QString pdf_ = folder_.filePath(QStringLiteral("report.pdf"));
    std::vector<PrintDialogRole> roles_;
};

TEST_F(ReportPrintingTest, PrintsTheMortgageReportIntoAPdf)
{
    // Everything below is read back out of the PDF by these tools, so without them there is
    // nothing to check.
    if (!testing::HavePopplerTools())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    ReportFileLines view;
    LoadMortgageReport(view);
    ReportPrinting printing(nullptr, Runner(true, ToPdf(pdf_)));

    printing.Print(view);

    ASSERT_TRUE(QFile::exists(pdf_));
    EXPECT_EQ(testing::PdfPageCount(pdf_), 7);

    // pdftotext -layout keeps the lines but not every run of spaces; positions below.
    QStringList firstPageLines;
    // simplified() turns runs of spaces into one, so the comparison does not depend on how
    // pdftotext spaces the columns.
    for (const QString& line : testing::PdfLayoutText(pdf_, 1).split(u'\n'))
        firstPageLines << line.simplified();
    EXPECT_EQ(firstPageLines.value(0), QStringLiteral("MORTGAGE - Analysis of loan repayments"));
    EXPECT_TRUE(firstPageLines.contains(QStringLiteral(
        "Payment Remaining ---Interest Paid--- --Amount Amortized--")));
    EXPECT_TRUE(firstPageLines.contains(QStringLiteral(
        "Number Balance This Time To Date This Time To Date")));
    EXPECT_FALSE(firstPageLines.join(u' ').contains(QStringLiteral("Repayment Schedule")));

    // Positions: the margin, and the empty lines above the first line of each page.
    const QRectF area = printing.Printer().pageLayout().paintRect(QPageLayout::Point);
    const QList<PdfWord> words = testing::PdfWords(pdf_);
    // The page has to hold at least one word, because the result is dereferenced at once; find
    // below returns the iterator instead, for the caller to compare with end().
    const auto first = [&](int page) {
        return *std::find_if(words.begin(), words.end(),
                             [page](const PdfWord& word) { return word.page == page; });
    };
    const PdfWord title = first(1);
    ASSERT_EQ(title.text, QStringLiteral("MORTGAGE"));
    // The word box spans eight letters of equal width; Courier advances 0.6 of the type size,
    // which is 6 points at size 10.
    const qreal charWidth = title.box.width() / title.text.size();
    EXPECT_NEAR(charWidth, 6.0, 0.05);  // Courier New, 10 points
    // Ten columns of margin and the 13 spaces the title line itself begins with: 23 columns, or
    // 138 points from the left edge of the printable area.
    EXPECT_NEAR(title.box.left(), area.left() + (10 + 13) * charWidth, 0.75);
    const auto remaining = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
        return word.text == QLatin1String("Remaining");
    });
    ASSERT_NE(remaining, words.end());
    // In the title text "Remaining" follows 11 spaces, the 7 letters of "Payment" and 2 spaces, so
    // it starts at column 20. Had the margin been added, it would stand at column 30.
    EXPECT_NEAR(remaining->box.left(), area.left() + 20 * charWidth, 0.75);  // no margin added
    const qreal lineHeight = (remaining->box.top() - title.box.top()) / 8;  // lines 0 to 7
    EXPECT_NEAR(lineHeight, 11.3, 0.6);

    // Five empty lines above the first line; on later pages four above the column
    // titles, which every page repeats.
    const auto find = [&](int page, const QString& text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& word) {
            return word.page == page && word.text == text;
        });
    };
    const auto line56 = find(2, QStringLiteral("47"));
    const auto titles2 = find(2, QStringLiteral("Payment"));
    ASSERT_NE(line56, words.end());
    ASSERT_NE(titles2, words.end());
    EXPECT_NEAR(titles2->box.top() - area.top(), 4 * lineHeight, 2.5);
    // The two title rows come directly before the first report line of the page, so the distance
    // is two lines.
    EXPECT_NEAR(line56->box.top() - titles2->box.top(), 2 * lineHeight, 0.75);
    EXPECT_NE(find(7, QStringLiteral("327")), words.end());  // line 336
    EXPECT_NE(find(7, QStringLiteral("115838.42")), words.end());  // cost of borrowing
    for (int page = 1; page <= 7; ++page) {
        const QString text = testing::PdfLayoutText(pdf_, page).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral(
            "Payment Remaining ---Interest Paid--- --Amount Amortized-- "
            "Number Balance This Time To Date This Time To Date")))
            << page;
        EXPECT_TRUE(text.endsWith(QStringLiteral("Page %1 of 7").arg(page)))
            << qPrintable(text.right(80));
    }
    // The footer stands at the foot of the printable area, below every line.
    for (int page = 1; page <= 7; ++page) {
        const auto footer = find(page, QStringLiteral("Page"));
        ASSERT_NE(footer, words.end());
        EXPECT_LE(footer->box.bottom(), area.bottom() + 0.75);
        // Together with the check above, this holds the footer within the last two line heights of
        // the printable area.
        EXPECT_GE(footer->box.top(), area.bottom() - 2 * lineHeight);
        for (const PdfWord& word : words) {
            // Words in the footer's own row have about the same top, so the allowance of 1 point
            // keeps them out and leaves the body text. That has to end at least half a line above
            // the footer.
            if (word.page == page && word.box.top() < footer->box.top() - 1) {
                EXPECT_LT(word.box.bottom(), footer->box.top() - lineHeight / 2)
                    << word.text.toStdString();
            }
        }
    }

    // The longest line has to fit the width: 523 points hold 87 characters of 6 points.
    for (const PdfWord& word : words)
        EXPECT_LE(word.box.right(), area.right() + 0.75) << word.text.toStdString();
}

TEST_F(ReportPrintingTest, CancelledPrintDialogPrintsAndChangesNothing)
{
    const TextLines view(QStringLiteral("report"));
    // The runner sets a PDF file and landscape before it refuses, so the checks below show that
    // changes made in a cancelled dialog are dropped.
    ReportPrinting printing(nullptr, Runner(false, ToPdf(pdf_, QPageLayout::Landscape)));
    const QString fileBefore = printing.Printer().outputFileName();
    const QPageLayout layoutBefore = printing.Printer().pageLayout();

    printing.Print(view);

    // One print job asks once, for the print dialog alone.
    EXPECT_EQ(roles_, std::vector<PrintDialogRole>{PrintDialogRole::Print});
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_EQ(printing.Printer().outputFileName(), fileBefore);
    EXPECT_TRUE(printing.Printer().pageLayout().isEquivalentTo(layoutBefore));
}

// A long job shows its progress; Cancel there abandons the job and removes the
// half-written PDF. A job of a realistic report is done before any dialog shows.
TEST_F(ReportPrintingTest, CancelledJobLeavesNoFileAndShortJobsShowNoProgress)
{
    ReportFileLines view;
    LoadMortgageReport(view);
    {
        // The block ends this printing and its watch before the second pair is made, so the two
        // counts of shown dialogs stay apart.
        ReportPrinting printing(nullptr, Runner(true, ToPdf(pdf_)));
        testing::ProgressWatch watch(false);
        EXPECT_TRUE(printing.Print(view));
        EXPECT_EQ(watch.shown(), 0);
        EXPECT_TRUE(QFile::exists(pdf_));
        // The file has to be gone before the second job; otherwise the last check could find the
        // one from the first.
        ASSERT_TRUE(QFile::remove(pdf_));
    }

    // With no delay, even this short job shows its progress dialog and can be cancelled.
    LongWork::SetShowDelay(0);
    ReportPrinting printing(nullptr, Runner(true, ToPdf(pdf_)));
    testing::ProgressWatch watch(true);
    const bool printed = printing.Print(view);
    // The delay is set on LongWork and outlives this printing object, so it is put back before the
    // results are checked. An ASSERT between the two calls could return early and leave later
    // tests with a delay of 0.
    LongWork::SetShowDelay(LongWork::kDefaultShowDelayMs);
    EXPECT_FALSE(printed);
    EXPECT_EQ(watch.shown(), 1);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(ReportPrintingTest, ConfirmedSetupIsUsedByLaterJobsAndCancelledSetupChangesNothing)
{
    const TextLines view(QStringLiteral("report"));
    const QString otherPdf = folder_.filePath(QStringLiteral("other.pdf"));
    PrintDialogRunner runner;
    // The wrapper holds runner by reference, so one ReportPrinting can get a different answer for
    // each dialog. runner is empty at first and has to be assigned before a dialog is asked for,
    // as calling an empty std::function throws.
    ReportPrinting printing(nullptr, [&](PrintDialogRole role, QPrinter& printer, QWidget* parent) {
        return runner(role, printer, parent);
    });

    runner = Runner(true, ToPdf(pdf_, QPageLayout::Landscape));
    printing.PrintSetup();
    EXPECT_EQ(printing.Printer().outputFileName(), pdf_);
    EXPECT_EQ(printing.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(QFile::exists(pdf_));  // setup prints nothing

    // Refused, but with another file and orientation set first; the two checks that follow must
    // still find the values of the confirmed setup.
    runner = Runner(false, ToPdf(otherPdf, QPageLayout::Portrait));
    printing.PrintSetup();
    EXPECT_EQ(printing.Printer().outputFileName(), pdf_);
    EXPECT_EQ(printing.Printer().pageLayout().orientation(), QPageLayout::Landscape);

    // The print dialog starts from the confirmed setup; accepted as it is, it prints there.
    QString offeredFile;
    // Starts as the opposite of what is expected, so landscape can only have come from the printer
    // offered to the dialog.
    QPageLayout::Orientation offeredOrientation = QPageLayout::Portrait;
    // This change only reads the printer, so the job runs with the settings exactly as they were
    // offered.
    runner = Runner(true, [&](QPrinter& printer) {
        offeredFile = printer.outputFileName();
        offeredOrientation = printer.pageLayout().orientation();
    });
    printing.Print(view);
    EXPECT_EQ(offeredFile, pdf_);
    EXPECT_EQ(offeredOrientation, QPageLayout::Landscape);
    EXPECT_TRUE(QFile::exists(pdf_));
    EXPECT_FALSE(QFile::exists(otherPdf));
    // Two setups and one print: the print job does not ask for the setup again.
    EXPECT_EQ(roles_, (std::vector<PrintDialogRole>{PrintDialogRole::Setup, PrintDialogRole::Setup,
                                                    PrintDialogRole::Print}));
    if (testing::HavePopplerTools()) {
        EXPECT_TRUE(testing::PdfLayoutText(pdf_, 1).contains(QStringLiteral("report")));
    }
}

TEST_F(ReportPrintingTest, PrinterFailureComesThroughWithoutAFile)
{
    const TextLines view(QStringLiteral("report"));
    // The folder "gone" is not created, so the PDF file cannot be opened for writing.
    const QString missing = folder_.filePath(QStringLiteral("gone/report.pdf"));
    ReportPrinting printing(nullptr, Runner(true, ToPdf(missing)));
    try {
        printing.Print(view);
        FAIL() << "printing did not fail";
    } catch (const Failure& failure) {
        // The whole message is compared, including the file name in quotes, since it is what tells
        // the user where printing failed.
        EXPECT_EQ(std::string(failure.what()),
                  "I/O error while printing: cannot start the print job on the file \""
                      + missing.toStdString() + "\"");
    }
    EXPECT_FALSE(QFile::exists(missing));
}

// Qt's own dialogs, looked at while they are up and then cancelled.
struct DialogLook {
    bool found = false;
    QString title;
    QPrintDialog::PrintDialogOptions options;
    // Starts as a value the test does not expect, so AllPages has to come from the dialog itself.
    QPrintDialog::PrintRange range = QPrintDialog::PageRange;
    bool offersPdfFile = false;
    QString okText;
    QString offeredFile;  // when no system printer is chosen
};

DialogLook LookAtDialogAndCancel(PrintDialogRole role)
{
    DialogLook look;
    // The timer is set before the dialog opens because RunQtPrintDialog returns only once the
    // dialog is closed. It fires in the dialog's own event loop, when the dialog is the active
    // modal widget, and fills look, which is still alive in this frame.
    QTimer::singleShot(0, [&look] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;  // nothing to answer: the test fails on found
        look.found = true;
        look.title = dialog->windowTitle();
        look.options = dialog->options();
        look.range = dialog->printRange();
        // The PDF entry may be in whichever combo box lists the printers, so finding it in one of
        // them is enough; findText gives -1 where it is absent.
        for (const QComboBox* combo : dialog->findChildren<QComboBox*>())
            look.offersPdfFile |= combo->findText(QStringLiteral("Print to File (PDF)")) >= 0;
        if (const auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            look.offeredFile = file->text();
        // Only a button box that belongs directly to the dialog counts, not one nested in another
        // widget inside it.
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            look.okText = buttons->button(QDialogButtonBox::Ok)->text();
        // Closes the dialog; without this the call that opened it would keep waiting and the test
        // would hang.
        dialog->reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    // Read before the dialog runs, as the dialog works on this same printer. The offered file name
    // is checked only when the printer starts out writing PDF.
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    const bool confirmed = RunQtPrintDialog(role, printer, nullptr);
    EXPECT_FALSE(confirmed);
    if (toPdf) {
        EXPECT_TRUE(look.offeredFile.endsWith(QStringLiteral("/MORTGAGE.pdf")))
            << look.offeredFile.toStdString();
    }
    return look;
}

TEST(QtPrintDialogs, PrintDialogPrintsEveryPageAndOffersAPdfFile)
{
    const DialogLook look = LookAtDialogAndCancel(PrintDialogRole::Print);
    ASSERT_TRUE(look.found);
    // The whole report is printed, so the dialog must not offer a page range, a selection or the
    // current page.
    EXPECT_FALSE(look.options.testFlag(QPrintDialog::PrintPageRange));
    EXPECT_FALSE(look.options.testFlag(QPrintDialog::PrintSelection));
    EXPECT_FALSE(look.options.testFlag(QPrintDialog::PrintCurrentPage));
    EXPECT_TRUE(look.options.testFlag(QPrintDialog::PrintToFile));
    EXPECT_EQ(look.range, QPrintDialog::AllPages);
    EXPECT_TRUE(look.offersPdfFile);
}

TEST(QtPrintDialogs, SetupDialogChoosesPrinterAndPageSettings)
{
    const DialogLook look = LookAtDialogAndCancel(PrintDialogRole::Setup);
    ASSERT_TRUE(look.found);
    EXPECT_EQ(look.title, QStringLiteral("Print Setup"));
    EXPECT_EQ(look.okText, QStringLiteral("OK"));
    EXPECT_TRUE(look.options.testFlag(QPrintDialog::PrintShowPageSize));  // Properties
    EXPECT_TRUE(look.offersPdfFile);
}

TEST(QtPrintDialogs, ConfirmedPrintDialogPrintsToTheChosenPdfFile)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chosen.pdf"));
    bool answered = false;
    // As in LookAtDialogAndCancel, this has to be queued before Print, which blocks while the
    // dialog is up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Only the combo box that has the PDF entry is changed; the others give -1 and keep their
        // choice.
        for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            const int pdfPrinter = combo->findText(QStringLiteral("Print to File (PDF)"));
            if (pdfPrinter >= 0)
                combo->setCurrentIndex(pdfPrinter);
        }
        // The name is entered after the PDF printer has been chosen, so this text is the last one
        // put into the field.
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(pdf);
        // Set only once a print dialog was found, so the check after Print fails if the job went
        // through without one.
        answered = true;
        // Presses OK as a user would, so the dialog takes over the chosen printer and file by its
        // own way of accepting.
        dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    const TextLines view(QStringLiteral("first line\nsecond line\n"));
    // No runner is given here, unlike in the tests above, so the job asks through its default, a
    // real QPrintDialog that the timer answers.
    ReportPrinting printing(nullptr);

    printing.Print(view);

    ASSERT_TRUE(answered);
    EXPECT_EQ(printing.Printer().outputFileName(), pdf);  // kept for later jobs
    ASSERT_TRUE(QFile::exists(pdf));
    if (testing::HavePopplerTools()) {
        EXPECT_EQ(testing::PdfPageCount(pdf), 1);
        EXPECT_TRUE(testing::PdfLayoutText(pdf, 1).contains(QStringLiteral("second line")));
    }
}

} // namespace
} // namespace tarvello::ui

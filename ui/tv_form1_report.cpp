// The report view: ProcessMortgage produces the mortgage report and shows it, Close leaves
// the view, and Print and Print Setup hand the report text to the printing layer.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "ui/application_title.h"
#include "ui/dock_layout.h"
#include "ui/print/long_work.h"
#include "ui/print/report_line_view.h"
#include "ui/planner/document_planner.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_window.h"
#include "ui/print/report_printing.h"
#include "ui/tpanel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace tarvello::ui {

void TTv_Form1::ProcessMortgage()
{
    ui_.Label1->hide();
    ui_.Panel1->hide();
    ui_.Panel2->SetCaption(QString());
    ui_.Print1->setEnabled(true);
    ui_.PrintSetup1->setEnabled(true);
    clientDocking_->Dock(ui_.Tv_Memo1, TAlign::alClient);
    ui_.Tv_Memo1->Clear();
    // The report's title, as the report text's accessible name gives it.
    SetCaption(ui_.Label1, QLatin1Char(' ') + tr("MORTGAGE - Analysis of loan repayments"));

    // A failure here (an entry that does not convert, a schedule that cannot be computed,
    // a report that cannot be written) ends the command: the steps above stay done.
    const auto read = [](const TKvAlignEdit* field) { return field->ReadText().toStdString(); };
    const MortgageTerms terms =
        ReadMortgageTerms(read(ui_.MortEdit1), read(ui_.MortEdit2), read(ui_.MortEdit3),
                          read(ui_.MortEdit4), separators_.decimal);
    const MortgageSchedule schedule = BuildMortgageSchedule(terms);
    WriteMortgageReport(terms, schedule, separators_.decimal);

    ui_.Tv_Memo1->show();
    ui_.ClearBtn2->show();
    ui_.PrintBtn->show();
    ui_.PlannerBtn->show();
    ui_.Label1->show();
    // A long report shows its progress; cancelled, the mortgage screen comes back with
    // its entries, and the report stays written.
    bool loaded = false;
    {
        LongWork work(this, tr("Loading the report..."));
        loaded = ui_.Tv_Memo1->Open(QString::fromLatin1(kMortgageReportFileName),
                                    kReportViewCapacity, [&](qint64 done, qint64 total) {
                                        return work.Step(done, total);
                                    });
    }  // the progress dialog is gone before the focus moves
    if (!loaded) {
        // The focus comes back here, also where no window manager hands it back.
        activateWindow();
        ReturnToMortgageScreen(ui_.MortEdit1);
        return;
    }
    PlaceColumnHeadings();
    GrowForReport();
    // The keys scroll the report at once: the entry that had the focus is hidden.
    ui_.Tv_Memo1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::PlaceColumnHeadings()
{
    // Where the report widened its columns for long amounts, each heading moves with the
    // first column under it, whose amounts end where the caption over them ends.
    const std::pair<QLabel*, int> headings[] = {
        {ui_.Label10, 0}, {ui_.Label11, 2}, {ui_.Label12, 4}};
    for (const auto& [label, column] : headings) {
        label->move(label->property(kDesignLeft).toInt() + ui_.Tv_Memo1->ColumnShift(column),
                    label->y());
    }
}

void TTv_Form1::GrowForReport()
{
    // The design's client area shows 13 lines of a schedule. The window grows, within its
    // screen, to show the widest line whole and some years of payments at once.
    constexpr int kRowsShown = 32;
    ReportLineView& view = *ui_.Tv_Memo1;
    if (view.LineCount() == 0)
        return;
    const QSize shown = view.viewport()->size();
    const QSize wanted(view.sizeHintForColumn(0),
                       view.sizeHintForRow(0) * std::min(view.LineCount(), kRowsShown));
    QSize grown = size() + QSize(std::max(0, wanted.width() - shown.width()),
                                 std::max(0, wanted.height() - shown.height()));
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const QSize frame = frameGeometry().size() - size();
        grown = grown.boundedTo(available.size() - frame);
        if (grown == size())
            return;
        sizeBeforeReport_ = size();
        sizeForReport_ = grown;
        resize(grown);
        // Kept on the screen: moved up or left as far as the growth needs.
        QRect placed(frameGeometry().topLeft(), grown + frame);
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        move(placed.topLeft());
    }
}

void TTv_Form1::RestoreSizeAfterReport()
{
    // Back to the size before the report, unless the user has sized the window since.
    if (sizeForReport_.isValid() && size() == sizeForReport_)
        resize(sizeBeforeReport_);
    sizeForReport_ = QSize();
}

void TTv_Form1::ClearBtn2Click()
{
    RestoreSizeAfterReport();
    ui_.Tv_Memo1->Clear();
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    ui_.Tv_Memo1->hide();
    ui_.Label1->hide();
    SetCaption(ui_.Label6, QString());
    ui_.ResultEdit->clear();
    ui_.Panel6->hide();
    ui_.ClearBtn2->hide();
    ui_.PrintBtn->hide();
    ui_.PlannerBtn->hide();
    ui_.Print1->setEnabled(false);
    ui_.PrintSetup1->setEnabled(false);
    for (TKvAlignEdit* field : {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4})
        field->clear();
    ui_.Panel7->hide();
    ui_.Panel1->show();
    ui_.Panel5->show();
    // The welcome screen again: no transaction for Calculate, Retry and Cancel to act on.
    ui_.CalcBtn->setEnabled(false);
    ui_.RptBtn->setEnabled(false);
    ui_.CancelBtn->setEnabled(false);
    TransType = 0;
}

ReportPrinting& TTv_Form1::Printing()
{
    // Made at first use: the printer support and the print system it talks to are not
    // loaded while the program starts.
    if (!printing_)
        printing_ = std::make_unique<ReportPrinting>(this);
    return *printing_;
}

void TTv_Form1::PrintBtnClick()
{
    Printing().Print(ui_.Tv_Memo1->Lines());
}

void TTv_Form1::Print1Click()
{
    PrintBtnClick();
}

void TTv_Form1::PrintSetup1Click()
{
    Printing().PrintSetup();
}

PlannerWindow& TTv_Form1::ShownPlanner()
{
    if (planner_ == nullptr) {
        planner_ = NewDocumentPlanner(separators_, this);
        // A plan whose changes were discarded is gone: the next opening starts anew.
        connect(DocumentOf(*planner_), &PlannerDocument::discarded, planner_.data(),
                &QObject::deleteLater);
    }
    planner_->show();
    planner_->raise();
    planner_->activateWindow();
    return *planner_;
}

void TTv_Form1::LoanPlanner1Click()
{
    // One planner at a time. Each opening hands it the mortgage entries as typed, unless
    // it holds a plan file: then it shows that plan as it was left.
    PlannerWindow& planner = ShownPlanner();
    PlannerDocument* document = DocumentOf(planner);
    if (document->FileName().isEmpty()) {
        document->HandOver([this, &planner] {
            planner.SetLoanEntries(ui_.MortEdit1->text(), ui_.MortEdit2->text(),
                                   ui_.MortEdit3->text(), ui_.MortEdit4->text());
        });
    }
}

void TTv_Form1::OpenPlanFile(const QString& fileName)
{
    DocumentOf(ShownPlanner())->Open(fileName);
}

} // namespace tarvello::ui

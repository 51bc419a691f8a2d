// The report view: ProcessMortgage produces the mortgage report and shows it, Close leaves
// the view, and Print and Print Setup hand the report text to the printing layer.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/mortgage.h"
#include "engine/mortgage_report.h"
#include "ui/application_title.h"
#include "ui/dock_layout.h"
#include "ui/print/report_file_loader.h"
#include "ui/print/report_printing.h"
#include "ui/tpanel.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvello::ui {

void TTv_Form1::ProcessMortgage()
{
    Label1->hide();
    Panel1->hide();
    Panel2->SetCaption(QString());
    Print1->setEnabled(true);
    PrintSetup1->setEnabled(true);
    clientDocking_->Dock(Tv_Memo1, TAlign::alClient);
    Tv_Memo1->clear();
    SetCaption(Label1, QStringLiteral(" MORTGAGE - Analysis of loan repayments"));

    // A failure here (an entry that does not convert, a schedule that cannot be computed,
    // a report that cannot be written) ends the command: the steps above stay done.
    const MortgageTerms terms =
        ReadMortgageTerms(MortEdit1->text().toStdString(), MortEdit2->text().toStdString(),
                          MortEdit3->text().toStdString(), MortEdit4->text().toStdString(),
                          separators_.decimal);
    const MortgageSchedule schedule = BuildMortgageSchedule(terms);
    WriteMortgageReport(terms, schedule, separators_.decimal);

    Tv_Memo1->show();
    ClearBtn2->show();
    PrintBtn->show();
    Label1->show();
    LoadReportFile(*Tv_Memo1, QString::fromLatin1(kMortgageReportFileName));
}

void TTv_Form1::ClearBtn2Click()
{
    Tv_Memo1->clear();
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    Tv_Memo1->hide();
    Label1->hide();
    SetCaption(Label6, QString());
    ResultEdit->clear();
    Panel6->hide();
    ClearBtn2->hide();
    PrintBtn->hide();
    Print1->setEnabled(false);
    PrintSetup1->setEnabled(false);
    for (TKvAlignEdit* field : {MortEdit1, MortEdit2, MortEdit3, MortEdit4})
        field->clear();
    Panel7->hide();
    Panel1->show();
    Panel5->show();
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
    Printing().Print(*Tv_Memo1);
}

void TTv_Form1::Print1Click()
{
    PrintBtnClick();
}

void TTv_Form1::PrintSetup1Click()
{
    Printing().PrintSetup();
}

} // namespace tarvello::ui

// The window's screen routines and commands: the calculator menu items, Mortgage, Retry,
// Cancel, Calculate, the Enter key and Exit. Each command changes exactly the properties
// that its steps name, in the order given; everything else keeps its value, so a panel
// that one command shows stays shown until a later step hides it.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/evaluation.h"
#include "engine/mortgage.h"
#include "engine/transactions.h"
#include "ui/application_title.h"
#include "ui/failure_report.h"
#include "ui/message_boxes.h"
#include "ui/tpanel.h"

#include <QAction>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace tarvello::ui {

namespace {

bool IsCalculatorCode(std::int32_t code)
{
    return code >= kFirstCalculatorCode && code <= kLastCalculatorCode;
}

std::string TextOf(const TKvAlignEdit* field)
{
    return field->text().toStdString();
}

} // namespace

// Screen routines --------------------------------------------------------------------

void TTv_Form1::ShowEntryScreen()
{
    Panel1->show();
    Panel5->hide();
    Tv_Memo1->hide();
    Label1->show();
    CalcBtn->setEnabled(true);
    RptBtn->setEnabled(true);
    CancelBtn->setEnabled(true);
    HelpBtn1->setEnabled(true);
    CancelBtn->show();
    ClearBtn2->hide();
    PrintBtn->hide();
    Print1->setEnabled(false);
    PrintSetup1->setEnabled(false);
    Panel2->SetCaption(QString());
    EnableEdits();
}

void TTv_Form1::ResetScreen()
{
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6})
        SetCaption(label, QString());
    for (TKvAlignEdit* field : {EntryEdit1, EntryEdit2, EntryEdit3, EntryEdit4, ResultEdit})
        field->clear();
    Panel5->show();
    Label1->hide();
    CalcBtn->setEnabled(false);
    RptBtn->setEnabled(false);
    CancelBtn->setEnabled(false);
}

void TTv_Form1::ClearEntries()
{
    if (IsCalculatorCode(TransType)) {
        for (TKvAlignEdit* field : {EntryEdit1, EntryEdit2, EntryEdit3, EntryEdit4, ResultEdit})
            field->clear();
    } else if (TransType == kMortgageCode) {
        for (TKvAlignEdit* field : {MortEdit1, MortEdit2, MortEdit3, MortEdit4})
            field->clear();
    }
}

void TTv_Form1::EnableEdits()
{
    for (TKvAlignEdit* field : {EntryEdit1, EntryEdit2, EntryEdit3, EntryEdit4, ResultEdit})
        field->show();
}

void TTv_Form1::DisableEdits()
{
    for (TKvAlignEdit* field : {EntryEdit1, EntryEdit2, EntryEdit3, EntryEdit4, ResultEdit})
        field->hide();
}

// Calculator menu items ----------------------------------------------------------------

void TTv_Form1::SelectTransaction(std::int32_t code)
{
    const TransactionInfo& info = TransactionFor(code);
    TransType = code;
    ClearEntries();
    setWindowTitle(QString::fromLatin1(info.windowCaption));
    SetCaption(Label1, QString::fromLatin1(info.description));
    SetCaption(Label2, QString::fromLatin1(info.entryLabels[0]));
    SetCaption(Label3, QString::fromLatin1(info.entryLabels[1]));
    SetCaption(Label4, QString::fromLatin1(info.entryLabels[2]));
    SetCaption(Label5, QString::fromLatin1(info.entryLabels[3]));
    SetCaption(Label6, QString::fromLatin1(info.resultLabel));
    ShowEntryScreen();
    EntryEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::FinalValue1Click() { SelectTransaction(1); }
void TTv_Form1::InitialPrincipal1Click() { SelectTransaction(2); }
void TTv_Form1::InterestRate1Click() { SelectTransaction(3); }
void TTv_Form1::Investmentterm1Click() { SelectTransaction(4); }
void TTv_Form1::Payment1Click() { SelectTransaction(5); }
void TTv_Form1::Principal1Click() { SelectTransaction(6); }
void TTv_Form1::LoanTerm1Click() { SelectTransaction(7); }
void TTv_Form1::FinalValue2Click() { SelectTransaction(8); }
void TTv_Form1::RegularDeposit1Click() { SelectTransaction(9); }
void TTv_Form1::AnnuityTerm1Click() { SelectTransaction(10); }
void TTv_Form1::Principal2Click() { SelectTransaction(11); }
void TTv_Form1::WithdrawalAmount1Click() { SelectTransaction(12); }
void TTv_Form1::NumberofWithdrawals1Click() { SelectTransaction(13); }

// Mortgage, Retry, Cancel ----------------------------------------------------------------

void TTv_Form1::Mortgage1Click()
{
    CancelBtnClick();
    TransType = kMortgageCode;
    Panel7->show();
    for (TKvAlignEdit* field : {MortEdit1, MortEdit2, MortEdit3, MortEdit4})
        field->setEnabled(true);
    CalcBtn->setEnabled(true);
    RptBtn->setEnabled(true);
    CancelBtn->setEnabled(true);
    setWindowTitle(QString::fromLatin1(TransactionFor(kMortgageCode).windowCaption));
    if (ClearMortgageEntries) {
        for (TKvAlignEdit* field : {MortEdit1, MortEdit2, MortEdit3, MortEdit4})
            field->clear();
    }
    MortEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::RptBtnClick()
{
    ClearEntries();
    repaint();
    if (IsCalculatorCode(TransType))
        EntryEdit1->setFocus(Qt::OtherFocusReason);
    else if (TransType == kMortgageCode)
        MortEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::CancelBtnClick()
{
    if (IsCalculatorCode(TransType)) {
        ResetScreen();
        DisableEdits();
    } else if (TransType == kMortgageCode) {
        if (ClearMortgageEntries) {
            for (TKvAlignEdit* field : {MortEdit1, MortEdit2, MortEdit3, MortEdit4})
                field->clear();
        }
        ResetScreen();
        Tv_Memo1->clear();
        Tv_Memo1->hide();
        ClearBtn2->hide();
        Print1->setEnabled(false);
        PrintSetup1->setEnabled(false);
        Panel1->show();
        Panel5->show();
        Panel6->hide();
        Panel7->hide();
    }
    TransType = 0;
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
}

// Calculate and the Enter key ---------------------------------------------------------

void TTv_Form1::CalcBtnClick()
{
    if (IsCalculatorCode(TransType)) {
        // A conversion or arithmetic failure leaves here for the failure report;
        // ResultEdit then keeps its text.
        const EvaluationOutcome outcome =
            EvaluateTransaction(TransType, TextOf(EntryEdit1), TextOf(EntryEdit2),
                                TextOf(EntryEdit3), TextOf(EntryEdit4), separators_);
        switch (outcome.kind) {
        case EvaluationOutcome::Incomplete:
            Messages().showError(QString::fromStdString(outcome.message));
            break;
        case EvaluationOutcome::Computed:
            ResultEdit->setText(QString::fromStdString(outcome.resultText));
            break;
        case EvaluationOutcome::Refused:
            ResultEdit->setText(QString::fromStdString(outcome.resultText));
            Messages().showError(QString::fromStdString(outcome.message));
            break;
        }
    } else if (TransType == kMortgageCode) {
        CalculateMortgage();
    }
}

void TTv_Form1::CalculateMortgage()
{
    ClearMortgageEntries = false;
    const MortgageCheck check =
        ValidateMortgageEntries(TextOf(MortEdit1), TextOf(MortEdit2), TextOf(MortEdit3),
                                TextOf(MortEdit4), separators_.decimal);
    if (check.entry != 0) {
        const QString message = QString::fromStdString(check.message);
        if (check.kind == MessageKind::Information)
            Messages().showInformation(message);
        else
            Messages().showError(message);
        // Reopens the mortgage screen; the flag is off, so the entries keep their texts.
        Mortgage1Click();
        TKvAlignEdit* const rejected[] = {MortEdit1, MortEdit2, MortEdit3, MortEdit4};
        rejected[qBound(1, check.entry, 4) - 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    ClearMortgageEntries = true;
    Panel6->show();
    ProcessMortgage();
}

void TTv_Form1::EditKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);  // Shift, Ctrl or Alt with Enter calculate too
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    CalcBtnClick();
    // After a calculator transaction the focus moves on as a Tab keystroke would, once
    // this key and any message box it brought up are done with. The key itself is left
    // for the field's own handling.
    if (IsCalculatorCode(TransType)) {
        QMetaObject::invokeMethod(
            this, [this] { RunReportingFailures([this] { focusNextChild(); }); },
            Qt::QueuedConnection);
    }
}

// Exit ------------------------------------------------------------------------------------

void TTv_Form1::ExitBtnClick()
{
    close();
}

void TTv_Form1::Exit1Click()
{
    close();
}

} // namespace tarvello::ui

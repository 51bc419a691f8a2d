// The window's screen routines and commands: the calculator menu items, Mortgage, Retry,
// Cancel, Calculate, the Enter key and Exit. Each command changes exactly the properties
// that its steps name, in the order given; everything else keeps its value, so a panel
// that one command shows stays shown until a later step hides it.

#include "ui/tv_form1.h"

#include "controls/KvAlignEdit.h"
#include "engine/evaluation.h"
#include "engine/failures.h"
#include "engine/number_text.h"
#include "engine/mortgage.h"
#include "engine/transactions.h"
#include "ui/application_title.h"
#include "ui/failure_report.h"
#include "ui/message_boxes.h"
#include "ui/tpanel.h"
#include "ui/translated_message.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMetaObject>
#include "ui/print/report_line_view.h"
#include <QPushButton>
#include <QToolButton>

namespace tarvello::ui {

namespace {

// An entry as the conversion reads it: grouping dropped, the other decimal mark read
// where it cannot be grouping (the field keeps what was typed).
std::string TextOf(const TKvAlignEdit* field)
{
    return field->ReadText().toStdString();
}

// A text of the transaction table in the user's language.
QString TableText(const char* text)
{
    return QCoreApplication::translate("Transactions", text);
}

} // namespace

// Screen routines --------------------------------------------------------------------

void TTv_Form1::ShowEntryScreen()
{
    RestoreSizeAfterReport();
    ui_.Panel1->show();
    ui_.Panel5->hide();
    ui_.Tv_Memo1->hide();
    ui_.Label1->show();
    ui_.CalcBtn->setEnabled(true);
    ui_.RptBtn->setEnabled(true);
    ui_.CancelBtn->setEnabled(true);
    ui_.HelpBtn1->setEnabled(true);
    ui_.CancelBtn->show();
    ui_.ClearBtn2->hide();
    ui_.PrintBtn->hide();
    ui_.PlannerBtn->hide();
    ui_.Print1->setEnabled(false);
    ui_.PrintSetup1->setEnabled(false);
    ui_.Panel2->SetCaption(QString());
    EnableEdits();
}

void TTv_Form1::ResetScreen()
{
    for (QLabel* label : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5, ui_.Label6})
        SetCaption(label, QString());
    for (TKvAlignEdit* field :
         {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4, ui_.ResultEdit})
        field->clear();
    ui_.Panel5->show();
    ui_.Label1->hide();
    ui_.CalcBtn->setEnabled(false);
    ui_.RptBtn->setEnabled(false);
    ui_.CancelBtn->setEnabled(false);
}

void TTv_Form1::ClearEntries()
{
    if (IsCalculatorCode(TransType)) {
        for (TKvAlignEdit* field :
             {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4, ui_.ResultEdit})
            field->clear();
    } else if (TransType == kMortgageCode) {
        for (TKvAlignEdit* field : {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4})
            field->clear();
    }
}

void TTv_Form1::EnableEdits()
{
    for (TKvAlignEdit* field :
         {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4, ui_.ResultEdit})
        field->show();
}

void TTv_Form1::DisableEdits()
{
    for (TKvAlignEdit* field :
         {ui_.EntryEdit1, ui_.EntryEdit2, ui_.EntryEdit3, ui_.EntryEdit4, ui_.ResultEdit})
        field->hide();
}

void TTv_Form1::SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
    // The caption names its field for accessibility tools.
    if (QWidget* field = label->buddy())
        field->setAccessibleName(text);
}

void TTv_Form1::ShowResult(const QString& text)
{
    // The field's own text-change events tell screen readers of the new result, which
    // they read under the field's name, the result caption.
    ui_.ResultEdit->setText(text);
    MarkResultOutOfDate(false);
    ShowEffectiveRate();  // also when the text is the same and the periods a year are not
}

// Transaction menu items ----------------------------------------------------------------

void TTv_Form1::SelectTransaction(std::int32_t code)
{
    // The calculator screen for the mortgage would show its labels over the wrong
    // entries and Calculate would take them for a calculator request.
    Q_ASSERT(IsCalculatorCode(code));
    const TransactionInfo& info = TransactionFor(code);
    TransType = code;
    ClearEntries();
    setWindowTitle(TableText(info.windowCaption));
    SetCaption(ui_.Label1, TableText(info.description));
    SetCaption(ui_.Label2, TableText(info.entryLabels[0]));
    SetCaption(ui_.Label3, TableText(info.entryLabels[1]));
    SetCaption(ui_.Label4, TableText(info.entryLabels[2]));
    SetCaption(ui_.Label5, TableText(info.entryLabels[3]));
    SetCaption(ui_.Label6, TableText(info.resultLabel));
    // Chosen from the report view: the column headings give way to the result.
    ui_.Panel6->hide();
    ShowEntryScreen();
    ui_.EntryEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::TransactionItemClick(std::int32_t code)
{
    if (IsCalculatorCode(code))
        SelectTransaction(code);
    else if (code == kMortgageCode)
        Mortgage1Click();
}

// Mortgage, Retry, Cancel ----------------------------------------------------------------

void TTv_Form1::Mortgage1Click()
{
    CancelBtnClick();
    TransType = kMortgageCode;
    ui_.Panel7->show();
    for (TKvAlignEdit* field : {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4})
        field->setEnabled(true);
    ui_.CalcBtn->setEnabled(true);
    ui_.RptBtn->setEnabled(true);
    ui_.CancelBtn->setEnabled(true);
    setWindowTitle(TableText(TransactionFor(kMortgageCode).windowCaption));
    if (ClearMortgageEntries) {
        for (TKvAlignEdit* field : {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4})
            field->clear();
    }
    ui_.MortEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::RptBtnClick()
{
    ClearEntries();
    repaint();
    if (IsCalculatorCode(TransType))
        ui_.EntryEdit1->setFocus(Qt::OtherFocusReason);
    else if (TransType == kMortgageCode)
        ui_.MortEdit1->setFocus(Qt::OtherFocusReason);
}

void TTv_Form1::CancelBtnClick()
{
    if (IsCalculatorCode(TransType)) {
        ResetScreen();
        DisableEdits();
    } else if (TransType == kMortgageCode) {
        if (ClearMortgageEntries) {
            for (TKvAlignEdit* field : {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4})
                field->clear();
        }
        ResetScreen();
        RestoreSizeAfterReport();
        ui_.Tv_Memo1->Clear();
        ui_.Tv_Memo1->hide();
        ui_.ClearBtn2->hide();
        ui_.Print1->setEnabled(false);
        ui_.PrintSetup1->setEnabled(false);
        ui_.Panel1->show();
        ui_.Panel5->show();
        ui_.Panel6->hide();
        ui_.Panel7->hide();
    }
    TransType = 0;
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
}

// Calculate and the Enter key ---------------------------------------------------------

void TTv_Form1::CalcBtnClick()
{
    if (IsCalculatorCode(TransType)) {
        // A conversion or arithmetic failure leaves here for the failure report;
        // ResultEdit then keeps its text, and the focus goes to an entry that does not
        // convert.
        const std::array<TKvAlignEdit*, 4> entries = {ui_.EntryEdit1, ui_.EntryEdit2,
                                                      ui_.EntryEdit3, ui_.EntryEdit4};
        std::array<bool, 4> whole{};
        const TransactionInfo& row = TransactionFor(TransType);
        for (std::size_t i = 0; i < whole.size(); ++i)
            whole[i] = row.entryKinds[i] == EntryKind::WholeNumber;
        OnFailure([this, entries, whole] {
            if (TKvAlignEdit* bad = UnconvertibleEntry(entries, whole))
                bad->setFocus(Qt::OtherFocusReason);
        });
        const EvaluationOutcome outcome =
            EvaluateTransaction(TransType, TextOf(ui_.EntryEdit1), TextOf(ui_.EntryEdit2),
                                TextOf(ui_.EntryEdit3), TextOf(ui_.EntryEdit4), separators_);
        switch (outcome.kind) {
        case EvaluationOutcome::Incomplete:
            Messages().showError(TranslatedMessage(outcome.message));
            break;
        case EvaluationOutcome::Computed:
            ShowResult(QString::fromStdString(outcome.resultText));
            break;
        case EvaluationOutcome::Refused:
            ShowResult(TranslatedMessage(outcome.resultText));
            Messages().showError(TranslatedMessage(outcome.message));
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
        ValidateMortgageEntries(TextOf(ui_.MortEdit1), TextOf(ui_.MortEdit2), TextOf(ui_.MortEdit3),
                                TextOf(ui_.MortEdit4), separators_.decimal);
    if (!check.Passed()) {
        const QString message = TranslatedMessage(check.message);
        if (check.kind == MessageKind::Information)
            Messages().showInformation(message);
        else
            Messages().showError(message);
        // Reopens the mortgage screen; the flag is off, so the entries keep their texts.
        Mortgage1Click();
        TKvAlignEdit* const rejected[] = {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3,
                                          ui_.MortEdit4};
        rejected[qBound(1, MortgageEntryNumber(check), 4) - 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    ClearMortgageEntries = true;
    ui_.Panel6->show();
    // A report that cannot be produced leaves the mortgage screen as it was: the entries
    // kept, the focus in an entry that does not convert, else in the rate.
    OnFailure([this] {
        TKvAlignEdit* bad = UnconvertibleEntry(
            {ui_.MortEdit1, ui_.MortEdit2, ui_.MortEdit3, ui_.MortEdit4},
            {false, false, true, true});
        ReturnToMortgageScreen(bad != nullptr ? bad : ui_.MortEdit2);
    });
    ProcessMortgage();
}

void TTv_Form1::ReturnToMortgageScreen(TKvAlignEdit* focus)
{
    ClearMortgageEntries = false;
    Mortgage1Click();
    ui_.PrintBtn->hide();
    ui_.PlannerBtn->hide();
    focus->setFocus(Qt::OtherFocusReason);
}

TKvAlignEdit* TTv_Form1::UnconvertibleEntry(const std::array<TKvAlignEdit*, 4>& entries,
                                            const std::array<bool, 4>& whole) const
{
    // Converts each text as the calculation does, in entry order; a failure here is the
    // one already reported, so it only picks the entry.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string text = TextOf(entries[i]);
        if (text.empty())
            continue;
        try {
            if (whole[i])
                ConvertWhole(text);
            else
                ConvertReal(text, separators_.decimal);
        } catch (const Failure&) {
            return entries[i];
        }
    }
    return nullptr;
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

// Keys ------------------------------------------------------------------------------------

void TTv_Form1::MenuKeyPress()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.first());
}

void TTv_Form1::EscapeKeyPress()
{
    if (!ui_.ClearBtn2->isHidden())
        ClearBtn2Click();
    else if (TransType != 0)
        CancelBtnClick();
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

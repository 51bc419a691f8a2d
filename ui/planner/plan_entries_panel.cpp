#include "ui/planner/plan_entries_panel.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/transactions.h"
#include "ui/planner/plan_extra_panel.h"
#include "ui/planner/plan_fields.h"

namespace tarvello::ui {

PlanEntriesPanel::PlanEntriesPanel(const NumberSeparators& separators, QWidget* parent)
    : QWidget(parent), separators_(separators)
{
    setObjectName(QStringLiteral("plannerEntries"));
    const TransactionInfo& mortgage = TransactionFor(kMortgageCode);

    auto* loanBox = new QGroupBox(QStringLiteral("Loan"));
    auto* form = new QFormLayout(loanBox);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    const auto addField = [&](QLineEdit* field, const QString& label) {
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form->addRow(caption, field);
        connect(field, &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);
        return field;
    };
    const auto number = [&](const char* name, const char* label, const QString& tip) {
        const QString caption = QString::fromLatin1(label);
        return addField(NewNumberField(QString::fromLatin1(name),
                                       QString(caption).remove(QLatin1Char('&')), tip, separators_),
                        caption);
    };
    principal_ = number("principalEdit", mortgage.entryLabels[0], QStringLiteral("The amount borrowed"));
    rate_ = number("rateEdit", mortgage.entryLabels[1],
                   QStringLiteral("The annual interest rate in percent; 0 for a loan without interest"));
    months_ = number("monthsEdit", mortgage.entryLabels[2], QStringLiteral("The term of the loan in months"));
    perMonth_ = number("perMonthEdit", mortgage.entryLabels[3],
                       QStringLiteral("1 for monthly payments, 2 for two a month"));

    start_ = new QLineEdit;
    start_->setObjectName(QStringLiteral("startEdit"));
    start_->setAccessibleName(QStringLiteral("First payment"));
    start_->setToolTip(QStringLiteral("YYYY-MM, such as 2027-01; empty for none"));
    start_->setPlaceholderText(QStringLiteral("YYYY-MM"));
    addField(start_, QStringLiteral("First payment &month"));

    extra_ = new PlanExtraPanel(separators_);
    connect(extra_, &PlanExtraPanel::changed, this, &PlanEntriesPanel::changed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(loanBox);
    layout->addWidget(extra_);
    layout->addStretch();
}

PlanEntryTexts PlanEntriesPanel::Texts() const
{
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    PlanEntryTexts texts;
    texts.principal = text(principal_);
    texts.rate = text(rate_);
    texts.months = text(months_);
    texts.perMonth = text(perMonth_);
    texts.start = text(start_);
    extra_->ReadInto(texts);
    return texts;
}

void PlanEntriesPanel::SetTexts(const PlanEntryTexts& texts)
{
    const auto set = [](QLineEdit* field, const std::string& text) {
        field->setText(QString::fromStdString(text));
    };
    set(principal_, texts.principal);
    set(rate_, texts.rate);
    set(months_, texts.months);
    set(perMonth_, texts.perMonth);
    set(start_, texts.start);
    extra_->Fill(texts);
}

void PlanEntriesPanel::SetLoanTexts(const QString& principal, const QString& rate,
                                    const QString& months, const QString& perMonth)
{
    principal_->setText(principal);
    rate_->setText(rate);
    months_->setText(months);
    perMonth_->setText(perMonth);
}

QWidget* PlanEntriesPanel::FieldOf(PlanField field) const
{
    switch (field) {
    case PlanField::Principal: return principal_;
    case PlanField::Rate: return rate_;
    case PlanField::Months: return months_;
    case PlanField::PerMonth: return perMonth_;
    case PlanField::Start: return start_;
    default: return extra_->FieldOf(field);
    }
}

QWidget* PlanEntriesPanel::FirstField() const
{
    return principal_;
}

void PlanEntriesPanel::ShowCheck(const PlanCheck& check)
{
    check_ = check;
    QWidget* marked = FieldOf(check.field);
    const QString message = QString::fromStdString(check.message);
    for (QWidget* field : findChildren<QWidget*>()) {
        if (field == marked || field->property("invalid").toBool())
            MarkField(field, field == marked, message);
    }
    extra_->MarkLump(check);
}

void PlanEntriesPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A mark's tint follows the palette.
    if (event->type() == QEvent::PaletteChange && check_.field != PlanField::None)
        ShowCheck(check_);
}

} // namespace tarvello::ui

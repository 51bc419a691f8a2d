#include "ui/planner/plan_extra_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "ui/planner/plan_fields.h"

namespace tarvello::ui {

PlanExtraPanel::PlanExtraPanel(const NumberSeparators& separators, QWidget* parent)
    : QGroupBox(QStringLiteral("Paying more"), parent)
{
    setObjectName(QStringLiteral("extraPanel"));
    form_ = new QFormLayout(this);
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    const auto addField = [&](QLineEdit* field, const QString& label) {
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form_->addRow(caption, field);
        connect(field, &QLineEdit::textEdited, this, &PlanExtraPanel::changed);
        return field;
    };
    extra_ = addField(NewNumberField(QStringLiteral("extraEdit"), QStringLiteral("Extra with each payment"),
                                     QStringLiteral("Paid on top of every regular payment; empty for none"),
                                     separators),
                      QStringLiteral("&Extra with each payment"));
    extraFrom_ = addField(NewNumberField(QStringLiteral("extraFromEdit"),
                                         QStringLiteral("Extra from payment number"),
                                         QStringLiteral("The first payment that carries the extra; "
                                                        "empty for the first"),
                                         separators),
                          QStringLiteral("E&xtra from payment number"));

    lumps_ = new PairTable(QStringLiteral("lumpTable"), QStringLiteral("Payment number"),
                           QStringLiteral("Amount"));
    lumps_->setAccessibleName(QStringLiteral("Lump sums"));
    lumps_->setToolTip(QStringLiteral("One-off amounts paid with a payment; several in one payment add up"));
    auto* lumpCaption = new QLabel(QStringLiteral("Lump sums:"));
    lumpCaption->setBuddy(lumps_);
    form_->addRow(lumpCaption);
    form_->addRow(lumps_);
    form_->addRow(NewPairTableButtons(lumps_, QStringLiteral("Lump"), QStringLiteral("&Add"),
                                      QStringLiteral("&Remove")));
    connect(lumps_, &PairTable::rowsChanged, this, &PlanExtraPanel::changed);

    recast_ = new QCheckBox(QStringLiteral("Re&cast after each lump sum"));
    recast_->setObjectName(QStringLiteral("recastCheck"));
    recast_->setToolTip(QStringLiteral("After a lump sum the regular payment is worked out afresh for "
                                       "the payments left: the term stays, the payment falls"));
    form_->addRow(recast_);
    connect(recast_, &QCheckBox::toggled, this, &PlanExtraPanel::changed);
}

void PlanExtraPanel::ReadInto(PlanEntryTexts& texts) const
{
    texts.extra = extra_->text().toStdString();
    texts.extraFrom = extraFrom_->text().toStdString();
    texts.lumps.clear();
    for (const auto& [period, amount] : lumps_->Rows())
        texts.lumps.push_back({period, amount});
    texts.recast = recast_->isChecked();
}

void PlanExtraPanel::Fill(const PlanEntryTexts& texts)
{
    extra_->setText(QString::fromStdString(texts.extra));
    extraFrom_->setText(QString::fromStdString(texts.extraFrom));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const PlanEntryTexts::Lump& lump : texts.lumps)
        rows.emplace_back(lump.period, lump.amount);
    lumps_->SetRows(rows);
    const QSignalBlocker blocker(recast_);
    recast_->setChecked(texts.recast);
}

QWidget* PlanExtraPanel::FieldOf(PlanField field) const
{
    switch (field) {
    case PlanField::Extra: return extra_;
    case PlanField::ExtraFrom: return extraFrom_;
    case PlanField::LumpPeriod:
    case PlanField::LumpAmount: return lumps_;
    default: return nullptr;
    }
}

void PlanExtraPanel::MarkLump(const PlanCheck& check)
{
    const bool lump = check.field == PlanField::LumpPeriod || check.field == PlanField::LumpAmount;
    lumps_->MarkCell(lump ? check.row : -1, check.field == PlanField::LumpPeriod ? 0 : 1,
                     QString::fromStdString(check.message), palette());
}

void PlanExtraPanel::FlagLateLumps(const LoanPlan* plan)
{
    QList<int> late;
    if (plan) {
        for (const LumpSum& lump : plan->Inputs().lumps)
            if (lump.period > plan->RowCount())
                late << lump.period;
    }
    lumps_->FlagRowsWithFirst(
        late, plan ? QStringLiteral("After the last payment (%1): not paid").arg(plan->RowCount()) : QString(),
        palette());
}

} // namespace tarvello::ui

/*
 * Builds the group of entries for extra payments and carries their values between the widgets and
 * PlanEntryTexts. Fill puts texts into the widgets and ReadInto takes them out again, splitting
 * the one lump table into one-off and yearly lists. ReadInto also records which table row each
 * list entry came from, and MarkLump needs that record to turn a failed check's list index back
 * into a row. FlagLateLumps works from a computed plan instead and uses payment numbers, so it
 * doesn't depend on the record.
 */
#include "ui/planner/plan_extra_panel.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>

#include "ui/captions.h"
#include "ui/planner/plan_fields.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

PlanExtraPanel::PlanExtraPanel(const NumberSeparators& separators, QWidget* parent)
    : QGroupBox(tr("Paying more"), parent)
{
    setObjectName(QStringLiteral("extraPanel"));
    form_ = new QFormLayout(this);
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    // Listens to textEdited, which Qt emits for the user's typing but not for setText, so Fill can
    // set these fields without changed being emitted. The buddy lets the caption's accelerator
    // move the focus to the field.
    const auto addField = [&](QLineEdit* field, const QString& label) {
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form_->addRow(caption, field);
        connect(field, &QLineEdit::textEdited, this, &PlanExtraPanel::changed);
        return field;
    };
    // A field's accessible name is its caption without the accelerator.
    const auto withoutAccelerator = [](const QString& label) { return WithoutAccelerator(label); };
    const QString extraLabel = tr("&Extra with each payment");
    extra_ = addField(NewNumberField(QStringLiteral("extraEdit"), withoutAccelerator(extraLabel),
                                     tr("Paid on top of every regular payment; empty for none"),
                                     separators),
                      extraLabel);
    const QString fromLabel = tr("E&xtra from payment number");
    extraFrom_ = addField(NewNumberField(QStringLiteral("extraFromEdit"), withoutAccelerator(fromLabel),
                                         tr("The first payment that carries the extra; "
                                            "empty for the first"),
                                         separators),
                          fromLabel);
    const QString untilLabel = tr("Extra until payment num&ber");
    extraUntil_ = addField(NewNumberField(QStringLiteral("extraUntilEdit"), withoutAccelerator(untilLabel),
                                          tr("The last payment that carries the extra; "
                                             "empty for every payment to the end"),
                                          separators),
                           untilLabel);

    lumps_ = new PairTable(QStringLiteral("lumpTable"), tr("Payment number"), tr("Amount"),
                           tr("Every year", "a lump sum paid again every year"));
    lumps_->setAccessibleName(tr("Lump sums"));
    lumps_->setToolTip(tr("Amounts paid with a payment; several in one payment add up. "
                          "Every year: paid again a year later, and so on, such as a "
                          "yearly bonus"));
    auto* lumpCaption = new QLabel(tr("Lump sums:"));
    lumpCaption->setBuddy(lumps_);
    form_->addRow(lumpCaption);
    form_->addRow(lumps_);
    form_->addRow(NewPairTableButtons(lumps_, QStringLiteral("Lump"), tr("&Add", "a lump sum"),
                                      tr("&Remove", "a lump sum")));
    connect(lumps_, &PairTable::rowsChanged, this, &PlanExtraPanel::changed);

    // Assigned before addRow makes the box a child of the panel, so childEvent already sees
    // recast_ set when the box itself arrives. That does no harm: the box holds no fields, so
    // FollowInTabOrder finds nothing to move.
    recast_ = new QCheckBox(tr("Re&cast after each lump sum"));
    recast_->setObjectName(QStringLiteral("recastCheck"));
    recast_->setToolTip(tr("After a lump sum the regular payment is worked out afresh for "
                           "the payments left: the term stays, the payment falls"));
    form_->addRow(recast_);
    // Unlike textEdited, toggled also fires when code changes the state, which is why Fill has to
    // block it.
    connect(recast_, &QCheckBox::toggled, this, &PlanExtraPanel::changed);
}

void PlanExtraPanel::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    // A widget put in after the panel was built (the goal seek) joins the window's Tab
    // order at the window's end; once it has settled, it moves to follow the recast.
    if (event->added() && event->child()->isWidgetType() && recast_ != nullptr) {
        // The call is queued, so the child may be deleted before it runs; the QPointer is then
        // null and nothing happens. Passing the panel as context drops the call if the panel goes
        // first.
        QPointer<QWidget> added = static_cast<QWidget*>(event->child());
        QMetaObject::invokeMethod(this, [this, added] {
            if (added)
                FollowInTabOrder(added);
        }, Qt::QueuedConnection);
    }
}

void PlanExtraPanel::FollowInTabOrder(QWidget* added)
{
    // Its fields in their own order (the focus chain holds a widget's children right
    // after it), each put after the one before, starting from the panel's last entry.
    QList<QWidget*> fields;
    // Gathers the fields before any is moved, because setTabOrder rewrites the very chain this
    // loop walks. The walk ends at the first widget outside the added one, and the added widget
    // itself is not gathered.
    for (QWidget* widget = added->nextInFocusChain(); widget != added && added->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            fields << widget;
    }
    QWidget* previous = recast_;
    // With fields A and B the order becomes recast, A, B. With no fields it stays as it was.
    for (QWidget* field : fields) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
}

void PlanExtraPanel::ReadInto(PlanEntryTexts& texts) const
{
    texts.extra = EntryText(extra_);
    texts.extraFrom = EntryText(extraFrom_);
    texts.extraUntil = EntryText(extraUntil_);
    texts.lumps.clear();
    texts.yearlyLumps.clear();
    // Rebuilt on every read along with the lists, so that index i in a list and index i in its row
    // record mean the same lump.
    lumpRows_.clear();
    yearlyRows_.clear();
    int row = 0;
    // The row number advances for both kinds. Rows that are one-off, yearly, one-off give
    // lumpRows_ {0, 2} and yearlyRows_ {1}.
    for (const PairTable::Row& lump : lumps_->Rows()) {
        (lump.flag ? texts.yearlyLumps : texts.lumps).push_back({lump.first, lump.second});
        (lump.flag ? yearlyRows_ : lumpRows_).push_back(row++);
    }
    texts.recast = recast_->isChecked();
}

void PlanExtraPanel::Fill(const PlanEntryTexts& texts)
{
    extra_->setText(QString::fromStdString(texts.extra));
    extraFrom_->setText(QString::fromStdString(texts.extraFrom));
    extraUntil_->setText(QString::fromStdString(texts.extraUntil));
    // One-off lumps go in first and yearly ones after them, so a table that mixed the two comes
    // back grouped after ReadInto and Fill. The row records are not touched here; they match the
    // new rows only after the next ReadInto.
    std::vector<PairTable::Row> rows;
    for (const PlanEntryTexts::Lump& lump : texts.lumps)
        rows.push_back({lump.period, lump.amount, false});
    for (const PlanEntryTexts::Lump& lump : texts.yearlyLumps)
        rows.push_back({lump.period, lump.amount, true});
    lumps_->SetRows(rows);
    const QSignalBlocker blocker(recast_);
    recast_->setChecked(texts.recast);
}

// The four lump fields share the one table; MarkLump picks out the cell. Null means the field is
// not one of this panel's.
QWidget* PlanExtraPanel::FieldOf(PlanField field) const
{
    switch (field) {
    case PlanField::Extra: return extra_;
    case PlanField::ExtraFrom: return extraFrom_;
    case PlanField::ExtraUntil: return extraUntil_;
    case PlanField::LumpPeriod:
    case PlanField::LumpAmount:
    case PlanField::YearlyLumpPeriod:
    case PlanField::YearlyLumpAmount: return lumps_;
    case PlanField::Recast: return recast_;
    default: return nullptr;
    }
}

void PlanExtraPanel::MarkLump(const PlanCheck& check)
{
    const bool oneOff = check.field == PlanField::LumpPeriod || check.field == PlanField::LumpAmount;
    const bool yearly = check.field == PlanField::YearlyLumpPeriod
                     || check.field == PlanField::YearlyLumpAmount;
    const std::vector<int>& rows = yearly ? yearlyRows_ : lumpRows_;
    // Stays -1 when the check is not about a lump or its index lies outside the last read's
    // record. With yearlyRows_ {1}, a yearly check at index 0 gives table row 1.
    int row = -1;
    if ((oneOff || yearly) && check.row >= 0 && std::size_t(check.row) < rows.size())
        row = rows[std::size_t(check.row)];
    const bool period = check.field == PlanField::LumpPeriod || check.field == PlanField::YearlyLumpPeriod;
    lumps_->MarkCell(row, period ? 0 : 1, TranslatedMessage(check.message), palette());
}

void PlanExtraPanel::FlagLateLumps(const LoanPlan* plan)
{
    // Stays empty without a plan, and is then passed on with an empty message.
    QList<int> late;
    if (plan) {
        // A lump in the last payment still counts as paid: with 360 rows, 360 is not late and 361
        // is. For a yearly lump only its entered payment number is compared, not its later
        // repeats.
        for (const std::vector<LumpSum>* list : {&plan->Inputs().lumps, &plan->Inputs().yearlyLumps})
            for (const LumpSum& lump : *list)
                if (lump.period > plan->RowCount())
                    late << lump.period;
    }
    lumps_->FlagRowsWithFirst(
        late, plan ? tr("After the last payment (%1): not paid").arg(plan->RowCount()) : QString(),
        palette());
}

} // namespace tarvello::ui

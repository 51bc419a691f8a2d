/*
 * Holds the entry fields of a loan plan and carries them to and from PlanEntryTexts, the plain
 * texts a plan is checked and built from. An edit by the user emits changed; Texts then reads the
 * fields, and ShowCheck marks the field that a check of those texts complains about. Filling the
 * fields with SetTexts or SetLoanTexts is kept from emitting changed for the loan's own fields, by
 * signals that answer only to the user or by blockers. Texts also records in rateRows_ which table
 * row each rate change came from, and ShowCheck needs that record to mark the right cell.
 */
#include "ui/planner/plan_entries_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/transactions.h"
#include "ui/captions.h"
#include "ui/planner/plan_extra_panel.h"
#include "ui/planner/plan_fields.h"
#include "ui/translated_message.h"

namespace tarvello::ui {

namespace {

// The payment frequencies offered, as the window names them (in English here; the
// combo box shows them translated).
struct Frequency {
    const char* name;
    std::int32_t perYear;
    bool accelerated;
};
// The combo box lists these in the same order, and Texts uses its index to look up the entry here.
// SetLoanTexts counts on monthly at 0 and twice a month at 1, so new entries belong after those
// two.
constexpr Frequency kFrequencies[] = {
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Monthly"), 12, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Twice a month"), 24, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Every two weeks"), 26, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Every two weeks (accelerated)"), 26, true},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Weekly"), 52, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Weekly (accelerated)"), 52, true},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Quarterly"), 4, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Twice a year"), 2, false},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Yearly"), 1, false},
};

// The compoundings offered by name; any other number of times a year can be typed.
struct Compounding {
    const char* name;
    // Stored as the item's data, so that Texts can turn a translated name back into its number and
    // SetTexts can find the name for a number.
    const char* text;  // the entry's text: compoundings a year, empty for each payment
};
constexpr Compounding kCompoundings[] = {
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "With each payment"), ""},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Twice a year (Canada)"), "2"},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Yearly"), "1"},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Monthly"), "12"},
    {QT_TRANSLATE_NOOP("tarvello::ui::PlanEntriesPanel", "Daily (365)"), "365"},
};

} // namespace

// The extra payments report through the same changed signal as the loan's fields, so a listener
// needs one connection for the whole panel.
PlanEntriesPanel::PlanEntriesPanel(const NumberSeparators& separators, QWidget* parent)
    : QWidget(parent), separators_(separators)
{
    setObjectName(QStringLiteral("plannerEntries"));
    QGroupBox* loanBox = loanBox_ = BuildLoanBox();
    extra_ = new PlanExtraPanel(separators_);
    connect(extra_, &PlanExtraPanel::changed, this, &PlanEntriesPanel::changed);

    // The loan above the extra payments, or beside them when the window has the width
    // (SetSideBySide).
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    // SideBySideWidth leaves margins out of its sum because they are 0 here. The items added next
    // have the indexes 0 for the loan, 1 for the extra payments and 2 for the stretch, which
    // SetSideBySide uses.
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(loanBox);
    layout_->addWidget(extra_);
    layout_->addStretch();
    ColourPlaceholders();
}

void PlanEntriesPanel::AddRow(QFormLayout* form, QWidget* field, const QString& label)
{
    auto* caption = new QLabel(label);
    // The buddy is what lets the caption's Alt key move the focus to the field.
    caption->setBuddy(field);
    form->addRow(caption, field);
}

// The label keeps its "&" for the caption, while the field is given the text without it.
QLineEdit* PlanEntriesPanel::AddNumber(QFormLayout* form, const char* name, const QString& label,
                                       const QString& tip)
{
    QLineEdit* field = NewNumberField(QString::fromLatin1(name),
                                      WithoutAccelerator(label), tip, separators_);
    AddRow(form, field, label);
    // textEdited is sent for typing and not for setText, so filling the field from code does not
    // emit changed.
    connect(field, &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);
    return field;
}

QGroupBox* PlanEntriesPanel::BuildLoanBox()
{
    auto* loanBox = new QGroupBox(tr("Loan"));
    auto* form = new QFormLayout(loanBox);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    // The loan's captions are the mortgage's own, translated as the main window shows them.
    const TransactionInfo& mortgage = TransactionFor(kMortgageCode);
    const auto entryLabel = [&](std::size_t index) {
        return QCoreApplication::translate("Transactions", mortgage.entryLabels[index]);
    };
    principal_ = AddNumber(form, "principalEdit", entryLabel(0), tr("The amount borrowed"));
    rate_ = AddNumber(form, "rateEdit", entryLabel(1),
                      tr("The annual interest rate in percent; 0 for a loan without interest"));
    months_ = AddNumber(form, "monthsEdit", entryLabel(2), tr("The term of the loan in months"));
    BuildFrequencies(form);

    start_ = new QLineEdit;
    start_->setObjectName(QStringLiteral("startEdit"));
    start_->setToolTip(tr("The month (YYYY-MM) or the day (YYYY-MM-DD) of the first "
                          "payment; empty for none. Payments every two weeks or every "
                          "week need the day"));
    start_->setPlaceholderText(tr("YYYY-MM or YYYY-MM-DD"));
    const QString startLabel = tr("First pay&ment");
    start_->setAccessibleName(WithoutAccelerator(startLabel));
    AddRow(form, start_, startLabel);
    connect(start_, &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);

    BuildMoreTerms(form);
    return loanBox;
}

void PlanEntriesPanel::BuildFrequencies(QFormLayout* form)
{
    payments_ = new QComboBox;
    payments_->setObjectName(QStringLiteral("paymentsCombo"));
    for (const Frequency& frequency : kFrequencies)
        payments_->addItem(QCoreApplication::translate("tarvello::ui::PlanEntriesPanel", frequency.name));
    payments_->setToolTip(tr(
        "How often the loan is paid. Accelerated: half the monthly payment every two weeks, or a "
        "quarter of it every week, which pays the loan off sooner"));
    const QString paymentsLabel = tr("Payme&nts", "how often the loan is paid");
    payments_->setAccessibleName(WithoutAccelerator(paymentsLabel));
    AddRow(form, payments_, paymentsLabel);
    // activated is sent when the user picks an item, not when setCurrentIndex is called, so
    // SetTexts and SetLoanTexts can set the index without emitting changed.
    connect(payments_, &QComboBox::activated, this, &PlanEntriesPanel::changed);

    compounding_ = new QComboBox;
    compounding_->setObjectName(QStringLiteral("compoundingCombo"));
    // An editable box accepts numbers beyond the named ones. It must be made editable before
    // lineEdit() is used below, as there is no line edit until then.
    compounding_->setEditable(true);
    // Without this, pressing Enter would add the typed number to the list as an item of its own.
    compounding_->setInsertPolicy(QComboBox::NoInsert);
    for (const Compounding& compounding : kCompoundings)
        compounding_->addItem(QCoreApplication::translate("tarvello::ui::PlanEntriesPanel", compounding.name),
                              QString::fromLatin1(compounding.text));
    compounding_->setToolTip(tr(
        "How often the interest is compounded: with each payment, or a number of times a year "
        "(1 to 365). Canadian fixed-rate mortgages compound twice a year"));
    const QString compoundingLabel = tr("Interest c&ompounded");
    compounding_->setAccessibleName(WithoutAccelerator(compoundingLabel));
    AddRow(form, compounding_, compoundingLabel);
    connect(compounding_, &QComboBox::activated, this, &PlanEntriesPanel::changed);
    // Typing in the box does not send activated, so its line edit needs a connection too.
    connect(compounding_->lineEdit(), &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);
}

// Builds the terms into a box of their own, which ShowMoreTerms shows or hides as a whole and
// which ShowCheck opens when the field it marks lies inside.
void PlanEntriesPanel::BuildMoreTerms(QFormLayout* form)
{
    // The further terms, folded away until wanted.
    moreTerms_ = new QToolButton;
    moreTerms_->setObjectName(QStringLiteral("moreTermsButton"));
    moreTerms_->setText(tr("More &loan terms"));
    moreTerms_->setCheckable(true);
    moreTerms_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    moreTerms_->setArrowType(Qt::RightArrow);
    moreTerms_->setAutoRaise(true);
    moreTerms_->setToolTip(tr("Rate changes, interest-only payments and the term until renewal"));
    form->addRow(moreTerms_);
    moreTermsBox_ = new QWidget;
    moreTermsBox_->setObjectName(QStringLiteral("moreTermsBox"));
    auto* more = new QFormLayout(moreTermsBox_);
    more->setContentsMargins(0, 0, 0, 0);
    more->setRowWrapPolicy(QFormLayout::DontWrapRows);
    rateChanges_ = new PairTable(QStringLiteral("rateChangeTable"), tr("From payment or date"),
                                 tr("New rate (%)"));
    rateChanges_->setAccessibleName(tr("Rate changes"));
    rateChanges_->setToolTip(tr(
        "From a payment number (2 or later), or from a date when the first payment's date is "
        "given, the annual rate is the new one"));
    auto* rateCaption = new QLabel(tr("Ra&te changes:"));
    rateCaption->setBuddy(rateChanges_);
    more->addRow(rateCaption);
    more->addRow(rateChanges_);
    more->addRow(NewPairTableButtons(rateChanges_, QStringLiteral("RateChange"),
                                     tr("Add", "a rate change"), tr("Remove", "a rate change")));
    connect(rateChanges_, &PairTable::rowsChanged, this, &PlanEntriesPanel::changed);
    keepPayment_ = new QCheckBox(tr("&Keep the payment when the rate changes"));
    keepPayment_->setObjectName(QStringLiteral("keepPaymentCheck"));
    keepPayment_->setToolTip(tr(
        "On: the payment stays; a fall in the rate shortens the loan, a rise keeps its term and "
        "leaves a balloon at the end. Off: the payment is worked out afresh for the payments left"));
    more->addRow(keepPayment_);
    // toggled is sent for changes made from code as well, unlike activated and textEdited, so
    // SetTexts has to block the check box's signals while it sets it.
    connect(keepPayment_, &QCheckBox::toggled, this, &PlanEntriesPanel::changed);
    interestOnly_ = AddNumber(more, "interestOnlyEdit", tr("&Interest-only payments"),
                              tr("The first payments pay only the interest; empty for none"));
    termMonths_ = AddNumber(more, "termMonthsEdit", tr("Term &until renewal (months)"),
                            tr("The contract term, such as 60 for five years: the comparison "
                               "shows the balance owed at its end; empty for none"));
    AddExactTerms(more);
    form->addRow(moreTermsBox_);
    connect(moreTerms_, &QToolButton::toggled, this, &PlanEntriesPanel::ShowMoreTerms);
    // Starts folded. The call comes after the box, the button and their connection are in place,
    // and it brings the arrow and the visibility into agreement.
    ShowMoreTerms(false);
}

// The least width at which the loan and the extra payments fit next to each other. With minimum
// widths of 320 and 280 and a spacing of 6 this is 606.
int PlanEntriesPanel::SideBySideWidth() const
{
    // A layout can report a negative spacing when the style decides the gaps itself; that counts
    // as 0 here rather than making the sum smaller.
    return loanBox_->minimumSizeHint().width() + std::max(0, layout_->spacing())
         + extra_->minimumSizeHint().width();
}

void PlanEntriesPanel::SetSideBySide(bool sideBySide)
{
    const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Nothing to do when the direction is already right, so the call costs little on repeated
    // resizes.
    if (layout_->direction() == direction)
        return;
    layout_->setDirection(direction);
    // Side by side the two share the width; above one another the room left stays below.
    layout_->setStretch(0, sideBySide ? 1 : 0);
    // The extra payments get the same factor as the loan, and the empty item after them takes its
    // turn only when the two stand above one another.
    layout_->setStretch(1, sideBySide ? 1 : 0);
    layout_->setStretch(2, sideBySide ? 0 : 1);
}

// The terms of exact decimal arithmetic: the rounding rule, the payment rounded up, the
// day count, the funding date and how the loan is repaid. Each choice's data is its word
// in the plan file.
void PlanEntriesPanel::AddExactTerms(QFormLayout* more)
{
    // Makes a captioned combo box whose items show a translated name and carry the untranslated
    // word as data. Texts reads the data, so the words it returns do not depend on the language.
    const auto combo = [this, more](const char* name, const QString& label, const QString& tip,
                                    const std::vector<std::pair<QString, QString>>& items) {
        auto* box = new QComboBox;
        box->setObjectName(QLatin1String(name));
        for (const auto& [shown, word] : items)
            box->addItem(shown, word);
        box->setToolTip(tip);
        box->setAccessibleName(WithoutAccelerator(label));
        AddRow(more, box, label);
        connect(box, &QComboBox::activated, this, &PlanEntriesPanel::changed);
        return box;
    };
    // The first item of each of these boxes is the one SetTexts falls back to for a word it does
    // not find, so the default has to stay first.
    rounding_ = combo("roundingCombo", tr("Roun&ding"),
                      tr("Half up and half to even work in exact decimal cents; as the "
                         "mortgage report keeps its binary rounding, to the cent as "
                         "MORTGAGE.TXT"),
                      {{tr("Half up"), QStringLiteral("half-up")},
                       {tr("Half to even"), QStringLiteral("half-even")},
                       {tr("As the mortgage report"), QStringLiteral("report")}});
    paymentUp_ = new QCheckBox(tr("Payment rounded up to the &cent"));
    paymentUp_->setObjectName(QStringLiteral("paymentRoundingCheck"));
    paymentUp_->setToolTip(tr("Every computed payment is rounded up to the next cent; the "
                              "last payment is then smaller"));
    more->addRow(paymentUp_);
    // Like the other check box it reports changes from code too, which is why SetTexts blocks it.
    connect(paymentUp_, &QCheckBox::toggled, this, &PlanEntriesPanel::changed);
    dayCount_ = combo("dayCountCombo", tr("Interest &by"),
                      tr("Interest by the day from the day the money is paid out needs the "
                         "first payment's date with its day"),
                      {{tr("Payment period"), QString()},
                       {QStringLiteral("30/360"), QStringLiteral("30/360")},
                       {QStringLiteral("30E/360"), QStringLiteral("30e/360")},
                       {tr("Actual/365"), QStringLiteral("actual/365")},
                       {tr("Actual/360"), QStringLiteral("actual/360")},
                       {tr("Actual/actual"), QStringLiteral("actual/actual")}});
    funded_ = new QLineEdit;
    funded_->setObjectName(QStringLiteral("fundedEdit"));
    funded_->setPlaceholderText(tr("YYYY-MM-DD"));
    funded_->setToolTip(tr("The day interest starts; empty for one period before the first "
                           "payment"));
    const QString fundedLabel = tr("Money &paid out on");
    funded_->setAccessibleName(WithoutAccelerator(fundedLabel));
    AddRow(more, funded_, fundedLabel);
    connect(funded_, &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);
    method_ = combo("repaymentCombo", tr("&Repayment"),
                    tr("Equal payments (an annuity), the same principal each payment, or "
                       "the payment fixed by the initial repayment rate"),
                    {{tr("Equal payments"), QStringLiteral("annuity")},
                     {tr("Equal principal"), QStringLiteral("equal-principal")},
                     {tr("Payment from the initial repayment rate"), QStringLiteral("initial")}});
    initialRepayment_ = new QLineEdit;
    initialRepayment_->setObjectName(QStringLiteral("initialRepaymentEdit"));
    initialRepayment_->setToolTip(tr("The initial repayment rate in percent a year: the payment "
                                     "is the principal times (rate + it) % over the payments a "
                                     "year"));
    const QString initialLabel = tr("Initial repa&yment (%)");
    initialRepayment_->setAccessibleName(WithoutAccelerator(initialLabel));
    AddRow(more, initialRepayment_, initialLabel);
    connect(initialRepayment_, &QLineEdit::textEdited, this, &PlanEntriesPanel::changed);
    // The initial repayment rate can be typed only while that method is chosen. The text stays in
    // the field when another method is picked, but Texts then leaves it out.
    const auto showPercent = [this] {
        initialRepayment_->setEnabled(method_->currentData().toString() ==
                                      QLatin1String("initial"));
    };
    // Listens to currentIndexChanged rather than activated, so that a change of method from code
    // also enables or disables the field, unless the box's signals are blocked, as they are in
    // SetTexts.
    connect(method_, &QComboBox::currentIndexChanged, this, showPercent);
    showPercent();
}

// Brings the box, the arrow and the button's checked state into line, whether the call comes from
// the button or from code that needs the terms open.
void PlanEntriesPanel::ShowMoreTerms(bool shown)
{
    moreTermsBox_->setVisible(shown);
    moreTerms_->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    if (moreTerms_->isChecked() != shown) {
        // The button's toggled signal is connected to this method, so it is blocked while the
        // state is corrected; otherwise the method would be called again from within itself.
        const QSignalBlocker blocker(moreTerms_);
        moreTerms_->setChecked(shown);
    }
}

// Gathers the entries as they stand, without judging them: a wrong number or date is passed on as
// text for the check to find. It also rebuilds rateRows_, so the row of a later check refers to
// the latest call.
PlanEntryTexts PlanEntriesPanel::Texts() const
{
    const auto text = [](const QLineEdit* field) { return EntryText(field); };
    PlanEntryTexts texts;
    texts.principal = text(principal_);
    texts.rate = text(rate_);
    texts.months = text(months_);
    // An index of -1, when nothing is selected, is read as the first entry, monthly.
    const Frequency& frequency = kFrequencies[std::max(0, payments_->currentIndex())];
    texts.perYear = frequency.perYear;
    texts.accelerated = frequency.accelerated;
    // A compounding chosen by its name (as shown, in the user's language) is its number.
    const QString compounding = compounding_->currentText().trimmed();
    // A typed number is kept as it is unless the loop below finds it to be a name on the list.
    // "Twice a year (Canada)" becomes "2"; a typed "4" matches no name and stays "4".
    texts.compounding = compounding.toStdString();
    for (int i = 0; i < compounding_->count(); ++i)
        if (compounding == compounding_->itemText(i))
            texts.compounding = compounding_->itemData(i).toString().toStdString();
    texts.start = text(start_);

    // A rate change from a date stays a date: the engine finds its payment.
    rateRows_.clear();
    int row = 0;
    for (const PairTable::Row& change : rateChanges_->Rows()) {
        // The same position in rateRows_ will hold the table row of this change, so the two lists
        // must grow together.
        texts.rateChanges.push_back({change.first, change.second});
        rateRows_.push_back(row++);
    }
    texts.keepPayment = keepPayment_->isChecked();
    texts.interestOnly = text(interestOnly_);
    texts.termMonths = text(termMonths_);
    texts.rounding = rounding_->currentData().toString().toStdString();
    texts.paymentRounding = paymentUp_->isChecked() ? "up" : "";
    texts.dayCount = dayCount_->currentData().toString().toStdString();
    texts.funded = text(funded_);
    // The initial repayment has no word of its own in texts.method; its rate stands for it. Equal
    // payments are told by both being left empty.
    const QString method = method_->currentData().toString();
    if (method == QLatin1String("equal-principal"))
        texts.method = "equal-principal";
    if (method == QLatin1String("initial"))
        texts.initialRepayment = text(initialRepayment_);
    // The extra payments add their part to the same texts.
    extra_->ReadInto(texts);
    return texts;
}

// Puts texts into the fields without emitting changed for the loan's own entries, so a caller that
// wants to react to the new plan has to do so itself. Words that are not on a list fall back to a
// default choice.
void PlanEntriesPanel::SetTexts(const PlanEntryTexts& texts)
{
    const auto set = [](QLineEdit* field, const std::string& text) {
        field->setText(QString::fromStdString(text));
    };
    set(principal_, texts.principal);
    set(rate_, texts.rate);
    set(months_, texts.months);
    std::int32_t perYear = texts.perYear;
    // Texts without a number of payments a year give it per month instead: "2" means 24 a year,
    // and anything else is taken as 12.
    if (perYear == 0)
        perYear = QString::fromStdString(texts.perMonth).trimmed() == QLatin1String("2") ? 24 : 12;
    // Both the number and the acceleration must match: 26 with accelerated set gives index 3, and
    // 26 without it gives 2. If no entry fits both, the index stays 0, monthly.
    int index = 0;
    for (int i = 0; i < int(std::size(kFrequencies)); ++i)
        if (kFrequencies[i].perYear == perYear && kFrequencies[i].accelerated == texts.accelerated)
            index = i;
    payments_->setCurrentIndex(index);
    {
        const QSignalBlocker blocker(compounding_);
        // "365" is found and shown by its name; "4" is not on the list, findData gives -1 and the
        // number itself goes into the edit field.
        const int named = compounding_->findData(QString::fromStdString(texts.compounding));
        if (named >= 0)
            compounding_->setCurrentIndex(named);
        else
            compounding_->setEditText(QString::fromStdString(texts.compounding));
    }
    set(start_, texts.start);
    std::vector<PairTable::Row> rows;
    // The change's payment number or date goes into the first column and its rate into the second,
    // the order in which Texts reads them back.
    for (const PlanEntryTexts::RateChange& change : texts.rateChanges)
        rows.push_back({change.period, change.rate, false});
    rateChanges_->SetRows(rows);
    {
        const QSignalBlocker blocker(keepPayment_);
        keepPayment_->setChecked(texts.keepPayment);
    }
    set(interestOnly_, texts.interestOnly);
    set(termMonths_, texts.termMonths);
    const auto choose = [](QComboBox* box, const std::string& word) {
        // The blocker also keeps the method's box from running showPercent, so the initial
        // repayment field has to be enabled separately below.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(std::max(0, box->findData(QString::fromStdString(word))));
    };
    // Texts without a rounding word mean half up, which is the rounding the box shows first.
    choose(rounding_, texts.rounding.empty() ? std::string("half-up") : texts.rounding);
    {
        const QSignalBlocker blocker(paymentUp_);
        paymentUp_->setChecked(texts.paymentRounding == "up");
    }
    // "periodic" is another way to write the payment period, which is stored in the box without a
    // word.
    choose(dayCount_, texts.dayCount == "periodic" ? std::string() : texts.dayCount);
    set(funded_, texts.funded);
    // A given initial repayment rate decides the method, even if a method word is there too,
    // because Texts writes that rate without a method.
    choose(method_, !texts.initialRepayment.empty() ? std::string("initial")
                    : texts.method.empty()          ? std::string("annuity")
                                                    : texts.method);
    initialRepayment_->setEnabled(!texts.initialRepayment.empty());
    set(initialRepayment_, texts.initialRepayment);
    // Half up does not count here, since it is the default and Texts writes it for every plan read
    // with that choice; counting it would unfold the terms for an ordinary loan.
    const bool exactTerms = texts.rounding == "half-even" || texts.rounding == "report" ||
                            !texts.paymentRounding.empty() || !texts.dayCount.empty() ||
                            !texts.funded.empty() || !texts.method.empty() ||
                            !texts.initialRepayment.empty();
    // Terms that differ from a plain loan are unfolded so that none of them applies unseen. The
    // section is not folded here when there are none, so an open one stays open.
    if (!texts.rateChanges.empty() || texts.keepPayment || !texts.interestOnly.empty()
        || !texts.termMonths.empty() || exactTerms)
        ShowMoreTerms(true);
    extra_->Fill(texts);
    principal_->selectAll();
}

// Changes just the amount, rate, months and payments, and leaves the other entries as they are.
void PlanEntriesPanel::SetLoanTexts(const QString& principal, const QString& rate,
                                    const QString& months, const QString& perMonth)
{
    principal_->setText(principal);
    rate_->setText(rate);
    months_->setText(months);
    // These are positions in kFrequencies: 1 is twice a month and 0 is monthly, which is used for
    // whatever is not "2".
    payments_->setCurrentIndex(perMonth.trimmed() == QLatin1String("2") ? 1 : 0);
    // A number typed first replaces the amount.
    principal_->selectAll();
}

// Finds the widget to mark for a field of the check. Several fields can share a widget: the
// payments box stands for the number per month, the number per year and the acceleration, and the
// table for both parts of a rate change.
QWidget* PlanEntriesPanel::FieldOf(PlanField field) const
{
    switch (field) {
    case PlanField::Principal: return principal_;
    case PlanField::Rate: return rate_;
    case PlanField::Months: return months_;
    case PlanField::PerMonth:
    case PlanField::PerYear:
    case PlanField::Accelerated: return payments_;
    case PlanField::Compounding: return compounding_;
    case PlanField::RateChangePeriod:
    case PlanField::RateChangeRate: return rateChanges_;
    case PlanField::KeepPayment: return keepPayment_;
    case PlanField::InterestOnly: return interestOnly_;
    case PlanField::TermMonths: return termMonths_;
    case PlanField::Start: return start_;
    case PlanField::Rounding: return rounding_;
    case PlanField::PaymentRounding: return paymentUp_;
    case PlanField::DayCount: return dayCount_;
    case PlanField::Funded: return funded_;
    case PlanField::Method: return method_;
    case PlanField::InitialRepayment: return initialRepayment_;
    // Fields that are not the loan's are looked up among the extra payments. The result can be
    // null, and ShowCheck tests for that.
    default: return extra_->FieldOf(field);
    }
}

QWidget* PlanEntriesPanel::FirstField() const
{
    return principal_;
}

// Looks at the entries again to say more exactly what is wrong with a date. An empty result means
// there is nothing to add, and ShowCheck then translates the check's own message.
QString PlanEntriesPanel::ClearerMessage(const PlanCheck& check) const
{
    if (check.field == PlanField::Start) {
        // A date of the right shape that does not exist, said as such.
        static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{2})(?:-(\\d{2}))?$"));
        const QString text = start_->text().trimmed();
        const QRegularExpressionMatch match = shape.match(text);
        // Text of another shape, such as "2025-3", is left to the check's own message. "2025-13"
        // has the shape but fails to parse, and is reported as having no month 13.
        if (match.hasMatch() && !ParsePlanDate(text.toStdString())) {
            const int month = match.captured(2).toInt();
            if (month < 1 || month > 12)
                return tr("%1: there is no month %2; months go from 01 to 12")
                    .arg(text, match.captured(2));
            if (match.captured(1).toInt() == 0)
                return tr("%1: there is no year 0000").arg(text);
            // The month and the year have been ruled out by now, so the day is left: "2025-02-30"
            // gets here with the month 02 and the year 2025.
            return tr("%1: that day does not exist in %2-%3", "%2-%3: the year and the month")
                .arg(text, match.captured(1), match.captured(2));
        }
    }
    // check.row counts the rate changes that Texts returned, so it has to lie within rateRows_
    // before it is used as an index.
    if (check.field == PlanField::RateChangePeriod && check.row >= 0
        && std::size_t(check.row) < rateRows_.size()) {
        const std::vector<PairTable::Row> rows = rateChanges_->Rows();
        const std::size_t row = std::size_t(rateRows_[std::size_t(check.row)]);
        // The table is read afresh and may have fewer rows than when Texts ran, hence the test of
        // its size. A "-" tells a date such as "2026-05" from a payment number such as "13".
        if (row < rows.size() && rows[row].first.find('-') != std::string::npos) {
            // The three answers go from the general to the particular: first the loan's own start
            // date, then whether this entry is a date, and if both are dates, that it does not
            // come after the first payment.
            if (!ParsePlanDate(start_->text().trimmed().toStdString()))
                return tr("A rate change from a date needs the first payment's date");
            if (!ParsePlanDate(rows[row].first))
                return tr("%1 is not a date (YYYY-MM or YYYY-MM-DD)")
                    .arg(QString::fromStdString(rows[row].first));
            return tr("A rate change from a date starts after the first payment");
        }
    }
    return {};
}

void PlanEntriesPanel::ShowCheck(const PlanCheck& check)
{
    // Kept so that changeEvent can draw the marks again in new colours.
    check_ = check;
    QWidget* marked = FieldOf(check.field);
    QString message = ClearerMessage(check);
    if (message.isEmpty())
        message = TranslatedMessage(check.message);
    // Goes through the extra payments' fields too, as they are descendants of this panel. Besides
    // the field to mark, it touches those still marked from an earlier check, so that their marks
    // are taken off; the rest are left alone.
    for (QWidget* field : findChildren<QWidget*>()) {
        if (field == marked || field->property("invalid").toBool())
            MarkField(field, field == marked, message);
    }
    // A mark inside the folded terms would not be seen, so they are opened first.
    if (marked != nullptr && moreTermsBox_->isAncestorOf(marked))
        ShowMoreTerms(true);
    const bool rateRow = check.field == PlanField::RateChangePeriod || check.field == PlanField::RateChangeRate;
    // Stays -1 when the check is not about a rate change, or names one that Texts did not number.
    int row = -1;
    if (rateRow && check.row >= 0 && std::size_t(check.row) < rateRows_.size())
        row = rateRows_[std::size_t(check.row)];
    // Column 0 holds the payment or date and column 1 the new rate. The call is made for every
    // check, with row -1 when no cell is concerned.
    rateChanges_->MarkCell(row, check.field == PlanField::RateChangePeriod ? 0 : 1, message, palette());
    extra_->MarkLump(check);
}

void PlanEntriesPanel::ColourPlaceholders()
{
    // A placeholder halfway between the text and the field's background, readable on
    // light and dark palettes alike (a desktop's dark palette may leave the placeholder
    // colour of a light one).
    const QColor text = palette().color(QPalette::Text);
    const QColor base = palette().color(QPalette::Base);
    // The weight of the background: black text on white gives 0.45 in each channel, and white on
    // black gives 0.55.
    const double share = 0.45;
    const QColor placeholder = QColor::fromRgbF(float(text.redF() * (1 - share) + base.redF() * share),
                                                float(text.greenF() * (1 - share) + base.greenF() * share),
                                                float(text.blueF() * (1 - share) + base.blueF() * share));
    // The mix depends on Text and Base, which this method does not change, so a second run with
    // the same colours ends here.
    if (palette().color(QPalette::PlaceholderText) == placeholder)
        return;
    // setPalette sends a PaletteChange to this panel before it returns. The flag makes changeEvent
    // pass over that one, which would otherwise start the colouring and the marking again.
    colouring_ = true;
    QPalette own = palette();
    own.setColor(QPalette::PlaceholderText, placeholder);
    setPalette(own);
    colouring_ = false;
}

void PlanEntriesPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !colouring_) {
        // The placeholders come first, so that the marks are drawn again from the panel's finished
        // palette.
        ColourPlaceholders();
        // A mark's tint follows the palette.
        if (check_.field != PlanField::None)
            ShowCheck(check_);
    }
}

} // namespace tarvello::ui

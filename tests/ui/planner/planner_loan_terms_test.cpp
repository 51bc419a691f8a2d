// The planner's loan terms driven through the window's widgets, as a user plans real
// loans: a Canadian mortgage paid every two weeks (accelerated), compounded twice a
// year, with its five-year renewal; a variable-rate loan that keeps its payment and ends
// in a balloon; the figures read back from the comparison, the notes and the schedule.

#include "ui/planner/planner_window.h"

#include "tests/ui/window_test_support.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

template <typename T>
T* Find(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no %s", name);
    return child;
}

QString TextOf(QWidget& window, const char* label)
{
    return Find<QLabel>(window, label)->text();
}

void Type(QWidget& window, const char* field, const QString& text)
{
    auto* edit = Find<QLineEdit>(window, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Chooses an item of a combo box by its text, as a click in its list does.
void Choose(QWidget& window, const char* combo, const QString& item)
{
    auto* box = Find<QComboBox>(window, combo);
    const int index = box->findText(item);
    if (index < 0)
        qFatal("no %s in %s", qPrintable(item), combo);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Adds a row to a table of two entries through its Add button.
void AddRow(QWidget& window, const char* button, const char* table, const QString& first,
            const QString& second)
{
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
    auto* rows = Find<QTableWidget>(window, table);
    const int row = rows->rowCount() - 1;
    rows->item(row, 0)->setText(first);
    rows->item(row, 1)->setText(second);
}

} // namespace

// The figures below are the mortgage report's: the plan runs under its rounding rule.
void UseReportRule(QWidget& window)
{
    auto* rounding = window.findChild<QComboBox*>(QStringLiteral("roundingCombo"));
    QVERIFY(rounding);
    const int report = rounding->findData(QStringLiteral("report"));
    rounding->setCurrentIndex(report);
    emit rounding->activated(report);
}

class PlannerLoanTermsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<PlannerWindow> window_;

    void open(const QString& principal, const QString& rate, const QString& months)
    {
        window_ = std::make_unique<PlannerWindow>(NumberSeparators{'.', ','});
        UseReportRule(*window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        Type(*window_, "principalEdit", principal);
        Type(*window_, "rateEdit", rate);
        Type(*window_, "monthsEdit", months);
    }

private slots:
    void init() { boxes_ = std::make_unique<RecordingMessageBoxes>(); }

    void cleanup()
    {
        window_.reset();
        boxes_.reset();
    }

    // 100,000 at 5 % over 25 years, compounded twice a year as in Canada, paid every two
    // weeks at half the monthly payment from 15 January 2027, renewed after five years.
    void canadianAcceleratedMortgageWithRenewal()
    {
        open(QStringLiteral("100000"), QStringLiteral("5"), QStringLiteral("300"));
        Choose(*window_, "compoundingCombo", QStringLiteral("Twice a year (Canada)"));
        QTRY_COMPARE(TextOf(*window_, "planRegularPayment"), QStringLiteral("581.60"));
        // 5 % compounded twice a year is (1 + 0.025)^2 - 1 = 5.0625 % a year.
        QCOMPARE(TextOf(*window_, "planEffectiveRate"), QStringLiteral("5.062500 %"));

        Choose(*window_, "paymentsCombo", QStringLiteral("Every two weeks (accelerated)"));
        // Payments every two weeks need the day of the first one.
        Type(*window_, "startEdit", QStringLiteral("2027-01"));
        QTRY_VERIFY(Find<QLineEdit>(*window_, "startEdit")->property("invalid").toBool());
        QCOMPARE(TextOf(*window_, "statusMessage").section(QLatin1Char('\n'), 0, 0),
                 QString::fromLatin1(kStartNeedsDay));
        Type(*window_, "startEdit", QStringLiteral("2027-01-15"));
        QTest::mouseClick(Find<QToolButton>(*window_, "moreTermsButton"), Qt::LeftButton);
        Type(*window_, "termMonthsEdit", QStringLiteral("60"));

        QTRY_COMPARE(TextOf(*window_, "planRegularPayment"), QStringLiteral("290.80"));
        QCOMPARE(TextOf(*window_, "planPayments"), QStringLiteral("559"));
        QCOMPARE(TextOf(*window_, "planPayoffMonth"), QStringLiteral("2048-06-05"));
        QCOMPARE(TextOf(*window_, "interestSaved"), QStringLiteral("11,889.76"));
        // At the renewal after five years (130 payments) the accelerated plan owes less
        // than the same loan paid every two weeks at 268.14.
        QCOMPARE(TextOf(*window_, "baseRegularPayment"), QStringLiteral("268.14"));
        QCOMPARE(TextOf(*window_, "planTermBalance"), QStringLiteral("85,168.66"));
        QCOMPARE(TextOf(*window_, "baseTermBalance"), QStringLiteral("88,506.85"));
        QCOMPARE(TextOf(*window_, "planTermInterest"), QStringLiteral("22,972.66"));
        // The schedule gives each payment its day.
        QAbstractItemModel* model = Find<QTableView>(*window_, "scheduleTable")->model();
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("2027-01-29"));
        QVERIFY(boxes_->shown.isEmpty());
    }

    // 100,000 at 6 % over 30 years, monthly; from payment 61 the rate is 8 %. Worked out
    // afresh the payment rises; kept, it no longer covers the interest and the last
    // payment is a balloon, which the notes say plainly.
    void variableRateWithBalloon()
    {
        open(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"));
        QTest::mouseClick(Find<QToolButton>(*window_, "moreTermsButton"), Qt::LeftButton);
        AddRow(*window_, "addRateChangeButton", "rateChangeTable", QStringLiteral("61"), QStringLiteral("8"));
        QTRY_COMPARE(TextOf(*window_, "planFinalRegularPayment"), QStringLiteral("718.21"));
        QVERIFY(TextOf(*window_, "planNotes").isEmpty());

        Find<QCheckBox>(*window_, "keepPaymentCheck")->setChecked(true);
        QTRY_VERIFY(!TextOf(*window_, "planNotes").isEmpty());
        QCOMPARE(TextOf(*window_, "planNotes"),
                 QStringLiteral("From payment 61 the payment no longer covers the interest; "
                                "the last payment is 113,447.01"));
        QCOMPARE(TextOf(*window_, "planRegularPayment"), QStringLiteral("599.55"));
        // The balance chart marks the change, and its axis reaches the balloon's height.
        QChart* chart = Find<QChartView>(*window_, "balanceChart")->chart();
        QStringList names;
        for (QAbstractSeries* series : chart->series())
            names << series->name();
        QVERIFY2(names.contains(QStringLiteral("Rate change")), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(chart->axes(Qt::Vertical).value(0)->property("max").toDouble() > 100000);

        // With a first payment date, the change can be given from a date: kept as typed,
        // the first payment on or after it.
        Type(*window_, "startEdit", QStringLiteral("2027-01"));
        Find<QTableWidget>(*window_, "rateChangeTable")->item(0, 0)->setText(QStringLiteral("2032-01"));
        QTRY_COMPARE(window_->EntryTexts().rateChanges.at(0).period, std::string("2032-01"));
        QTRY_VERIFY(TextOf(*window_, "planNotes").startsWith(QStringLiteral("From payment 61 ")));
        QVERIFY(boxes_->shown.isEmpty());
    }

    // A first payment that does not exist is said to be so.
    void dateThatDoesNotExist_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        QTest::newRow("month 13") << "2027-13" << "2027-13: there is no month 13; months go from 01 to 12";
        QTest::newRow("30 February") << "2027-02-30" << "2027-02-30: that day does not exist in 2027-02";
    }

    void dateThatDoesNotExist()
    {
        QFETCH(QString, start);
        QFETCH(QString, message);
        open(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"));
        Type(*window_, "startEdit", start);
        QTRY_VERIFY(TextOf(*window_, "statusMessage").startsWith(message));
        QCOMPARE(Find<QLineEdit>(*window_, "startEdit")->toolTip(), message);
    }

    // The mortgage's two payments a month become Twice a month.
    void mortgageTwiceAMonth()
    {
        window_ = std::make_unique<PlannerWindow>(NumberSeparators{'.', ','});
        window_->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"),
                                QStringLiteral("2"));
        QCOMPARE(Find<QComboBox>(*window_, "paymentsCombo")->currentText(), QStringLiteral("Twice a month"));
        QCOMPARE(window_->EntryTexts().perYear, 24);
        // The plan is worked out on a worker thread: its figures come shortly.
        QTRY_COMPARE(TextOf(*window_, "planPayments"), QStringLiteral("720"));
    }
};

QTEST_MAIN(PlannerLoanTermsTest)
#include "planner_loan_terms_test.moc"

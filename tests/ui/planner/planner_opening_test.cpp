// The main window opens the loan planner from Mortgage > Loan Planner... and from the
// report's Loan Planner... button, handing it the mortgage entries as typed.

#include "tests/ui/window_test_support.h"
#include "engine/plan_file.h"
#include "ui/planner/document_planner.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_window.h"
#include "ui/tv_form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// The entries as a plan file holds them, for comparing every entry at once.
QString Written(const PlanEntryTexts& entries)
{
    PlanDocument document;
    document.entries = entries;
    return QString::fromStdString(WritePlanDocument(document));
}

// Answers each modal question box with the next of the given buttons (Cancel when they
// have run out) and records its text.
class SaveQuestions
{
public:
    explicit SaveQuestions(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            asked << box->text();
            box->button(answers_.isEmpty() ? QMessageBox::Cancel : answers_.takeFirst())->click();
        });
        timer_.start(0);
    }

    QStringList asked;

private:
    QList<QMessageBox::StandardButton> answers_;
    QTimer timer_;
};

} // namespace

class PlannerOpeningTest : public WindowTest
{
    Q_OBJECT

private:
    PlannerWindow* planner() { return window().findChild<PlannerWindow*>(); }
    QString shown(const char* name) { return Find<QLabel>(*planner(), QString::fromLatin1(name))->text(); }

private slots:
    void fromTheMenuAndTheReportWithTheMortgageEntries()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("360"), QStringLiteral("1"));
        QVERIFY(!find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
        Run(window(), QStringLiteral("LoanPlanner1"));
        QVERIFY(planner() != nullptr && planner()->isVisible());
        QTRY_COMPARE(shown("planRegularPayment"), QStringLiteral("599.55"));
        auto* extra = Find<QLineEdit>(*planner(), QStringLiteral("extraEdit"));
        QTest::keyClicks(extra, QStringLiteral("100"));
        // The extra is a change of the plan's own: closing asks about it; Discard closes
        // the window and drops the plan, so the next opening starts anew.
        QString asked;
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            asked = box->text();
            box->button(QMessageBox::Discard)->click();
        });
        QVERIFY(planner()->close());
        QCOMPARE(asked, QStringLiteral("Save the changes to \"Untitled\"?"));
        // The mortgage screen is as it was.
        QCOMPARE(MortgageTexts(window()),
                 (QStringList{"100000", "6", "360", "1"}));

        QTRY_COMPARE(window().findChildren<PlannerWindow*>().size(), 0);

        // From the report, with another term: a new planner with the mortgage's entries,
        // the discarded extra gone.
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("240"), QStringLiteral("1"));
        Run(window(), QStringLiteral("CalcBtn"));
        QVERIFY(find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
        Run(window(), QStringLiteral("PlannerBtn"));
        QCOMPARE(window().findChildren<PlannerWindow*>().size(), 1);
        QVERIFY(planner()->isVisible());
        QCOMPARE(Find<QLineEdit>(*planner(), QStringLiteral("monthsEdit"))->text(),
                 QStringLiteral("240"));
        QCOMPARE(Find<QLineEdit>(*planner(), QStringLiteral("extraEdit"))->text(), QString());
        QVERIFY(!planner()->isWindowModified());
        QTRY_COMPARE(shown("planRegularPayment"), QStringLiteral("716.43"));
        QTRY_COMPARE(shown("basePayments"), QStringLiteral("240"));
        QVERIFY(boxes().isEmpty());

        // Closing the report hides its button with it.
        Run(window(), QStringLiteral("ClearBtn2"));
        QVERIFY(!find<QPushButton>(QStringLiteral("PlannerBtn"))->isVisible());
    }

    // A plan whose changes were discarded does not come back: the next planner holds
    // the mortgage's entries and nothing else, as the first one did.
    void discardedEntriesDoNotComeBack()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("360"), QStringLiteral("1"));
        Run(window(), QStringLiteral("LoanPlanner1"));
        const QString fresh = Written(planner()->EntryTexts());
        PlanEntryTexts changed = planner()->EntryTexts();
        changed.compounding = "2";
        changed.start = "2027-01";
        changed.extra = "100";
        changed.lumps = {{"12", "5000"}};
        planner()->SetEntryTexts(changed);
        DocumentOf(*planner())->EntriesEdited();
        QVERIFY(planner()->isWindowModified());
        SaveQuestions questions({QMessageBox::Discard});
        QVERIFY(planner()->close());
        QCOMPARE(questions.asked.size(), 1);
        QTRY_COMPARE(window().findChildren<PlannerWindow*>().size(), 0);

        Run(window(), QStringLiteral("LoanPlanner1"));
        QCOMPARE(Written(planner()->EntryTexts()), fresh);
        QVERIFY(!planner()->isWindowModified());
    }

    // Exit with two unsaved plans asks about each once. Cancel on either keeps every
    // window open; otherwise every window closes, none is left without the main window,
    // and closing whatever is left (as the ending program does) asks nothing more.
    void exitAsksOncePerUnsavedPlan_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("closed");

        using B = QMessageBox::StandardButton;
        QTest::newRow("discard both") << QList<B>{B::Discard, B::Discard} << 2 << true;
        QTest::newRow("cancel the second") << QList<B>{B::Discard, B::Cancel} << 2 << false;
        QTest::newRow("cancel the first") << QList<B>{B::Cancel} << 1 << false;
    }

    void exitAsksOncePerUnsavedPlan()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(int, asked);
        QFETCH(bool, closed);

        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), QStringLiteral("100000"), QStringLiteral("6"),
                      QStringLiteral("360"), QStringLiteral("1"));
        Run(window(), QStringLiteral("LoanPlanner1"));
        QTest::keyClicks(Find<QLineEdit>(*planner(), QStringLiteral("extraEdit")),
                         QStringLiteral("100"));
        PlannerDocument* copy = DocumentOf(*planner())->Duplicate();
        QVERIFY(copy != nullptr);
        QList<QPointer<PlannerWindow>> planners;
        for (PlannerWindow* each : window().findChildren<PlannerWindow*>())
            planners << each;
        QCOMPARE(planners.size(), 2);

        SaveQuestions questions(answers);
        Run(window(), QStringLiteral("Exit1"));
        const QStringList expected = QStringList{QStringLiteral("Save the changes to \"Untitled\"?"),
                                                 QStringLiteral("Save the changes to \"Copy of Untitled\"?")}
                                         .mid(0, asked);
        QCOMPARE(questions.asked, expected);
        QCOMPARE(window().isVisible(), !closed);
        for (const QPointer<PlannerWindow>& each : planners)
            QCOMPARE(each && each->isVisible(), !closed);  // a closed copy deletes itself
        if (closed) {
            QApplication::closeAllWindows();
            QCOMPARE(questions.asked, expected);
            for (QWidget* widget : QApplication::topLevelWidgets())
                QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        }
    }
};

QTEST_MAIN(PlannerOpeningTest)
#include "planner_opening_test.moc"

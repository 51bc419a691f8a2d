// The loan planner as the program opens it: a document window whose every entry goes
// through a plan file and back, whose title and modified mark follow the typing, which
// opens a file dropped on it, and whose goal seek puts its extra into the plan.

#include "ui/planner/document_planner.h"

#include "engine/plan_file.h"
#include "tests/ui/recorded_message_boxes.h"
#include "ui/message_boxes.h"
#include "ui/planner/goal_seek_panel.h"
#include "ui/planner/plan_document_dialogs.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

// Drives the planner through its widgets and actions as a user would, then checks the entry
// fields, the window title and the files. Each test builds its own window with NewPlanner, which
// replaces the save-file and save-changes dialogs with lambdas, so neither waits for a user. Those
// lambdas share two fields with the tests: saveFile_ is what a save is answered with, so it is set
// before SaveAs, and asked_ collects the document names of the save questions. Type and Text find
// fields by object name, so renaming a field in the window breaks the tests that use it.
void Type(QWidget& window, const char* field, const QString& text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY2(edit != nullptr, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QString Text(QWidget& window, const char* field)
{
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
    return edit ? edit->text() : QStringLiteral("<none>");
}

// A plan with every entry a plan file holds, with a decimal comma; the planner keeps
// those it has fields for.
PlanEntryTexts EveryEntry()
{
    // The texts use a decimal comma, so they fit only a planner built with ',' first in its
    // separators; other tests pass them through ConvertDecimal.
    PlanEntryTexts texts;
    texts.principal = "250000";
    texts.rate = "4,875";
    texts.months = "300";
    texts.perMonth = "1";
    texts.compounding = "2";
    texts.rateChanges = {{"131", "5,25"}};
    texts.keepPayment = true;
    texts.interestOnly = "";
    texts.termMonths = "60";
    texts.extra = "25,50";
    texts.extraFrom = "3";
    texts.extraUntil = "500";
    texts.lumps = {{"27", "5000"}, {"53", "2500,75"}};
    texts.yearlyLumps = {{"26", "1000"}};
    texts.start = "2027-01-15";
    return texts;
}

} // namespace

// One object serves all the tests, so its fields and the files in files_ outlive each test. Only
// the private slots run as tests; NewPlanner is a plain helper.
class DocumentPlannerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;
    // Shared by the tests that write files, which is why each uses a file name of its own. The
    // directory is deleted with the test object.
    QTemporaryDir files_;
    // Read when the dialog lambda is called, not when the window is built, so a test may set it
    // after NewPlanner.
    QString saveFile_;
    // Names pile up from every window built here, so a test that compares the list clears it
    // first.
    QStringList asked_;

    std::unique_ptr<PlannerWindow> NewPlanner(const NumberSeparators& separators,
                                              PlannerDialogs plannerDialogs = {})
    {
        PlanDocumentDialogs dialogs;
        dialogs.chooseSaveFile = [this](QWidget*, const QString&) { return saveFile_; };
        // Discard lets an action that asks about unsaved changes carry on without saving; the
        // recorded name shows that the question was put.
        dialogs.askSaveChanges = [this](QWidget*, const QString& name) {
            asked_ << name;
            return QMessageBox::Discard;
        };
        std::unique_ptr<PlannerWindow> planner(
            NewDocumentPlanner(separators, nullptr, std::move(plannerDialogs), dialogs));
        // Without this the goal seek panel would not count as visible, and no field could take the
        // keyboard focus.
        planner->show();
        return planner;
    }

private slots:
    // QtTest calls this once before the first test, so the path is set before any window exists.
    // Where Qt honours a path for native settings, they go to the temporary directory instead of
    // the user's own.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }

    void everyEntryGoesThroughThePlanFileAndBack()
    {
        const auto planner = NewPlanner({',', '.'});
        planner->SetEntryTexts(EveryEntry());
        QVERIFY(planner->Plan() != nullptr);
        // Read back from the window because the planner keeps only the entries it has fields for;
        // this, not EveryEntry, is what the file has to preserve.
        const PlanEntryTexts held = planner->EntryTexts();
        // These checks catch an entry lost on the way into the window. Such a loss would be
        // missing from both sides of the later comparison and would pass there.
        QCOMPARE(held.lumps.size(), std::size_t(2));
        QCOMPARE(held.lumps[1].amount, std::string("2500,75"));
        QCOMPARE(held.termMonths, std::string("60"));
        QCOMPARE(held.rateChanges.size(), std::size_t(1));
        QCOMPARE(held.yearlyLumps.size(), std::size_t(1));
        QCOMPARE(held.extraUntil, std::string("500"));
        saveFile_ = files_.filePath(QStringLiteral("every.tarvello"));
        QVERIFY(DocumentOf(*planner)->SaveAs());

        // Another planner, typing with a decimal point, reads "." from the file.
        const auto other = NewPlanner({'.', ','});
        QVERIFY(DocumentOf(*other)->Open(saveFile_));
        const PlanEntryTexts read = other->EntryTexts();
        // The file crosses from a comma window to a point window, so "2500,75" is expected back as
        // "2500.75".
        const PlanEntryTexts expected = ConvertDecimal(held, ',', '.');
        // Both sets of entries are written out as documents with nothing else filled in, so a
        // single text comparison covers each entry the file format holds and shows where they
        // differ.
        tarvello::PlanDocument a, b;
        a.entries = read;
        b.entries = expected;
        QCOMPARE(QString::fromStdString(WritePlanDocument(a)),
                 QString::fromStdString(WritePlanDocument(b)));
        // Equal totals show that the second window also reads the converted texts as the same
        // numbers, not just that the texts match.
        QCOMPARE(other->Plan()->Summary().totalPaid, planner->Plan()->Summary().totalPaid);
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced, so
        // it appears here whether or not the plan is modified.
        QCOMPARE(other->windowTitle(), QStringLiteral("every[*] - Loan Planner"));
    }

    void theTitleAndTheMarkFollowTheTyping()
    {
        const auto planner = NewPlanner({'.', ','});
        QCOMPARE(planner->windowTitle(), QStringLiteral("Untitled[*] - Loan Planner"));
        QVERIFY(!planner->isWindowModified());
        Type(*planner, "principalEdit", QStringLiteral("100000"));
        QVERIFY(planner->isWindowModified());
        asked_.clear();
        // close() returns true only if the window accepts the close event, so this also shows that
        // the Discard answer lets it go.
        QVERIFY(planner->close());
        QCOMPARE(asked_, QStringList{QStringLiteral("Untitled")});
    }

    void aDroppedPlanOpens()
    {
        RecordedBoxes boxes;
        tarvello::PlanDocument document;
        // The capital letter differs from the file name "dropped.tarvello", so the title check
        // below tells the stored name from the file's.
        document.name = "Dropped";
        document.entries.principal = "150000";
        document.entries.rate = "4.5";
        document.entries.months = "300";
        document.entries.perMonth = "1";
        const QString file = files_.filePath(QStringLiteral("dropped.tarvello"));
        WritePlanFile(document, QFile::encodeName(file).toStdString());

        const auto planner = NewPlanner({'.', ','});
        // The drop goes to a line edit on purpose, since a QLineEdit takes dropped text itself.
        // With the path also set as text, an edit that handled the drop would put the path in the
        // rate, which the "4.5" check below would catch.
        auto* target = planner->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        mime.setText(file);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QTRY_COMPARE(Text(*planner, "principalEdit"), QStringLiteral("150000"));
        QCOMPARE(Text(*planner, "rateEdit"), QStringLiteral("4.5"));
        QCOMPARE(planner->windowTitle(), QStringLiteral("Dropped[*] - Loan Planner"));
        QVERIFY(boxes.shown.isEmpty());
    }

    void goalSeeksButtonPutsTheExtraIntoThePlan()
    {
        const auto planner = NewPlanner({'.', ','});
        planner->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"),
                                QStringLiteral("1"));
        GoalSeekPanel* goalSeek = GoalSeekOf(*planner);
        QVERIFY(goalSeek != nullptr);
        QVERIFY(goalSeek->isVisible());
        // No Return is pressed: the search has to follow from the typing alone, and its result is
        // waited for.
        Type(*planner, "goalSeekTargetEdit", QStringLiteral("240"));
        QTRY_VERIFY(goalSeek->Found().has_value());
        // Copied before the click, so the check does not depend on what the panel holds once the
        // plan has changed.
        const Cents extra = *goalSeek->Found();
        QTest::mouseClick(planner->findChild<QPushButton*>(QStringLiteral("goalSeekUseButton")),
                          Qt::LeftButton);
        QCOMPARE(Text(*planner, "extraEdit"), QString::fromStdString(FormatCents(extra, '.')));
        // The extra put in leaves the keyboard where it was.
        QVERIFY(QApplication::focusWidget() != planner->findChild<QLineEdit*>(QStringLiteral("principalEdit")));
        QVERIFY(planner->isWindowModified());
        QVERIFY(planner->Plan() != nullptr);
        QVERIFY(planner->Plan()->Summary().payments <= 240);
    }

    // New empties the plan and puts the keyboard in the loan's amount.
    void newPutsTheCursorInThePrincipal()
    {
        const auto planner = NewPlanner({'.', ','});
        planner->SetEntryTexts(ConvertDecimal(EveryEntry(), ',', '.'));
        // A widget has the focus only while its window is active, so the focus checks wait for
        // activation first.
        QApplication::setActiveWindow(planner.get());
        QVERIFY(QTest::qWaitForWindowActive(planner.get()));
        // Focus starts in another field, so finding it in the principal afterwards proves that New
        // moved it.
        auto* extra = planner->findChild<QLineEdit*>(QStringLiteral("extraEdit"));
        extra->setFocus();
        QTRY_VERIFY(extra->hasFocus());
        planner->findChild<QAction*>(QStringLiteral("planNewAction"))->trigger();
        QCOMPARE(Text(*planner, "principalEdit"), QString());
        QTRY_COMPARE(QApplication::focusWidget(),
                     planner->findChild<QLineEdit*>(QStringLiteral("principalEdit")));
    }

    // Tab from the goal goes on through the window, not back to the first entry.
    void tabFromTheGoalGoesOn()
    {
        const auto planner = NewPlanner({'.', ','});
        planner->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"),
                                QStringLiteral("1"));
        QApplication::setActiveWindow(planner.get());
        QVERIFY(QTest::qWaitForWindowActive(planner.get()));
        auto* recast = planner->findChild<QWidget*>(QStringLiteral("recastCheck"));
        auto* mode = planner->findChild<QWidget*>(QStringLiteral("goalSeekModeCombo"));
        auto* goal = planner->findChild<QLineEdit*>(QStringLiteral("goalSeekTargetEdit"));
        // From the extra's last entry into the goal, and from the goal onwards.
        recast->setFocus();
        QTRY_VERIFY(recast->hasFocus());
        QTest::keyClick(recast, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), mode);
        goal->setFocus();
        QTRY_VERIFY(goal->hasFocus());
        QTest::keyClick(goal, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != nullptr);
        QWidget* entries = planner->findChild<QWidget*>(QStringLiteral("plannerEntries"));
        // Only a jump back into the plan's entries fails. A widget of the goal seek panel is
        // accepted even if that panel lies inside the entries area.
        QVERIFY2(!entries->isAncestorOf(next) || GoalSeekOf(*planner)->isAncestorOf(next),
                 qPrintable(next->objectName()));
    }

    // The CSV is suggested beside the plan's file, named after it.
    void exportStartsInThePlansFolder()
    {
        QString suggested;
        PlannerDialogs plannerDialogs;
        // Notes the suggested name and reports that no file was chosen. The variable it refers to
        // is declared before the window and so outlives it.
        plannerDialogs.chooseCsvFile = [&suggested](QWidget*, QString& fileName, CsvDialect&) {
            suggested = fileName;
            return false;
        };
        const auto planner = NewPlanner({'.', ','}, plannerDialogs);
        planner->SetLoanEntries(QStringLiteral("100000"), QStringLiteral("6"), QStringLiteral("360"),
                                QStringLiteral("1"));
        QDir(files_.path()).mkdir(QStringLiteral("plans"));
        // A subfolder, so a suggestion that merely used the top of the temporary directory would
        // not match.
        saveFile_ = files_.filePath(QStringLiteral("plans/house.tarvello"));
        QVERIFY(DocumentOf(*planner)->SaveAs());
        QTRY_VERIFY(!planner->Working());
        planner->findChild<QAction*>(QStringLiteral("exportCsvAction"))->trigger();
        QCOMPARE(suggested, files_.filePath(QStringLiteral("plans/house.csv")));
    }

    // The question on unsaved changes: Save and Discard have Alt keys of their own.
    void saveQuestionHasAltKeys()
    {
        const std::unique_ptr<QMessageBox> box = NewSaveChangesBox(nullptr, QStringLiteral("Plan"));
        QString keys;
        for (QMessageBox::StandardButton which : {QMessageBox::Save, QMessageBox::Discard}) {
            const QString text = box->button(which)->text();
            // The character after '&' is the Alt key, so "&Discard" gives 'd'. The check that
            // follows also rejects a text that ends in '&'.
            const int amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Lower case, because Alt keys ignore case: "&S" and "&s" would clash.
            keys += text.at(amp + 1).toLower();
        }
        QVERIFY(keys.at(0) != keys.at(1));
        QCOMPARE(box->button(QMessageBox::Discard)->text(), QStringLiteral("&Discard"));
        // Escape has to mean Cancel, so that dismissing the question neither saves nor discards.
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
    }
};

QTEST_MAIN(DocumentPlannerTest)
#include "document_planner_test.moc"

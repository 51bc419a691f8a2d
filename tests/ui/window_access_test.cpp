// The main window for every user: what accessibility tools read, use without a mouse, and
// displays that stay readable (long results, dark palettes, a shrunk window).

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "controls/colors.h"
#include "engine/transactions.h"
#include "ui/tpanel.h"
#include "ui/print/report_line_view.h"
#include "ui/tv_form1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

QString AccessibleText(QObject* object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(text) : QStringLiteral("<none>");
}

QAccessible::Role AccessibleRole(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->role() : QAccessible::NoRole;
}

const QString kReport =
    QStringLiteral("Mortgage1;MortEdit1=100000;MortEdit2=6;MortEdit3=360;MortEdit4=1;CalcBtn");

} // namespace

class WindowAccessTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Each entry and the result carry their captions as names, in step with every menu
    // item that changes the captions.
    void fieldsNamedByTheirCaptions()
    {
        for (const int code : {5, 1, 13}) {
            ChooseTransaction(window(), code);
            const TransactionInfo& row = TransactionFor(code);
            const char* const entries[] = {"EntryEdit1", "EntryEdit2", "EntryEdit3",
                                           "EntryEdit4"};
            for (int i = 0; i < 4; ++i)
                QCOMPARE(AccessibleText(field(entries[i])),
                         QString::fromLatin1(row.entryLabels[i]));
            QCOMPARE(AccessibleText(field("ResultEdit")), QString::fromLatin1(row.resultLabel));
        }
        QCOMPARE(AccessibleText(field("ResultEdit")),
                 QStringLiteral("Total number of withdrawals"));

        Run(window(), QStringLiteral("Mortgage1"));
        const TransactionInfo& mortgage = TransactionFor(kMortgageCode);
        const char* const entries[] = {"MortEdit1", "MortEdit2", "MortEdit3", "MortEdit4"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(AccessibleText(field(entries[i])),
                     QString::fromLatin1(mortgage.entryLabels[i]));
    }

    // The status line reads as a status bar with its text, the description line as text;
    // the toolbar and its buttons have human names.
    void statusToolbarAndButtonsNamed()
    {
        auto* status = find<TPanel>("Panel2");
        QCOMPARE(AccessibleRole(status), QAccessible::StatusBar);
        QCOMPARE(AccessibleText(status),
                 QStringLiteral("Select financial transactions from the Main Menu"));
        Run(window(), QStringLiteral("Payment1"));
        QCOMPARE(AccessibleText(find<QLabel>("Label1")),
                 QString::fromLatin1(TransactionFor(5).description));

        QCOMPARE(AccessibleText(find<QToolBar>("ToolBar1")), QStringLiteral("Commands"));
        QCOMPARE(AccessibleText(find<ReportLineView>("Tv_Memo1")),
                 QStringLiteral("MORTGAGE - Analysis of loan repayments"));
        const QStringList names = {"Calculate", "Retry", "Cancel", "Help", "Exit"};
        const char* const buttons[] = {"CalcBtn", "RptBtn", "CancelBtn", "HelpBtn1", "ExitBtn"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(AccessibleText(find<QToolButton>(buttons[i])), names[i]);
    }

    // The placeholder captions under the welcome picture are not exposed as showing,
    // nor the result caption under the column headings.
    void coveredCaptionsHidden()
    {
        const char* const placeholders[] = {"Label2", "Label3", "Label4", "Label5"};
        for (const char* name : placeholders) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(find<QLabel>(name));
            QVERIFY2(face->state().invisible, name);
        }
        Run(window(), QStringLiteral("Payment1"));
        for (const char* name : placeholders)
            QVERIFY2(find<QLabel>(name)->isVisible(), name);
        QVERIFY(find<QLabel>("Label6")->isVisible());
        Run(window(), kReport);
        QVERIFY(!find<QLabel>("Label6")->isVisible());
        Run(window(), QStringLiteral("Payment1"));
        QVERIFY(find<QLabel>("Label6")->isVisible());
    }

    // The result field reads as its caption with the whole result as its value; a
    // refusal reads "Error!" there besides its message box.
    void resultReadable()
    {
        Run(window(), QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit2=6;EntryEdit3=12;"
                                     "EntryEdit4=12;CalcBtn"));
        auto* result = field("ResultEdit");
        QCOMPARE(AccessibleText(result), QStringLiteral("Final Value at maturity"));
        QCOMPARE(AccessibleText(result, QAccessible::Value), QStringLiteral("1,061.68"));
        Run(window(), QStringLiteral("LoanTerm1;EntryEdit1=10000;EntryEdit2=99;EntryEdit3=12;"
                                     "EntryEdit4=12;CalcBtn"));
        QCOMPARE(AccessibleText(result, QAccessible::Value), QStringLiteral("Error!"));
        QCOMPARE(boxes().size(), 1);
    }

    // Esc is Cancel on an entry screen and Close in the report view; Cancel has Alt+N.
    void escapeAndCancelKey_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc in a calculator screen") << "Payment1" << int(Qt::Key_Escape) << 0;
        QTest::newRow("Esc in the mortgage screen") << "Mortgage1" << int(Qt::Key_Escape) << 0;
        QTest::newRow("Esc in the report view") << kReport << int(Qt::Key_Escape) << 0;
        QTest::newRow("Alt+N in a calculator screen")
            << "Payment1" << int(Qt::Key_N) << int(Qt::AltModifier);
    }

    void escapeAndCancelKey()
    {
        QFETCH(QString, script);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Run(window(), script);
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : &window();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(window().transType(), 0);  // a button's key clicks it shortly after
        QCOMPARE(window().windowTitle(), QStringLiteral("Tarvello"));
        QVERIFY(find<QWidget>("Panel5")->isVisible());
        QVERIFY(!find<QWidget>("Tv_Memo1")->isVisible());
        QVERIFY(boxes().isEmpty());
    }

    // F10 opens the menu bar's first menu.
    void menuKey()
    {
        Run(window(), QStringLiteral("Payment1"));
        QTest::keyClick(field("EntryEdit1"), Qt::Key_F10);
        auto* file = find<QMenu>("File1");
        QTRY_VERIFY(file->isVisible());
        file->hide();
    }

    // After a conversion failure the focus is in the entry that holds the bad text.
    void focusOnUnconvertibleEntry_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("focus");
        QTest::newRow("real") << QStringList{"1000", "abc", "12", "12"} << "EntryEdit2";
        QTest::newRow("whole") << QStringList{"1000", "6", "12", "1.5"} << "EntryEdit4";
        QTest::newRow("first of two") << QStringList{"x", "6", "y", "12"} << "EntryEdit1";
        QTest::newRow("beyond the range") << QStringList{"1000", "6", "12", "1e400"}
                                          << "EntryEdit4";
    }

    void focusOnUnconvertibleEntry()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, focus);
        Run(window(), QStringLiteral("FinalValue1"));
        const char* const names[] = {"EntryEdit1", "EntryEdit2", "EntryEdit3", "EntryEdit4"};
        for (int i = 0; i < 4; ++i)
            field(names[i])->setText(entries[i]);
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(FocusName(), focus);
    }

    // A result wider than the field is shown whole: the field grows to the left up to its
    // caption, then its type shrinks to a readable minimum; beyond that the start shows.
    // The full text is the tooltip and the accessible value. A short result brings the
    // field back as designed.
    void longResultShownWhole_data()
    {
        QTest::addColumn<QString>("principal");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fourteen digits") << "1e12" << 21 << true;
        QTest::newRow("twenty digits") << "1e18" << 29 << true;
        QTest::newRow("sixty-two digits") << "1e60" << 85 << false;
    }

    void longResultShownWhole()
    {
        QFETCH(QString, principal);
        QFETCH(int, length);
        QFETCH(bool, whole);
        auto* edit = field("ResultEdit");
        const QRect designed = edit->geometry();
        const int designedSize = edit->font().pixelSize();
        Run(window(), QStringLiteral("FinalValue1;EntryEdit1=%1;EntryEdit2=10;EntryEdit3=12;"
                                     "EntryEdit4=360;CalcBtn").arg(principal));
        QVERIFY2(edit->text().startsWith(QStringLiteral("19,837,399,3")),
                 qPrintable(edit->text()));
        QCOMPARE(edit->text().size(), length);
        QCOMPARE(edit->toolTip(), edit->text());
        QCOMPARE(AccessibleText(edit, QAccessible::Value), edit->text());
        QCOMPARE(edit->geometry().right(), designed.right());
        QVERIFY(edit->geometry().left() > find<QLabel>("Label6")->geometry().right());
        QVERIFY(edit->font().pixelSize() >= 9);
        const int room = edit->contentsRect().width()
            - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 4;
        const int advance = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        if (whole) {
            QVERIFY2(advance <= room, qPrintable(QStringLiteral("%1 > %2").arg(advance).arg(room)));
        } else {
            QCOMPARE(edit->cursorPosition(), 0);  // the leading digits show
        }
        // Cut, the result ends in an ellipsis inside the field's right edge.
        auto* ellipsis = edit->findChild<QLabel*>(QStringLiteral("ResultEllipsis"));
        QVERIFY(ellipsis);
        QCOMPARE(ellipsis->isVisible(), !whole);
        QCOMPARE(ellipsis->text(), QStringLiteral("\u2026"));
        QVERIFY(edit->rect().contains(ellipsis->geometry()));
        QVERIFY(ellipsis->geometry().right() >= edit->rect().right() - 4);

        Run(window(), QStringLiteral("EntryEdit1=1000;CalcBtn"));
        QVERIFY(!ellipsis->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("19,837.40"));
        QCOMPARE(edit->geometry(), designed);
        QCOMPARE(edit->font().pixelSize(), designedSize);
    }

    // An entry changed after a result dims it and says "out of date" to screen readers,
    // keeping its value, until the next Calculate (even one with the same result);
    // Retry empties it, mark and all.
    void resultOutOfDateAfterAnEntryChanges()
    {
        Run(window(), QStringLiteral("FinalValue1;EntryEdit1=1000;EntryEdit2=6;EntryEdit3=12;"
                                     "EntryEdit4=12;CalcBtn"));
        auto* result = field("ResultEdit");
        const QColor fresh = result->palette().color(QPalette::Text);
        QVERIFY(!AccessibleText(result, QAccessible::Description).contains(QStringLiteral("out of date")));

        auto* entry = field("EntryEdit2");
        entry->setFocus();
        entry->setCursorPosition(1);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(AccessibleText(result, QAccessible::Description), QStringLiteral("out of date"));
        QCOMPARE(AccessibleText(result, QAccessible::Value), QStringLiteral("1,061.68"));
        QVERIFY(result->palette().color(QPalette::Text).alpha() < fresh.alpha() * 2 / 3);
        QVERIFY(result->toolTip().contains(QStringLiteral("out of date")));

        QTest::keyClicks(entry, QStringLiteral("6"));
        Run(window(), QStringLiteral("CalcBtn"));
        QCOMPARE(result->text(), QStringLiteral("1,061.68"));
        QVERIFY(!AccessibleText(result, QAccessible::Description).contains(QStringLiteral("out of date")));
        QCOMPARE(result->palette().color(QPalette::Text), fresh);
        QCOMPARE(result->toolTip(), result->text());

        Run(window(), QStringLiteral("EntryEdit3=24;RptBtn"));
        QCOMPARE(result->text(), QString());
        QVERIFY(!AccessibleText(result, QAccessible::Description).contains(QStringLiteral("out of date")));
        QCOMPARE(result->palette().color(QPalette::Text), fresh);
    }

    // The report view reads as a list named by its title, each report line an item.
    void reportLinesReadAsListItems()
    {
        Run(window(), QStringLiteral("Mortgage1"));
        EnterMortgage(window(), "1000", "12", "12", "1");
        Run(window(), QStringLiteral("CalcBtn"));
        auto* view = find<ReportLineView>("Tv_Memo1");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name),
                 QStringLiteral("MORTGAGE - Analysis of loan repayments"));
        QVERIFY(list->childCount() >= view->LineCount());
        QAccessibleInterface* first = nullptr;
        for (int i = 0; i < list->childCount() && !first; ++i) {
            QAccessibleInterface* child = list->child(i);
            if (child && child->role() == QAccessible::ListItem)
                first = child;
        }
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name),
                 QStringLiteral("             MORTGAGE - Analysis of loan repayments"));
    }

    // Shrunk, the window keeps its designed client area.
    void minimumSize()
    {
        window().resize(100, 80);
        QCoreApplication::sendPostedEvents();
        QVERIFY(window().centralWidget()->width() >= 476);
        QVERIFY(window().centralWidget()->height() >= 278);
    }

    // The blue result caption becomes the palette's link colour on a dark desktop.
    void captionsFollowDarkPalettes()
    {
        const QPalette original = QApplication::palette();
        Run(window(), QStringLiteral("Payment1"));
        auto* caption = find<QLabel>("Label6");
        QCOMPARE(caption->palette().color(QPalette::WindowText), ToQColor(clBlue));

        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Link, QColor(120, 170, 255));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(120, 170, 255));
        QCOMPARE(find<QLabel>("Label14")->palette().color(QPalette::WindowText),
                 QColor(230, 230, 230));

        QApplication::setPalette(original);
        QCoreApplication::processEvents();
        QCOMPARE(caption->palette().color(QPalette::WindowText), ToQColor(clBlue));
    }
};

QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"

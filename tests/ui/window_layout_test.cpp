// The main window after start: its controls, their places and states, the menu and the
// toolbar, help contexts, the tab order, F1, FormActivate and Exit.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "ui/timage.h"
#include "ui/tpanel.h"
#include "ui/print/report_line_view.h"
#include "ui/tv_form1.h"
#include "engine/transactions.h"
#include "ui/help/context_help.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

using namespace tarvello;
using namespace tarvello::ui;

namespace {

QRect GeometryIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

class WindowLayoutTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Where docking puts the panels, the picture and the toolbar, in pixels of the client
    // area (476 x 278) or of their panel: the strips take their heights, the work area the
    // rest, and a child that fills a panel stays inside its border and bevels.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("relativeTo");
        QTest::addColumn<QRect>("rect");

        QTest::newRow("client area") << "ClientArea" << "ClientArea" << QRect(0, 0, 476, 278);
        QTest::newRow("title strip") << "Panel3" << "ClientArea" << QRect(0, 0, 476, 45);
        QTest::newRow("status strip") << "Panel2" << "ClientArea" << QRect(0, 244, 476, 34);
        QTest::newRow("work area") << "Panel1" << "ClientArea" << QRect(0, 45, 476, 199);
        QTest::newRow("toolbar holder") << "Panel4" << "Panel1" << QRect(0, 146, 476, 53);
        QTest::newRow("toolbar") << "ToolBar1" << "Panel4" << QRect(2, 2, 472, 47);
        QTest::newRow("welcome panel") << "Panel5" << "Panel1" << QRect(0, 0, 476, 146);
        QTest::newRow("welcome picture") << "Image1" << "Panel5" << QRect(2, 2, 472, 142);
        QTest::newRow("mortgage panel") << "Panel7" << "Panel5" << QRect(2, 2, 472, 142);
        QTest::newRow("headings") << "Panel6" << "Panel3" << QRect(2, 2, 472, 41);
        // Inside the status strip's two-pixel sunken border.
        QTest::newRow("Close") << "ClearBtn2" << "Panel2" << QRect(406, 6, 61, 22);
        QTest::newRow("Print") << "PrintBtn" << "Panel2" << QRect(338, 6, 61, 22);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, relativeTo);
        QFETCH(QRect, rect);
        auto* widget = window().findChild<QWidget*>(name);
        const auto* ancestor = window().findChild<QWidget*>(relativeTo);
        QVERIFY(widget != nullptr && ancestor != nullptr);
        // Hidden panels are laid out when they are shown.
        widget->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(GeometryIn(widget, ancestor), rect);
    }

    // In every screen, each control that shows lies inside its parent, each caption shows
    // its whole text, and no entry caption runs into its field.
    void nothingClipped_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("welcome") << QString();
        for (const TransactionInfo& row : TransactionTable) {
            QTest::newRow(row.windowCaption) << QStringLiteral("Choose:%1").arg(row.code);
        }
        QTest::newRow("report view") << QStringLiteral(
            "Mortgage1;MortEdit1=100000;MortEdit2=6;MortEdit3=360;MortEdit4=1;CalcBtn");
    }

    void nothingClipped()
    {
        QFETCH(QString, script);
        if (script.startsWith(QStringLiteral("Choose:")))
            ChooseTransaction(window(), script.mid(7).toInt());
        else
            Run(window(), script);
        QVERIFY2(boxes().isEmpty(), qPrintable(boxes().join('|')));

        const auto children = window().centralWidget()->findChildren<QWidget*>();
        for (const QWidget* child : children) {
            if (!child->isVisible() || child->isWindow())
                continue;
            const QWidget* parent = child->parentWidget();
            QVERIFY2(parent->rect().contains(child->geometry()),
                     qPrintable(child->objectName()));
            if (const auto* label = qobject_cast<const QLabel*>(child)) {
                if (!label->wordWrap()) {
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(label->objectName() + ": " + label->text()));
                }
            }
        }
        const std::pair<const char*, const char*> captions[] = {
            {"Label2", "EntryEdit1"}, {"Label3", "EntryEdit2"}, {"Label4", "EntryEdit3"},
            {"Label5", "EntryEdit4"}, {"Label6", "ResultEdit"}, {"Label14", "MortEdit1"},
            {"Label15", "MortEdit2"}, {"Label16", "MortEdit3"}, {"Label17", "MortEdit4"}};
        for (const auto& [caption, entry] : captions) {
            const auto* label = find<QLabel>(QString::fromLatin1(caption));
            const auto* edit = field(QString::fromLatin1(entry));
            if (label->isVisible() && edit->isVisible()) {
                QVERIFY2(label->geometry().right() < edit->geometry().left(),
                         qPrintable(label->text()));
            }
        }
    }

    // In the report view each column heading stands over its pair of report columns.
    void headingsOverTheirColumns()
    {
        Run(window(), QStringLiteral(
            "Mortgage1;MortEdit1=100000;MortEdit2=6;MortEdit3=360;MortEdit4=1;CalcBtn"));
        const auto* memo = find<ReportLineView>(QStringLiteral("Tv_Memo1"));
        const QModelIndex row = memo->model()->index(10, 0);
        const QString text = row.data().toString();
        QVERIFY(text.startsWith(QStringLiteral("    1  ")));
        // Where a character of the row starts, in the window.
        const int textLeft = memo->visualRect(row).left()
            + memo->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, memo) + 1;
        const QFontMetrics metrics(memo->font());
        const auto at = [&](int n) {
            return memo->viewport()
                ->mapTo(&window(), QPoint(textLeft + metrics.horizontalAdvance(text.left(n)), 0))
                .x();
        };
        // The columns end at 20, 42 and 64 characters.
        const int ends[] = {0, 20, 42, 64};
        const char* const headings[] = {"Label10", "Label11", "Label12"};
        for (int i = 0; i < 3; ++i) {
            const int left = at(ends[i]);
            const int right = at(ends[i + 1]);
            const auto* heading = find<QLabel>(QString::fromLatin1(headings[i]));
            const int centre = heading->mapTo(&window(), heading->rect().center()).x();
            QVERIFY2(left < centre && centre < right,
                     qPrintable(QStringLiteral("%1: %2 not in %3..%4")
                                    .arg(heading->objectName()).arg(centre).arg(left).arg(right)));
        }
    }

    // The welcome screen after start: which controls show, which are enabled, no entry
    // with the focus, the placeholders never seen.
    void afterStart()
    {
        QCOMPARE(window().windowTitle(), QStringLiteral("Tarvello"));
        QCOMPARE(find<TPanel>("Panel2")->Caption(),
                 QStringLiteral("Select financial transactions from the Main Menu"));
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 find<TPanel>("Panel1"), find<TPanel>("Panel2"), find<TPanel>("Panel3"),
                 find<TPanel>("Panel4"), find<TPanel>("Panel5"), find<TImage>("Image1"),
                 find<QToolBar>("ToolBar1"), find<QToolButton>("CalcBtn"),
                 find<QToolButton>("RptBtn"), find<QToolButton>("CancelBtn"),
                 find<QToolButton>("HelpBtn1"), find<QToolButton>("ExitBtn"),
                 find<QLabel>("Label6")})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 find<TPanel>("Panel6"), find<TPanel>("Panel7"), find<ReportLineView>("Tv_Memo1"),
                 find<QLabel>("Label1"), find<QPushButton>("ClearBtn2"),
                 find<QPushButton>("PrintBtn"), field("EntryEdit1"), field("EntryEdit2"),
                 field("EntryEdit3"), field("EntryEdit4"), field("ResultEdit"), field("MortEdit1")})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!find<QToolButton>("CalcBtn")->isEnabled());
        QVERIFY(!find<QToolButton>("RptBtn")->isEnabled());
        QVERIFY(!find<QToolButton>("CancelBtn")->isEnabled());
        QVERIFY(find<QToolButton>("HelpBtn1")->isEnabled());
        QVERIFY(find<QToolButton>("ExitBtn")->isEnabled());
        QVERIFY(!find<QAction>("Print1")->isEnabled());
        QVERIFY(!find<QAction>("PrintSetup1")->isEnabled());
        QVERIFY(window().clearMortgageEntries());
        QCOMPARE(window().transType(), 0);
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));

        // The placeholder captions lie under the welcome panel.
        const QPoint label2 = find<QLabel>("Label2")->mapTo(find<TPanel>("Panel1"), QPoint(0, 0));
        QVERIFY(find<TPanel>("Panel5")->geometry().contains(
            QRect(label2, find<QLabel>("Label2")->size())));
    }

    // The nine fields: right-aligned, filtered, the result field lime on black.
    void entryFields()
    {
        for (TKvAlignEdit* field :
             {field("EntryEdit1"), field("EntryEdit2"), field("EntryEdit3"), field("EntryEdit4"),
              field("ResultEdit"), field("MortEdit1"), field("MortEdit2"), field("MortEdit3"),
              field("MortEdit4")}) {
            QCOMPARE(field->Alignment(), taRightJustify);
            QVERIFY(field->RealValueOnly());
            QVERIFY(field->font().bold());
        }
        QCOMPARE(field("EntryEdit1")->font().pixelSize(), 12);
        QCOMPARE(field("ResultEdit")->font().pixelSize(), 13);
        QCOMPARE(field("ResultEdit")->ColorNormal(), clBlack);
        QCOMPARE(field("ResultEdit")->ColorFocused(), clBlack);
        QCOMPARE(field("ResultEdit")->palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(field("EntryEdit1")->ColorNormal(), clWindow);
        QCOMPARE(field("EntryEdit1")->ColorFocused(), clInfoBk);
        QVERIFY(find<ReportLineView>("Tv_Memo1")->font().fixedPitch());
        QVERIFY(QFontInfo(find<ReportLineView>("Tv_Memo1")->font()).fixedPitch());
    }

    // Menu captions with their accelerators, enabled states and help contexts.
    void menu_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("helpContext");

        const struct {
            const char* name;
            const char* caption;
            int context;
        } items[] = {
            {"File1", "&File", 0},
            {"Print1", "&Print", 0},
            {"PrintSetup1", "Print &Setup ", 0},
            {"Exit1", "E&xit", 0},
            {"Investment1", "&Investment", 0},
            {"FinalValue1", "&Final Value", 11},
            {"InitialPrincipal1", "Initial &Principal", 12},
            {"InterestRate1", "&Interest Rate", 13},
            {"Investmentterm1", "Investment &term", 14},
            {"Loans1", "&Loans", 0},
            {"Payment1", "Pay&ment", 21},
            {"Principal1", "&Principal", 22},
            {"LoanTerm1", "Loan &Term", 23},
            {"InterestRate2", "&Interest Rate", 24},
            {"Annuity1", "Annuity", 0},
            {"AnnuitywithDeposit1", "Annuity with Deposit", 0},
            {"FinalValue2", "   &Final Value", 31},
            {"RegularDeposit1", "   Regular &Deposit", 32},
            {"AnnuityTerm1", "   Annuity &Term", 33},
            {"InterestRate3", "   &Interest Rate", 34},
            {"AnnuitywithWithdrawals1", "Annuity with Withdrawals", 0},
            {"Principal2", "   &Principal", 41},
            {"WithdrawalAmount1", "   &Withdrawal Amount", 42},
            {"NumberofWithdrawals1", "   &Number of Withdrawals", 43},
            {"InterestRate4", "   Interest &Rate", 44},
            {"Mortgage2", "&Mortgage", 0},
            {"Mortgage1", "&Mortgage", 51},
            {"LoanPlanner1", "&Loan Planner...", 52},
            {"Help1", "&Help", 0},
            {"Contents1", "&Contents", 0},
            {"About1", "&About", 0},
        };
        for (const auto& item : items)
            QTest::newRow(item.name) << item.name << item.caption << item.context;
    }

    void menu()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, helpContext);
        const auto* action = window().findChild<QAction*>(name);
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->property(kHelpContextProperty).toInt(), helpContext);
    }

    // Every transaction of the table has one menu item, with the row's caption and help
    // context, that chooses it; F1 on the item and the Help button in its screen ask for
    // that context.
    void transactionItems()
    {
        for (const TransactionInfo& row : TransactionTable) {
            const QString label = QString::fromLatin1(row.windowCaption);
            QAction* item = TransactionItem(window(), row.code);
            QVERIFY2(item != nullptr, qPrintable(label));
            QCOMPARE(HelpContextForF1(nullptr, item), std::optional<quint32>(row.helpContext));
            ChooseTransaction(window(), row.code);
            QCOMPARE(window().transType(), row.code);
            QCOMPARE(window().windowTitle(), label);
            helpRequests().clear();
            Run(window(), QStringLiteral("HelpBtn1"));
            QCOMPARE(helpRequests(),
                     QStringList{QStringLiteral("context %1").arg(row.helpContext)});
        }
    }

    // The order of the menus and of their items.
    void menuOrder()
    {
        QStringList bar;
        for (const QAction* action : window().menuBar()->actions())
            bar << action->objectName();
        QCOMPARE(bar, (QStringList{"File1", "Investment1", "Loans1", "Annuity1", "Mortgage2",
                                   "Help1"}));
        QStringList mortgage;
        for (const QAction* action : find<QMenu>("Mortgage2")->actions())
            mortgage << action->objectName();
        QCOMPARE(mortgage, (QStringList{"Mortgage1", "LoanPlanner1"}));
        QStringList annuity;
        for (const QAction* action : find<QMenu>("Annuity1")->actions())
            annuity << action->objectName();
        QCOMPARE(annuity,
                 (QStringList{"AnnuitywithDeposit1", "FinalValue2", "RegularDeposit1",
                              "AnnuityTerm1", "InterestRate3", "N2", "AnnuitywithWithdrawals1",
                              "Principal2", "WithdrawalAmount1", "NumberofWithdrawals1",
                              "InterestRate4"}));
        QStringList loans;
        for (const QAction* action : find<QMenu>("Loans1")->actions())
            loans << action->objectName();
        QCOMPARE(loans, (QStringList{"Payment1", "Principal1", "LoanTerm1", "InterestRate2"}));
        QVERIFY(find<QAction>("N1")->isSeparator());
        // Within a menu the transactions follow their help contexts.
        for (const char* name : {"Investment1", "Loans1", "Annuity1"}) {
            int previous = 0;
            for (const QAction* action : find<QMenu>(QString::fromLatin1(name))->actions()) {
                const int context = action->property(kHelpContextProperty).toInt();
                if (context != 0) {
                    QVERIFY2(context > previous, qPrintable(action->objectName()));
                    previous = context;
                }
            }
        }
        QCOMPARE(find<TPanel>("Panel1")->property(kHelpContextProperty).toInt(), 1);
    }

    void toolButtons()
    {
        QCOMPARE(find<QToolButton>("CalcBtn")->text(), QStringLiteral("   &Calculate   "));
        QCOMPARE(find<QToolButton>("RptBtn")->text(), QStringLiteral("&Retry"));
        QCOMPARE(find<QToolButton>("CancelBtn")->text(), QStringLiteral("Ca&ncel"));
        QCOMPARE(find<QToolButton>("HelpBtn1")->text(), QStringLiteral("Help"));
        QCOMPARE(find<QToolButton>("ExitBtn")->text(), QStringLiteral("E&xit"));
        QCOMPARE(find<QPushButton>("ClearBtn2")->text(), QStringLiteral("&Close"));
        QCOMPARE(find<QPushButton>("PrintBtn")->text(), QStringLiteral("&Print"));
        // Left to right from an indent of two pixels, standard buttons 94 x 47.
        int left = 2;
        for (const QToolButton* button :
             {find<QToolButton>("CalcBtn"), find<QToolButton>("RptBtn"),
              find<QToolButton>("CancelBtn"), find<QToolButton>("HelpBtn1"),
              find<QToolButton>("ExitBtn")}) {
            QCOMPARE(button->pos(), QPoint(left, 0));
            QCOMPARE(button->height(), 47);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->icon().isNull());
            left += button->width();
        }
        QCOMPARE(find<QToolButton>("RptBtn")->width(), 94);
        QVERIFY(find<QToolButton>("CalcBtn")->width() >= 94);
    }

    // A desktop whose tool buttons have a larger font of their own (some themes set one)
    // still shows all five buttons: they keep the toolbar's font.
    void desktopToolButtonFontLeavesEveryButtonInSight()
    {
        const QFont desktopDefault = QApplication::font("QToolButton");
        QFont large = desktopDefault;
        large.setPixelSize(24);
        QApplication::setFont(large, "QToolButton");
        const bool reopened = reopenWindow('.', ',');
        QApplication::setFont(desktopDefault, "QToolButton");
        QVERIFY(reopened);
        const QFont barFont = find<QToolBar>("ToolBar1")->font();
        for (const char* name : {"CalcBtn", "RptBtn", "CancelBtn", "HelpBtn1", "ExitBtn"}) {
            const QToolButton* button = find<QToolButton>(QString::fromLatin1(name));
            QCOMPARE(button->font(), barFont);
            QVERIFY2(button->isVisible(), name);
        }
    }

    // Alt+H opens the Help menu; the Help tool button has no key of its own (F1).
    void helpMenuByAccelerator()
    {
        Run(window(), QStringLiteral("FinalValue1"));
        QTest::keyClick(field("EntryEdit1"), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(find<QMenu>("Help1")->isVisible());
        find<QMenu>("Help1")->hide();
        QVERIFY(helpRequests().isEmpty());
    }

    // Tab runs through the four entries of a calculator screen and wraps; it never
    // stops in the result field or on the toolbar. Likewise in the mortgage screen.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("calculator")
            << "Payment1"
            << QStringList{"EntryEdit2", "EntryEdit3", "EntryEdit4", "EntryEdit1", "EntryEdit2"};
        QTest::newRow("mortgage")
            << "Mortgage1"
            << QStringList{"MortEdit2", "MortEdit3", "MortEdit4", "MortEdit1", "MortEdit2"};
    }

    void tabOrder()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, order);
        Run(window(), item);
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, order);
    }

    // Tab into a field selects its text; a click into the result field puts the caret
    // there without making it a tab stop.
    void tabSelectsAndResultTakesClicks()
    {
        Run(window(), QStringLiteral("FinalValue1;EntryEdit2=123"));
        QTest::keyClick(field("EntryEdit1"), Qt::Key_Tab);
        QCOMPARE(field("EntryEdit2")->selectedText(), QStringLiteral("123"));
        QTest::mouseClick(field("ResultEdit"), Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("ResultEdit"));
    }

    // F1 asks for the context of the highlighted menu item, or of the focused control's
    // nearest parent with one; nothing when there is none.
    void helpKey()
    {
        Run(window(), QStringLiteral("FinalValue1"));
        QTest::keyClick(field("EntryEdit1"), Qt::Key_F1);
        QCOMPARE(helpRequests(), QStringList{"context 1"});

        field("ResultEdit")->setFocus();
        QTest::keyClick(field("ResultEdit"), Qt::Key_F1);
        QCOMPARE(helpRequests(), QStringList{"context 1"});

        find<QMenu>("Loans1")->popup(window().mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(find<QMenu>("Loans1")));
        find<QMenu>("Loans1")->setActiveAction(find<QAction>("LoanTerm1"));
        QTest::keyClick(find<QMenu>("Loans1"), Qt::Key_F1);
        find<QMenu>("Loans1")->hide();
        QCOMPARE(helpRequests(), (QStringList{"context 1", "context 23"}));
    }

    // The status text is set at the first activation only.
    void activatesOnce()
    {
        Run(window(), QStringLiteral("Payment1"));
        QCOMPARE(find<TPanel>("Panel2")->Caption(), QString());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QCOMPARE(find<TPanel>("Panel2")->Caption(), QString());
    }

    // Exit and the frame's close button close the window without asking.
    void exit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu") << "Exit1";
        QTest::newRow("tool button") << "ExitBtn";
        QTest::newRow("close button") << "";
    }

    void exit()
    {
        QFETCH(QString, command);
        if (command.isEmpty())
            QVERIFY(window().close());
        else
            Run(window(), command);
        QVERIFY(!window().isVisible());
        QVERIFY(boxes().isEmpty());
    }

};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

// The main window after start: its controls, their places and states, the menu and the
// toolbar, help contexts, the tab order, F1, FormActivate and Exit.

#include "window_test_support.h"

#include "controls/KvAlignEdit.h"
#include "ui/timage.h"
#include "ui/tpanel.h"
#include "ui/tv_form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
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

class WindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        boxes_ = std::make_unique<RecordingMessageBoxes>();
        help_ = std::make_unique<RecordingHelp>();
        window_ = ShowMainWindow();
    }
    void cleanup()
    {
        window_.reset();
        help_.reset();
        boxes_.reset();
    }

    // Where the panels, the picture, the toolbar and the fields lie, in pixels of the
    // client area (476 x 278) or of their panel.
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
        QTest::newRow("first entry") << "EntryEdit1" << "Panel1" << QRect(308, 20, 121, 23);
        QTest::newRow("fourth entry") << "EntryEdit4" << "Panel1" << QRect(308, 104, 121, 23);
        QTest::newRow("result") << "ResultEdit" << "Panel3" << QRect(308, 8, 121, 29);
        QTest::newRow("first mortgage entry")
            << "MortEdit1" << "Panel7" << QRect(272, 16, 97, 23);
        QTest::newRow("fourth mortgage entry")
            << "MortEdit4" << "Panel7" << QRect(272, 100, 97, 23);
        // Inside the status strip's two-pixel sunken border.
        QTest::newRow("Close") << "ClearBtn2" << "Panel2" << QRect(406, 6, 61, 22);
        QTest::newRow("Print") << "PrintBtn" << "Panel2" << QRect(338, 6, 61, 22);
        QTest::newRow("a heading") << "Label11" << "Panel6" << QRect(160, 4, 135, 33);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, relativeTo);
        QFETCH(QRect, rect);
        auto* widget = window_->findChild<QWidget*>(name);
        const auto* ancestor = window_->findChild<QWidget*>(relativeTo);
        QVERIFY(widget != nullptr && ancestor != nullptr);
        // Hidden panels are laid out when they are shown.
        widget->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(GeometryIn(widget, ancestor), rect);
    }

    // The welcome screen after start: which controls show, which are enabled, no entry
    // with the focus, the placeholders never seen.
    void afterStart()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tarvello"));
        QCOMPARE(window_->Panel2->Caption(),
                 QStringLiteral("Select financial transactions from the Main Menu"));
        for (QWidget* shown : std::initializer_list<QWidget*>{
                 window_->Panel1, window_->Panel2, window_->Panel3, window_->Panel4,
                 window_->Panel5, window_->Image1, window_->ToolBar1, window_->CalcBtn,
                 window_->RptBtn, window_->CancelBtn, window_->HelpBtn1, window_->ExitBtn,
                 window_->Label6})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 window_->Panel6, window_->Panel7, window_->Tv_Memo1, window_->Label1,
                 window_->ClearBtn2, window_->PrintBtn, window_->EntryEdit1,
                 window_->EntryEdit2, window_->EntryEdit3, window_->EntryEdit4,
                 window_->ResultEdit, window_->MortEdit1})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!window_->CalcBtn->isEnabled());
        QVERIFY(!window_->RptBtn->isEnabled());
        QVERIFY(!window_->CancelBtn->isEnabled());
        QVERIFY(window_->HelpBtn1->isEnabled());
        QVERIFY(window_->ExitBtn->isEnabled());
        QVERIFY(!window_->Print1->isEnabled());
        QVERIFY(!window_->PrintSetup1->isEnabled());
        QVERIFY(window_->clearMortgageEntries());
        QCOMPARE(window_->transType(), 0);
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));

        // The placeholder captions lie under the welcome panel.
        const QPoint label2 = window_->Label2->mapTo(window_->Panel1, QPoint(0, 0));
        QVERIFY(window_->Panel5->geometry().contains(QRect(label2, window_->Label2->size())));
    }

    // The nine fields: right-aligned, filtered, the result field lime on black.
    void entryFields()
    {
        for (TKvAlignEdit* field :
             {window_->EntryEdit1, window_->EntryEdit2, window_->EntryEdit3, window_->EntryEdit4,
              window_->ResultEdit, window_->MortEdit1, window_->MortEdit2, window_->MortEdit3,
              window_->MortEdit4}) {
            QCOMPARE(field->Alignment(), taRightJustify);
            QVERIFY(field->RealValueOnly());
            QVERIFY(field->font().bold());
        }
        QCOMPARE(window_->EntryEdit1->font().pixelSize(), 12);
        QCOMPARE(window_->ResultEdit->font().pixelSize(), 13);
        QCOMPARE(window_->ResultEdit->ColorNormal(), clBlack);
        QCOMPARE(window_->ResultEdit->ColorFocused(), clBlack);
        QCOMPARE(window_->ResultEdit->palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(window_->EntryEdit1->ColorNormal(), clWindow);
        QCOMPARE(window_->EntryEdit1->ColorFocused(), clInfoBk);
        QVERIFY(window_->Tv_Memo1->font().fixedPitch());
        QVERIFY(QFontInfo(window_->Tv_Memo1->font()).fixedPitch());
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
            {"Annuity1", "Annuity", 0},
            {"AnnuitywithDeposit1", "Annuity with Deposit", 0},
            {"FinalValue2", "   &Final Value", 31},
            {"RegularDeposit1", "   Regular &Deposit", 32},
            {"AnnuityTerm1", "   Annuity &Term", 33},
            {"AnnuitywithWithdrawals1", "Annuity with Withdrawals", 0},
            {"Principal2", "   &Principal", 41},
            {"WithdrawalAmount1", "   &Withdrawal Amount", 42},
            {"NumberofWithdrawals1", "   &Number of Withdrawals", 43},
            {"Mortgage1", "&Mortgage", 51},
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
        const auto* action = window_->findChild<QAction*>(name);
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->property("helpContext").toInt(), helpContext);
    }

    // The order of the menus and of their items.
    void menuOrder()
    {
        QStringList bar;
        for (const QAction* action : window_->menuBar()->actions())
            bar << action->objectName();
        QCOMPARE(bar, (QStringList{"File1", "Investment1", "Loans1", "Annuity1", "Mortgage1",
                                   "Help1"}));
        QStringList annuity;
        for (const QAction* action : window_->Annuity1->actions())
            annuity << action->objectName();
        QCOMPARE(annuity,
                 (QStringList{"AnnuitywithDeposit1", "FinalValue2", "RegularDeposit1",
                              "AnnuityTerm1", "N2", "AnnuitywithWithdrawals1", "Principal2",
                              "WithdrawalAmount1", "NumberofWithdrawals1"}));
        QVERIFY(window_->N1->isSeparator());
        QCOMPARE(window_->Panel1->property("helpContext").toInt(), 1);
    }

    void toolButtons()
    {
        QCOMPARE(window_->CalcBtn->text(), QStringLiteral("   &Calculate   "));
        QCOMPARE(window_->RptBtn->text(), QStringLiteral("&Retry"));
        QCOMPARE(window_->CancelBtn->text(), QStringLiteral("Cancel"));
        QCOMPARE(window_->HelpBtn1->text(), QStringLiteral("&Help"));
        QCOMPARE(window_->ExitBtn->text(), QStringLiteral("E&xit"));
        QCOMPARE(window_->ClearBtn2->text(), QStringLiteral("&Close"));
        QCOMPARE(window_->PrintBtn->text(), QStringLiteral("&Print"));
        // Left to right from an indent of two pixels, standard buttons 94 x 47.
        int left = 2;
        for (const QToolButton* button : {window_->CalcBtn, window_->RptBtn, window_->CancelBtn,
                                          window_->HelpBtn1, window_->ExitBtn}) {
            QCOMPARE(button->pos(), QPoint(left, 0));
            QCOMPARE(button->height(), 47);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->icon().isNull());
            left += button->width();
        }
        QCOMPARE(window_->RptBtn->width(), 94);
        QVERIFY(window_->CalcBtn->width() >= 94);
    }

    // Alt+H opens the Help menu although the Help tool button shows "&Help" as well.
    void helpMenuByAccelerator()
    {
        Run(*window_, QStringLiteral("FinalValue1"));
        QTest::keyClick(window_->EntryEdit1, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(window_->Help1->isVisible());
        window_->Help1->hide();
        QVERIFY(help_->requests.isEmpty());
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
        Run(*window_, item);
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
        Run(*window_, QStringLiteral("FinalValue1;EntryEdit2=123"));
        QTest::keyClick(window_->EntryEdit1, Qt::Key_Tab);
        QCOMPARE(window_->EntryEdit2->selectedText(), QStringLiteral("123"));
        QTest::mouseClick(window_->ResultEdit, Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("ResultEdit"));
    }

    // F1 asks for the context of the highlighted menu item, or of the focused control's
    // nearest parent with one; nothing when there is none.
    void helpKey()
    {
        Run(*window_, QStringLiteral("FinalValue1"));
        QTest::keyClick(window_->EntryEdit1, Qt::Key_F1);
        QCOMPARE(help_->requests, QStringList{"context 1"});

        window_->ResultEdit->setFocus();
        QTest::keyClick(window_->ResultEdit, Qt::Key_F1);
        QCOMPARE(help_->requests, QStringList{"context 1"});

        window_->Loans1->popup(window_->mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(window_->Loans1));
        window_->Loans1->setActiveAction(window_->LoanTerm1);
        QTest::keyClick(window_->Loans1, Qt::Key_F1);
        window_->Loans1->hide();
        QCOMPARE(help_->requests, (QStringList{"context 1", "context 23"}));
    }

    // The status text is set at the first activation only.
    void activatesOnce()
    {
        Run(*window_, QStringLiteral("Payment1"));
        QCOMPARE(window_->Panel2->Caption(), QString());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(window_->Panel2->Caption(), QString());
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
            QVERIFY(window_->close());
        else
            Run(*window_, command);
        QVERIFY(!window_->isVisible());
        QVERIFY(boxes_->shown.isEmpty());
    }

private:
    std::unique_ptr<RecordingMessageBoxes> boxes_;
    std::unique_ptr<RecordingHelp> help_;
    std::unique_ptr<TTv_Form1> window_;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

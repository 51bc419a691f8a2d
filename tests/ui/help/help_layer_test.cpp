// The help layer's requests, and the context that F1 asks for.

#include "ui/help/context_help.h"
#include "ui/help/help_layer.h"
#include "ui/help/help_viewer.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <tuple>
#include <vector>

using namespace tarvello::ui;

namespace {

// Holds one recorded call to the handler. The equality operator lets two vectors of requests be
// compared as a whole, so order and count matter as well as the values.
struct Request {
    unsigned command;
    quint32 data;
    QString helpFile;
    bool operator==(const Request& other) const
    {
        return std::tie(command, data, helpFile)
            == std::tie(other.command, other.data, other.helpFile);
    }
};

// Takes a QObject because the tests put contexts on both widgets and menu actions.
void SetContext(QObject* object, int context)
{
    SetHelpContext(object, context);
}

} // namespace

// Qt Test runs the private slots in declaration order on one object. The slots that use the layer
// get it from instance(), so each sets the help file it needs instead of relying on what an
// earlier slot left.
class HelpLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsCarryTheCurrentHelpFile()
    {
        std::vector<Request> recorded;
        HelpLayer& layer = HelpLayer::instance();
        // The lambda captures the local vector by reference, so it must not stay installed after
        // this slot returns; the empty handler set below removes it.
        layer.setRequestHandler([&](unsigned command, quint32 data, const QString& file) {
            recorded.push_back({command, data, file});
        });
        layer.setHelpFile(QStringLiteral("TARVELLO.HLP"));
        layer.request(HELP_CONTEXT, 23);
        layer.request(HELP_FINDER, 0);
        // Changing the file between requests shows that each request takes the name current at
        // that moment: the first two carry TARVELLO.HLP, the third OTHER.HLP.
        layer.setHelpFile(QStringLiteral("OTHER.HLP"));
        layer.request(HELP_CONTEXT, 0);
        layer.setRequestHandler({});

        const std::vector<Request> expected{{HELP_CONTEXT, 23, "TARVELLO.HLP"},
                                            {HELP_FINDER, 0, "TARVELLO.HLP"},
                                            {HELP_CONTEXT, 0, "OTHER.HLP"}};
        QVERIFY(recorded == expected);
        QCOMPARE(layer.helpFile(), QStringLiteral("OTHER.HLP"));
        // The comparison above uses the same constants on both sides and would pass after a
        // renumbering, so their values are pinned here.
        QCOMPARE(HELP_CONTEXT, 1u);
        QCOMPARE(HELP_FINDER, 11u);
    }

    // Without a recorder the requests reach one help window, created on the first and
    // shown for every one.
    void defaultHandlerShowsOneViewer()
    {
        HelpLayer& layer = HelpLayer::instance();
        layer.setHelpFile(QStringLiteral("TARVELLO.HLP"));
        QWidget main;
        main.setGeometry(100, 100, 484, 324);
        main.show();

        layer.request(HELP_CONTEXT, 21);
        HelpViewer* viewer = layer.viewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->isModal());
        QCOMPARE(viewer->currentTopicFile(), QStringLiteral("loan-payment.html"));

        // Hiding the window first makes the later visibility check prove that a request shows it
        // again, while the equal pointer proves it was reused.
        viewer->hide();
        layer.request(HELP_FINDER, 0);
        QCOMPARE(layer.viewer(), viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentTopicFile(), QStringLiteral("contents.html"));

        // Commands other than the two are ignored.
        layer.request(99, 21);
        // Data 21 opened loan-payment.html earlier, so a layer that ignored the command number
        // would have left the contents page here.
        QCOMPARE(viewer->currentTopicFile(), QStringLiteral("contents.html"));
        delete viewer;
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row. Column names and types must match its QFETCH lines.
    void f1ContextOfAMenuItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("item with its own context") << "Payment" << 21u;
        // Payment, inside this menu, has context 21, but a context is not passed up to the title.
        QTest::newRow("menu title") << "Loans" << 0u;
        QTest::newRow("heading without context") << "Annuity with Deposit" << 0u;
        QTest::newRow("item without context, enclosing item has one") << "Plain" << 5u;
        // The search goes from Deep past Innermost, which has none, to Inner with 7, and stops
        // before Outer's 5.
        QTest::newRow("deeper item: nearest enclosing context wins") << "Deep" << 7u;
        QTest::newRow("nothing anywhere") << "Exit" << 0u;
    }

    void f1ContextOfAMenuItem()
    {
        QFETCH(QString, item);
        QFETCH(quint32, expected);

        QMenuBar bar;
        QMenu* file = bar.addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("Exit"));
        QMenu* loans = bar.addMenu(QStringLiteral("&Loans"));
        SetContext(loans->addAction(QStringLiteral("Payment")), 21);
        QMenu* annuity = bar.addMenu(QStringLiteral("Annuity"));
        annuity->addAction(QStringLiteral("Annuity with Deposit"));
        QMenu* outer = bar.addMenu(QStringLiteral("Outer"));
        // The context goes on the action that stands for the menu in its parent, not on the QMenu
        // itself.
        SetContext(outer->menuAction(), 5);
        outer->addAction(QStringLiteral("Plain"));
        QMenu* inner = outer->addMenu(QStringLiteral("Inner"));
        SetContext(inner->menuAction(), 7);
        QMenu* innermost = inner->addMenu(QStringLiteral("Innermost"));
        innermost->addAction(QStringLiteral("Deep"));

        QAction* highlighted = nullptr;
        // The search is recursive and also finds the menus' own actions, which is how the Loans
        // title is reached. Labels are compared without the mnemonic ampersand, and they must stay
        // unique because the last match wins.
        for (QAction* action : bar.findChildren<QAction*>()) {
            if (action->text().remove(QLatin1Char('&')) == item)
                highlighted = action;
        }
        QVERIFY(highlighted != nullptr);
        // A highlighted item answers even while an entry has a context.
        QWidget panel;
        SetContext(&panel, 1);
        auto* entry = new QLineEdit(&panel);
        // The entry alone would yield 1 from its panel. For Exit the expected value is an optional
        // holding 0, not an empty one: a highlighted item without context still answers.
        QCOMPARE(HelpContextForF1(entry, highlighted), std::optional<quint32>(expected));
    }

    void f1ContextOfTheFocusedControl()
    {
        QWidget window;
        auto* panel = new QWidget(&window);
        SetContext(panel, 1);
        auto* inner = new QWidget(panel);
        auto* entry = new QLineEdit(inner);
        auto* strip = new QWidget(&window);
        auto* result = new QLineEdit(strip);
        auto* own = new QLineEdit(panel);
        SetContext(own, 9);

        // The entry has no context and neither does its parent, so the 1 comes from the panel two
        // levels up.
        QCOMPARE(HelpContextForF1(entry, nullptr), std::optional<quint32>(1));
        QCOMPARE(HelpContextForF1(own, nullptr), std::optional<quint32>(9));
        // The strip hangs directly off the window, beside the panel, and the window has no context
        // yet, so the result is empty rather than 0.
        QCOMPARE(HelpContextForF1(result, nullptr), std::nullopt);
        QCOMPARE(HelpContextForF1(nullptr, nullptr), std::nullopt);

        // A dialog owned by a window with a context does not borrow it.
        SetContext(&window, 3);
        // Being declared after the window, the dialog is destroyed first and leaves its parent's
        // child list before the window deletes its children.
        QDialog dialog(panel);
        auto* ok = new QPushButton(&dialog);
        QCOMPARE(HelpContextForF1(ok, nullptr), std::nullopt);
        // The same control gave nothing before; now it finds the window's 3, which shows the
        // window's context does work for controls inside it.
        QCOMPARE(HelpContextForF1(result, nullptr), std::optional<quint32>(3));
    }
};

QTEST_MAIN(HelpLayerTest)
#include "help_layer_test.moc"

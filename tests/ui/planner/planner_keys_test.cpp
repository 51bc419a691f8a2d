// Every key the loan planner window binds is in the help: its menu shortcuts, the Alt
// keys of its menus, buttons, check boxes and captions, and its QShortcuts are each named
// in the planner's part of "Menus and keys", found by walking the window itself, so a key
// added to the window without a word in the help fails here.

#include "ui/help/help_content.h"
#include "ui/planner/planner_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTextDocumentFragment>

#include <map>

using namespace tarvello;
using tarvello::ui::HelpContent;
using tarvello::ui::PlannerWindow;

namespace {

QString KeyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

// The key → where the window binds it.
std::map<QString, QString> BoundKeys(PlannerWindow& window)
{
    std::map<QString, QString> keys;
    const auto add = [&keys](const QKeySequence& key, const QString& where) {
        if (!key.isEmpty())
            keys.emplace(KeyText(key), where);
    };
    for (QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts())
            add(key, action->text());
    }
    for (QAction* menu : window.menuBar()->actions())
        add(QKeySequence::mnemonic(menu->text()), menu->text());
    for (QShortcut* shortcut : window.findChildren<QShortcut*>())
        add(shortcut->key(), shortcut->objectName());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(QKeySequence::mnemonic(button->text()), button->text());
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr)
            add(QKeySequence::mnemonic(label->text()), label->text());
    }
    return keys;
}

} // namespace

class PlannerKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void everyBoundKeyIsInTheKeysTopic()
    {
        // The English topic, whatever language the help would show: it names the keys
        // as the (English) key sequences are written.
        const auto content = HelpContent::open(QStringLiteral("TARVELLO.HLP"), QString());
        QVERIFY(content.has_value());
        const QString html = content->readTopic(QStringLiteral("menus-and-keys.html"));
        // The planner's own part: from its heading to the next one.
        static const QRegularExpression part(
            QStringLiteral("<h2 id=\"planner\">(.*?)(?:<h2|</body>)"),
            QRegularExpression::DotMatchesEverythingOption);
        const auto match = part.match(html);
        QVERIFY2(match.hasMatch(), "menus-and-keys.html has no <h2 id=\"planner\"> part");
        const QString text =
            QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified();

        PlannerWindow window(NumberSeparators{'.', ','});
        const auto keys = BoundKeys(window);
        QVERIFY(keys.size() >= 10);
        QStringList missing;
        for (const auto& [key, where] : keys) {
            if (!text.contains(QRegularExpression(
                    QStringLiteral("(^|[^\\w+])%1($|[^\\w+])")
                        .arg(QRegularExpression::escape(key)))))
                missing << QStringLiteral("%1 (%2)").arg(key, where);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the keys topic: ")
                                               + missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(PlannerKeysTest)
#include "planner_keys_test.moc"

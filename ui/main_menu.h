#pragma once
// The main menu's building blocks: component names as a form designer gives them, and the
// transaction menus, built from the transaction table. Captions are given in English and
// shown in the user's language; the component names always come from the English, so
// that tests and accessibility tools find the same items in every language.

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace tarvello::ui {

// Hands out object names for menu items: the caption's letters and digits followed by the
// first number that makes the name unique ("&Final Value" gives "FinalValue1", a second
// "   &Final Value" gives "FinalValue2"); separators are "N1", "N2", ...
class MenuNames
{
public:
    QString ForCaption(const QString& caption);
    QString ForSeparator();

private:
    QString Numbered(const QString& stem);
    QHash<QString, int> used_;
};

// Makes the menus and items of the main menu, each with its object name and help context.
// A caption is the English text (marked with QT_TR_NOOP or QT_TRANSLATE_NOOP in the
// translation context given to the builder); the menu shows its translation.
class MenuBuilder
{
public:
    MenuBuilder(QMenuBar* bar, QObject* actionParent, const char* translationContext)
        : bar_(bar), actionParent_(actionParent), context_(translationContext)
    {
    }

    QMenu* Menu(const char* caption);
    QAction* Item(QWidget* owner, const char* caption, int helpContext = 0);
    QAction* Separator(QMenu* owner);
    // An item without a command, in bold, over a group of indented items.
    QAction* Heading(QMenu* owner, const char* caption);
    // Puts an item of the menu bar into a menu of the same caption, in the item's place,
    // so that more items can join it.
    QMenu* ItemIntoMenu(QAction* item);

    // The transactions' menus, in the order of their menu groups, each group's items in
    // the order of their help contexts; a transaction without a menu of its own is an item
    // on the menu bar. Their captions are translated in the "Transactions" context.
    // Choosing an item calls choose with its transaction code.
    void TransactionMenus(const std::function<void(std::int32_t code)>& choose);

private:
    // english names the component; shown is what the menu shows.
    QMenu* MakeMenu(const QString& english, const QString& shown);
    QAction* MakeItem(QWidget* owner, const QString& english, const QString& shown,
                      int helpContext);
    QAction* MakeHeading(QMenu* owner, const QString& english, const QString& shown);
    QString Translated(const char* caption) const;

    QMenuBar* bar_;
    QObject* actionParent_;
    const char* context_;
    MenuNames names_;
    QHash<const QAction*, QString> english_;  // the English caption of each item made
};

} // namespace tarvello::ui

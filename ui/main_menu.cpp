/*
 * Builds menus and items on a menu bar and gives each an object name, a help context and an entry
 * in english_. The public calls translate a caption and pass both texts to the Make functions,
 * where the English one names the component and the translation is displayed. TransactionMenus
 * takes the same path for the rows of TransactionTable, so its items share the name counters with
 * those made by hand, and the order of calls decides the numbers.
 */
#include "ui/main_menu.h"

#include "engine/transactions.h"
#include "ui/help/context_help.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace tarvello::ui {

QString MenuNames::ForCaption(const QString& caption)
{
    QString stem;
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            stem += c;
    }
    return Numbered(stem);
}

QString MenuNames::ForSeparator()
{
    return Numbered(QStringLiteral("N"));
}

QString MenuNames::Numbered(const QString& stem)
{
    // A stem not seen before starts at 0 in used_, so its first name ends in 1. Captions that
    // differ just in spaces, ampersands or punctuation share a count: "&Print..." gives "Print1"
    // and a later "Print" gives "Print2".
    const int number = ++used_[stem];
    return stem + QString::number(number);
}

QString MenuBuilder::Translated(const char* caption) const
{
    return QCoreApplication::translate(context_, caption);
}

QMenu* MenuBuilder::Menu(const char* caption)
{
    return MakeMenu(QString::fromLatin1(caption), Translated(caption));
}

QAction* MenuBuilder::Item(QWidget* owner, const char* caption, int helpContext)
{
    return MakeItem(owner, QString::fromLatin1(caption), Translated(caption), helpContext);
}

QAction* MenuBuilder::Heading(QMenu* owner, const char* caption)
{
    return MakeHeading(owner, QString::fromLatin1(caption), Translated(caption));
}

QMenu* MenuBuilder::MakeMenu(const QString& english, const QString& shown)
{
    QMenu* menu = bar_->addMenu(shown);
    const QString name = names_.ForCaption(english);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu->menuAction(), 0);
    english_.insert(menu->menuAction(), english);
    return menu;
}

QAction* MenuBuilder::MakeItem(QWidget* owner, const QString& english, const QString& shown,
                               int helpContext)
{
    auto* action = new QAction(shown, actionParent_);
    action->setObjectName(names_.ForCaption(english));
    SetHelpContext(action, helpContext);
    owner->addAction(action);
    english_.insert(action, english);
    return action;
}

QAction* MenuBuilder::Separator(QMenu* owner)
{
    QAction* action = owner->addSeparator();
    action->setObjectName(names_.ForSeparator());
    SetHelpContext(action, 0);
    return action;
}

QAction* MenuBuilder::MakeHeading(QMenu* owner, const QString& english, const QString& shown)
{
    QAction* action = MakeItem(owner, english, shown, 0);
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    return action;
}

QMenu* MenuBuilder::ItemIntoMenu(QAction* item)
{
    // The menu takes the item's caption, and its name from the item's English caption.
    auto* menu = new QMenu(item->text(), bar_);
    const QString english = english_.value(item, item->text());
    const QString name = names_.ForCaption(english);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu->menuAction(), 0);
    english_.insert(menu->menuAction(), english);
    // The item marks the place for the new menu, so the menu goes in before the item comes out.
    // Removing the item does not delete it, and it then becomes the menu's first entry.
    bar_->insertMenu(item, menu);
    bar_->removeAction(item);
    menu->addAction(item);
    return menu;
}

void MenuBuilder::TransactionMenus(const std::function<void(std::int32_t code)>& choose)
{
    std::vector<const TransactionInfo*> rows;
    for (const TransactionInfo& row : TransactionTable)
        rows.push_back(&row);
    // Rows with equal group and help context keep their table order, as the sort is stable; the
    // numbers in the object names depend on that order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        if (a->menuGroup != b->menuGroup)
            return a->menuGroup < b->menuGroup;
        return a->helpContext < b->helpContext;
    });

    // The table's texts are English; the menus show them in the "Transactions" context.
    const auto shown = [](const char* text) {
        return QCoreApplication::translate("Transactions", text);
    };
    QMenu* menu = nullptr;
    QString menuCaption;
    QString heading;
    for (const TransactionInfo* row : rows) {
        const QString caption = QString::fromLatin1(row->menu);
        QWidget* owner = bar_;
        if (!caption.isEmpty()) {
            // A new menu starts wherever the caption differs from the row before, so the rows of
            // one menu must be neighbours after the sort.
            if (menu == nullptr || caption != menuCaption) {
                menu = MakeMenu(caption, shown(row->menu));
                menuCaption = caption;
                heading.clear();
            }
            const QString rowHeading = QString::fromLatin1(row->menuHeading);
            // Headings "", "A", "A", "B" in one menu give an item, a separator, heading A with two
            // items, a separator, and heading B with its item. Going back to an empty heading adds
            // just the separator.
            if (rowHeading != heading) {
                if (!menu->actions().isEmpty())
                    Separator(menu);
                if (!rowHeading.isEmpty())
                    MakeHeading(menu, rowHeading, shown(row->menuHeading));
                heading = rowHeading;
            }
            owner = menu;
        } else {
            menu = nullptr;  // a later menu of the same caption is a menu of its own
        }
        QAction* action = MakeItem(owner, QString::fromLatin1(row->menuItem),
                                   shown(row->menuItem), row->helpContext);
        // The connection outlives this call, so it holds copies of choose and of the code.
        const std::int32_t code = row->code;
        QObject::connect(action, &QAction::triggered, actionParent_,
                         [choose, code] { choose(code); });
    }
}

} // namespace tarvello::ui

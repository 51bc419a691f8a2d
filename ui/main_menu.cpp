#include "ui/main_menu.h"

#include "engine/transactions.h"
#include "ui/help/context_help.h"

#include <QAction>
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
    const int number = ++used_[stem];
    return stem + QString::number(number);
}

QMenu* MenuBuilder::Menu(const QString& caption)
{
    QMenu* menu = bar_->addMenu(caption);
    const QString name = names_.ForCaption(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu->menuAction(), 0);
    return menu;
}

QAction* MenuBuilder::Item(QWidget* owner, const QString& caption, int helpContext)
{
    auto* action = new QAction(caption, actionParent_);
    action->setObjectName(names_.ForCaption(caption));
    SetHelpContext(action, helpContext);
    owner->addAction(action);
    return action;
}

QAction* MenuBuilder::Separator(QMenu* owner)
{
    QAction* action = owner->addSeparator();
    action->setObjectName(names_.ForSeparator());
    SetHelpContext(action, 0);
    return action;
}

QAction* MenuBuilder::Heading(QMenu* owner, const QString& caption)
{
    QAction* action = Item(owner, caption);
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    return action;
}

QMenu* MenuBuilder::ItemIntoMenu(QAction* item)
{
    auto* menu = new QMenu(item->text(), bar_);
    const QString name = names_.ForCaption(item->text());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    SetHelpContext(menu->menuAction(), 0);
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
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        if (a->menuGroup != b->menuGroup)
            return a->menuGroup < b->menuGroup;
        return a->helpContext < b->helpContext;
    });

    QMenu* menu = nullptr;
    QString menuCaption;
    QString heading;
    for (const TransactionInfo* row : rows) {
        const QString caption = QString::fromLatin1(row->menu);
        QWidget* owner = bar_;
        if (!caption.isEmpty()) {
            if (menu == nullptr || caption != menuCaption) {
                menu = Menu(caption);
                menuCaption = caption;
                heading.clear();
            }
            const QString rowHeading = QString::fromLatin1(row->menuHeading);
            if (rowHeading != heading) {
                if (!menu->actions().isEmpty())
                    Separator(menu);
                if (!rowHeading.isEmpty())
                    Heading(menu, rowHeading);
                heading = rowHeading;
            }
            owner = menu;
        } else {
            menu = nullptr;  // a later menu of the same caption is a menu of its own
        }
        QAction* action = Item(owner, QString::fromLatin1(row->menuItem), row->helpContext);
        const std::int32_t code = row->code;
        QObject::connect(action, &QAction::triggered, actionParent_,
                         [choose, code] { choose(code); });
    }
}

} // namespace tarvello::ui

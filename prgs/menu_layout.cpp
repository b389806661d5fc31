/*
 * Turns template rows into Qt menus in two passes. Titles become popups, indexed by a name made
 * from their key columns; bars then fill those popups or hang one under another. Every popup
 * exists before the first bar is placed, so the order of titles does not limit which submenu a bar
 * may open.
 */
#include "prgs/menu_layout.h"

#include <QMenu>

namespace vask {
namespace {

QString popupName(const Record& row, const QString& title = "titulo", const QString& section = "titulo_sec")
{
    return "PR_" + row["cmenu_id"].trimmed() + row[title].trimmed() + row[section].trimmed();
}

/// A stored prompt marks its access key with "\<".
QString promptOf(const Record& row)
{
    // Literal ampersands are doubled first; the other way round, the new access mark would be
    // doubled too.
    return row["nombre"].trimmed().replace('&', "&&").replace("\\<", "&");
}

// Keeps submenus free of cycles: a popup is not hung under one that it already leads to, so this
// recursion ends.
bool leadsTo(const QMenu* from, const QMenu* to)
{
    return from == to || std::ranges::any_of(from->actions(), [&](const QAction* action) {
               return action->menu() && leadsTo(action->menu(), to);
           });
}

} // namespace

bool isOfKind(const Record& row, const QString& kind)
{
    return sameName(row["tipo"].trimmed(), kind);
}

void buildMenu(QWidget& holder, const MenuLayout& layout, const BarBinder& bind)
{
    QHash<QString, QMenu*> popups;
    for (const Record& title : layout.titles) {
        const bool isPad = isOfKind(title, "Menu");
        if (isPad && title["titulo"] != "01" && !layout.showsTitle(title))
            continue;
        auto* popup = new QMenu(promptOf(title), &holder);
        popup->setObjectName(popupName(title));
        popups.insert(popup->objectName(), popup);
        if (isPad)
            holder.addAction(popup->menuAction());
    }

    // A separator waits here for the next bar that is really added, so none trails at the end and
    // repeated ones merge.
    QSet<QMenu*> awaitingSeparator;
    for (const Record& bar : layout.bars) {
        QMenu* popup = popups.value(popupName(bar));
        if (popup && isOfKind(bar, "Separador")) {
            awaitingSeparator.insert(popup);
            continue;
        }
        if (!popup || !layout.showsBar(bar))
            continue;

        // Owned here until added, so a bar that bind refuses is deleted.
        auto action = std::make_unique<QAction>(promptOf(bar), popup);
        if (isOfKind(bar, "Submenu")) {
            QMenu* target = popups.value(popupName(bar, "titulo1", "titulo_sec1"));
            if (target && !leadsTo(target, popup))
                action->setMenu(target);
        } else if (!bind(*action, bar)) {
            continue;
        }
        if (awaitingSeparator.remove(popup))
            popup->addSeparator();
        popup->addAction(action.release());
    }
}

} // namespace vask

#pragma once

#include "base/record.h"

#include <QAction>
#include <QWidget>

namespace vask {

/// The owner of the template rows of `users_menu` and `users_opcion`. It is no user.
inline const QString templateUser = "RUZADEVE";

/// Whether the `tipo` of a title or bar is this one, in any case.
bool isOfKind(const Record& row, const QString& kind);

/// The template rows of one menu, each list in the order in which it is shown, and which of them to show.
struct MenuLayout {
    std::vector<Record> titles; ///< `users_menu`: titles and submenu headers
    std::vector<Record> bars;   ///< `users_opcion`
    /// Not asked for title "01" or for submenu headers, which are always built.
    std::function<bool(const Record& title)> showsTitle;
    /// Not asked for separators: one is shown when a shown bar follows it before the next.
    std::function<bool(const Record& bar)> showsBar;
};

/// Gives a bar that is neither separator nor submenu its action, or answers false to leave it out.
using BarBinder = std::function<bool(QAction& action, const Record& bar)>;

/// Makes the popups, as children of `holder`, and adds their pads to its actions.
void buildMenu(QWidget& holder, const MenuLayout& layout, const BarBinder& bind);

} // namespace vask

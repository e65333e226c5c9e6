/*
 * Turns the shell's menu entries into a Qt menu, calling itself for submenus. Show runs such a
 * menu modally and returns the choice, while Fill alone serves a menu that someone else owns.
 */
#include "app/MenuView.h"

#include <QMenu>

namespace brine {

void MenuView::Fill(QMenu& menu, const std::vector<MenuEntry>& entries,
                    const std::function<void(MenuChoice)>& chosen) {
    for (const MenuEntry& entry : entries) {
        const QString label = QString::fromStdString(entry.label);
        if (entry.label.empty()) {
            menu.addSeparator();
        } else if (!entry.submenu.empty()) {
            Fill(*menu.addMenu(label), entry.submenu, chosen);
        } else {
            // Each item keeps its own copy of `chosen`, but whatever that function captured by
            // reference must outlive the menu.
            QAction* item =
                menu.addAction(label, [chosen, choice = entry.choice] { chosen(choice); });
            // Must precede setChecked, which has no effect on an item that is not checkable.
            item->setCheckable(entry.checkable);
            item->setChecked(entry.checked);
        }
    }
}

std::optional<MenuChoice> MenuView::Show(const std::vector<MenuEntry>& entries, const QPoint& at,
                                         QWidget* parent) {
    QMenu menu(parent);
    std::optional<MenuChoice> chosen;
    Fill(menu, entries, [&chosen](MenuChoice choice) { chosen = choice; });
    menu.exec(at);
    return chosen;
}

}  // namespace brine

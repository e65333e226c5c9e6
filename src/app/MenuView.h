// The menu of a right click, drawn from the shell's menu model.
#pragma once

#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

#include "shell/MenuModel.h"

class QMenu;
class QWidget;

namespace brine {

class MenuView {
  public:
    // Shows the menu at a point of the desktop; the entry chosen, none when it was closed.
    static std::optional<MenuChoice> Show(const std::vector<MenuEntry>& entries, const QPoint& at,
                                          QWidget* parent);
    // Adds the entries to a menu; `chosen` is told the entry the player chose.
    static void Fill(QMenu& menu, const std::vector<MenuEntry>& entries,
                     const std::function<void(MenuChoice)>& chosen);
};

}  // namespace brine

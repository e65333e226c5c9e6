// The menu of a right click, drawn from the shell's menu model.
#pragma once

#include <QPoint>
#include <optional>
#include <vector>

#include "shell/MenuModel.h"

class QWidget;

namespace brine {

class MenuView {
  public:
    // Shows the menu at a point of the desktop; the entry chosen, none when it was closed.
    static std::optional<MenuChoice> Show(const std::vector<MenuEntry>& entries, const QPoint& at,
                                          QWidget* parent);
};

}  // namespace brine

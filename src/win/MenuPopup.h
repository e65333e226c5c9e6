// The menu of a right click on Windows, drawn from the shell's menu model.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "shell/MenuModel.h"

namespace brine {

// Shows the menu at a point of the desktop; the entry chosen, none when it was closed.
std::optional<MenuChoice> ShowMenuPopup(HWND owner, POINT at,
                                        const std::vector<MenuEntry>& entries);

}  // namespace brine

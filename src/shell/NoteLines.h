// Problems that leave the tally going: each line on standard error, and all in one note.
#pragma once

#include <string>
#include <vector>

#include "shell/WindowDialogs.h"

namespace brine {

// Nothing is shown for no lines.
void ShowNoteLines(WindowDialogs& dialogs, const std::vector<std::string>& lines);

}  // namespace brine

/*
 * Warns of each line separately, then joins them with newlines between, so the player gets one
 * note, not several.
 */
#include "shell/NoteLines.h"

#include "io/Warn.h"

namespace brine {

void ShowNoteLines(WindowDialogs& dialogs, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    std::string text;
    for (const std::string& line : lines) {
        Warn(line);
        text += (text.empty() ? "" : "\n") + line;
    }
    dialogs.ShowNote(text);
}

}  // namespace brine

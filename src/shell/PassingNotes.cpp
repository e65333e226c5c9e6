/*
 * Measures the wrapped text and adds the margins on both sides: 100 by 30 becomes 116 by 40.
 */
#include "shell/PassingNotes.h"

namespace brine {

NoteSize PassingNoteSize(const std::string& text, TextPainter& letters) {
    const TextSize set = letters.Measure(text, kNoteFontPixelHeight, kNoteTextWidth);
    return {set.width + 2 * kNoteMarginX, set.height + 2 * kNoteMarginY};
}

}  // namespace brine

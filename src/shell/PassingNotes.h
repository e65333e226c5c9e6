// The notes that pass beside the tally, taking no click: their size is worked out here, from the
// text as the system's letters set it (TextPainter), so a note holds its whole text on every
// system, however long a key's name in it; the window makes it that size at NotePlace's place.
#pragma once

#include <chrono>
#include <string>

#include "face/TextPainter.h"
#include "shell/WindowDialogs.h"

namespace brine {

// The notes' letters: the form's font at this pixel height, wrapped within this width, inside
// this margin.
inline constexpr int kNoteFontPixelHeight = 12;
inline constexpr int kNoteTextWidth = 300;
inline constexpr int kNoteMarginX = 8;
inline constexpr int kNoteMarginY = 5;

// The note's size for the text: the text's, wrapped, and the margins around it.
NoteSize PassingNoteSize(const std::string& text, TextPainter& letters);

class PassingNotes {
  public:
    PassingNotes(WindowDialogs& host, TextPainter& letters) : host_(host), letters_(letters) {}
    void Show(const std::string& text, std::chrono::milliseconds shown) {
        host_.ShowPassingNote(text, PassingNoteSize(text, letters_), shown);
    }

  private:
    WindowDialogs& host_;
    TextPainter& letters_;
};

}  // namespace brine

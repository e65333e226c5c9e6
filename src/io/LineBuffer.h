// The shared buffer of text lines through which every file is read and written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

class LineBuffer {
  public:
    void Clear();

    // Takes a whole file's bytes: CR LF, a lone CR and a lone LF each end a line.
    void LoadText(std::string_view bytes);

    // The bytes a save writes: CR LF between lines, and after the last one only where the
    // text has a final line break.
    std::string Text() const;

    // True when Text() would give exactly these bytes; builds no copy of the text.
    bool TextEquals(std::string_view bytes) const;

    int Count() const { return static_cast<int>(lines_.size()); }

    // An index outside the buffer gives an empty text. Lines are returned whole: a long own
    // event log must come back with all of its tokens.
    std::string Line(int index) const;
    // The same without a copy, valid until the buffer next changes.
    std::string_view LineView(int index) const;

    // Below the count the line is replaced. At the count the text becomes the new last line
    // when the buffer is empty or ends with a line break; otherwise nothing happens.
    void Replace(int index, std::string text);

    // Adds a new last line; the text then ends with a line break.
    void Append(std::string_view text);

    // Index of the first line equal to `text`, letter case ignored; -1 when there is none.
    int Find(std::string_view text) const;

    // Changes with every change of the text: the same revision means the same text.
    std::uint64_t Revision() const { return revision_; }

  private:
    std::vector<std::string> lines_;
    bool endsWithBreak_ = false;
    std::uint64_t revision_ = 0;

    template <typename Visit>
    bool ForEachPiece(Visit visit) const;
    std::size_t TextSize() const;
};

}  // namespace brine

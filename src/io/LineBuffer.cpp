/*
 * Splits file bytes into lines and joins them again with CR LF, so mixed line breaks come out
 * uniform after a load and save. One flag beside the lines records whether the text ends with a
 * break, which the lines alone cannot tell. Sizing, building and comparing the text share one walk
 * over its pieces, so they cannot disagree.
 */
#include "io/LineBuffer.h"

#include "text/Text.h"

namespace brine {

void LineBuffer::Clear() {
    ++revision_;
    lines_.clear();
    endsWithBreak_ = false;
}

// "a\r\n\nb" gives "a", "" and "b" without a final break, and is written back as "a\r\n\r\nb".
void LineBuffer::LoadText(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string current;
    bool endsWithBreak = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            lines.push_back(std::move(current));
            current.clear();
            endsWithBreak = true;
        } else {
            current.push_back(c);
            endsWithBreak = false;
        }
    }
    // Text after the last break is a line too; empty input gives no line at all.
    if (!endsWithBreak && !bytes.empty()) {
        lines.push_back(std::move(current));
    }
    lines_ = std::move(lines);
    endsWithBreak_ = endsWithBreak;
    ++revision_;
}

// The one place that says where a save puts its line breaks: hands each line and each CR LF to
// `visit` in order, and stops early when `visit` returns false.
template <typename Visit>
bool LineBuffer::ForEachPiece(Visit visit) const {
    static constexpr std::string_view kBreak = "\r\n";
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if ((i > 0 && !visit(kBreak)) || !visit(lines_[i])) {
            return false;
        }
    }
    return !endsWithBreak_ || visit(kBreak);
}

std::size_t LineBuffer::TextSize() const {
    std::size_t size = 0;
    ForEachPiece([&size](std::string_view piece) {
        size += piece.size();
        return true;
    });
    return size;
}

std::string LineBuffer::Text() const {
    std::string text;
    text.reserve(TextSize());
    ForEachPiece([&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// Equal sizes are settled first, which also keeps `at` within `bytes`: compare throws when its
// start lies past the end.
bool LineBuffer::TextEquals(std::string_view bytes) const {
    if (bytes.size() != TextSize()) {
        return false;
    }
    std::size_t at = 0;
    return ForEachPiece([&](std::string_view piece) {
        const bool same = bytes.compare(at, piece.size(), piece) == 0;
        at += piece.size();
        return same;
    });
}

std::string LineBuffer::Line(int index) const {
    return std::string(LineView(index));
}

std::string_view LineBuffer::LineView(int index) const {
    if (index < 0 || index >= Count()) {
        return {};
    }
    return lines_[static_cast<std::size_t>(index)];
}

// The revision rises even when the index is refused, so a new revision does not prove a changed
// text. Replacing an existing line leaves the final break as it was.
void LineBuffer::Replace(int index, std::string text) {
    ++revision_;
    if (index >= 0 && index < Count()) {
        lines_[static_cast<std::size_t>(index)] = std::move(text);
    } else if (index == Count() && (lines_.empty() || endsWithBreak_)) {
        // The new last line has no break after it, so a second Replace at the count does nothing
        // until Append adds one.
        lines_.push_back(std::move(text));
        endsWithBreak_ = false;
    }
}

void LineBuffer::Append(std::string_view text) {
    ++revision_;
    lines_.emplace_back(text);
    endsWithBreak_ = true;
}

int LineBuffer::Find(std::string_view text) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (SameText(lines_[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace brine

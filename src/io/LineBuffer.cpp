#include "io/LineBuffer.h"

#include "io/Text.h"

namespace brine {

void LineBuffer::Clear() {
    lines_.clear();
    endsWithBreak_ = false;
}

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
    if (!endsWithBreak && !bytes.empty()) {
        lines.push_back(std::move(current));
    }
    lines_ = std::move(lines);
    endsWithBreak_ = endsWithBreak;
}

std::size_t LineBuffer::TextSize() const {
    std::size_t size = 0;
    for (const std::string& line : lines_) {
        size += line.size() + 2;
    }
    if (!endsWithBreak_ && size > 0) {
        size -= 2;
    }
    return size;
}

std::string LineBuffer::Text() const {
    std::string text;
    text.reserve(TextSize());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines_[i];
    }
    if (endsWithBreak_) {
        text += "\r\n";
    }
    return text;
}

bool LineBuffer::TextEquals(std::string_view bytes) const {
    if (bytes.size() != TextSize()) {
        return false;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            if (bytes.compare(at, 2, "\r\n") != 0) {
                return false;
            }
            at += 2;
        }
        if (bytes.compare(at, lines_[i].size(), lines_[i]) != 0) {
            return false;
        }
        at += lines_[i].size();
    }
    return !endsWithBreak_ || bytes.compare(at, 2, "\r\n") == 0;
}

std::string LineBuffer::Line(int index) const {
    if (index < 0 || index >= Count()) {
        return {};
    }
    return lines_[static_cast<std::size_t>(index)];
}

void LineBuffer::Replace(int index, std::string_view text) {
    if (index >= 0 && index < Count()) {
        lines_[static_cast<std::size_t>(index)] = std::string(text);
    } else if (index == Count() && (lines_.empty() || endsWithBreak_)) {
        lines_.emplace_back(text);
        endsWithBreak_ = false;
    }
}

void LineBuffer::Append(std::string_view text) {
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

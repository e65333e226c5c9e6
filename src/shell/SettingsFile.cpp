#include "shell/SettingsFile.h"

#include <optional>
#include <vector>

#include "io/WorkDir.h"

namespace brine {

namespace {

// The settings file is small: a larger one is not read.
constexpr std::int64_t kLargestSettingsBytes = 256 * 1024;

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool NeedsQuotes(std::string_view value) {
    if (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' ||
                           value.back() == '\t')) {
        return true;
    }
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F ||
            std::string_view("\"\\;#,=").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A line of the file, split where it is a section or a key's line.
struct Line {
    std::string_view text;    // without its line break
    std::string_view breaks;  // "\n", "\r\n" or "" for a last line without one
    std::optional<std::string_view> section;
    std::optional<std::string_view> key;
};

std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Line line;
        const std::string_view whole =
            text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(whole.size());
        line.text = whole;
        if (line.text.ends_with('\n')) {
            line.text.remove_suffix(1);
            line.breaks = "\n";
            if (line.text.ends_with('\r')) {
                line.text.remove_suffix(1);
                line.breaks = "\r\n";
            }
        }
        const std::string_view trimmed = Trimmed(line.text);
        if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
            line.section = Trimmed(trimmed.substr(1, trimmed.size() - 2));
        } else if (!trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
            if (const std::size_t equals = trimmed.find('='); equals != std::string_view::npos) {
                line.key = Trimmed(trimmed.substr(0, equals));
            }
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string SettingsFile::LineOf(std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=";
    if (!NeedsQuotes(value)) {
        return line + std::string(value);
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    line += '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xF];
        } else {
            line += c;
        }
    }
    return line + '"';
}

std::string SettingsFile::ValueOf(std::string_view written) {
    written = Trimmed(written);
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') {
        return std::string(written);
    }
    std::string value;
    for (std::size_t i = 1; i + 1 < written.size(); ++i) {
        const char c = written[i];
        if (c != '\\' || i + 2 >= written.size()) {
            value += c;
            continue;
        }
        const char next = written[++i];
        if (next == 'x' && i + 3 < written.size() && HexDigit(written[i + 1]) >= 0 &&
            HexDigit(written[i + 2]) >= 0) {
            value += static_cast<char>(HexDigit(written[i + 1]) * 16 + HexDigit(written[i + 2]));
            i += 2;
        } else {
            value += next;  // \" and \\, and any other escaped character as itself
        }
    }
    return value;
}

std::string SettingsFile::Text() const {
    if (path_.empty() || !store_.Exists(path_)) {
        return {};
    }
    return store_.Read(path_, kLargestSettingsBytes);
}

std::optional<std::string> SettingsFile::Read(std::string_view group, std::string_view key) const {
    std::string text;
    try {
        text = Text();
    } catch (const FileStoreError&) {
        return std::nullopt;  // an unreadable file holds no setting
    }
    bool inGroup = false;
    for (const Line& line : LinesOf(text)) {
        if (line.section) {
            inGroup = SameName(*line.section, group);
        } else if (inGroup && line.key && SameName(*line.key, key)) {
            return ValueOf(line.text.substr(line.text.find('=') + 1));
        }
    }
    return std::nullopt;
}

void SettingsFile::Write(std::string_view group, std::string_view key, const std::string& text) {
    Change(group, key, &text);
}

void SettingsFile::Remove(std::string_view group, std::string_view key) {
    Change(group, key, nullptr);
}

void SettingsFile::Change(std::string_view group, std::string_view key, const std::string* value) {
    if (path_.empty()) {
        return;
    }
    try {
        const std::string text = Text();
        const std::vector<Line> lines = LinesOf(text);
        std::string_view lineBreak = lineBreak_;
        for (const Line& line : lines) {
            if (!line.breaks.empty()) {
                lineBreak = line.breaks;  // the file's own
                break;
            }
        }
        std::string out;
        bool inGroup = false;
        bool groupSeen = false;
        bool done = false;
        std::size_t groupEnd = std::string::npos;  // where a new key of the group goes
        for (const Line& line : lines) {
            if (line.section) {
                inGroup = SameName(*line.section, group) && !done;
                groupSeen = groupSeen || inGroup;
            }
            if (inGroup && !done && line.key && SameName(*line.key, key)) {
                done = true;
                if (value != nullptr) {
                    out += LineOf(key, *value);
                    out += line.breaks.empty() ? std::string() : std::string(line.breaks);
                }
                continue;
            }
            out += line.text;
            out += line.breaks.empty() ? lineBreak : line.breaks;  // taken off again below
            if (inGroup && !Trimmed(line.text).empty()) {
                groupEnd = out.size();
            }
        }
        if (!done && value != nullptr) {
            const std::string added = LineOf(key, *value) + std::string(lineBreak);
            if (groupSeen && groupEnd != std::string::npos) {
                out.insert(groupEnd, added);
            } else {
                out += "[" + std::string(group) + "]" + std::string(lineBreak) + added;
            }
        } else if (!lines.empty() && lines.back().breaks.empty() && out.ends_with(lineBreak)) {
            out.resize(out.size() - lineBreak.size());  // the last line stays without a break
        }
        if (!done && value == nullptr) {
            return;  // nothing to remove
        }
        store_.Replace(path_, out);
    } catch (const FileStoreError&) {
        // The settings file cannot take it now: the setting holds for this run.
    }
}

std::string SettingsPathIn(PlayerPlaces& places) {
    std::string error;
    const std::optional<std::string> folder = places.ConfigFolder(error);
    return folder ? PathIn(*folder, "brinecount.ini") : std::string();
}

}  // namespace brine

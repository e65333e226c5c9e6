/*
 * Reads and changes single settings in an ini-style text file and leaves its other lines as they
 * stand. LinesOf cuts the text into lines and marks sections and keys; Read and Change both go
 * through it, so they agree on what counts as a key's line. Write hands the edit to Change, which
 * works on the whole text under a lock and then replaces the file. LineOf and ValueOf are the two
 * directions of the quoting. A value that could not be written may stay in held_, which Read asks
 * before the file.
 */
#include "shell/SettingsFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "io/WorkDir.h"
#include "text/HexText.h"
#include "text/Text.h"

namespace brine {

namespace {

// The settings file is small: a larger one is not read.
constexpr std::int64_t kLargestSettingsBytes = 256 * 1024;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Blanks at either end would be lost to Trimmed on reading, and a line break inside would split
// the line, so such values are quoted. An empty value needs no quotes: it is written as "key=" and
// reads back empty. Bytes from 0x80 up do not call for quotes.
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

// A line of the file, split where it is a section or a key's line.
struct Line {
    std::string_view text;    // without its line break
    std::string_view breaks;  // "\n", "\r\n", "\r" or "" for a last line without one
    // At most one of the two is set; blank lines, comments and lines without "=" have neither.
    // Like the fields above they are views into the text given to LinesOf, which must outlive the
    // lines.
    std::optional<std::string_view> section;
    std::optional<std::string_view> key;
};

// A section's line: "[name]", then nothing but blanks or a comment.
std::optional<std::string_view> SectionOf(std::string_view trimmed) {
    if (!trimmed.starts_with('[')) {
        return std::nullopt;
    }
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view after = Trimmed(trimmed.substr(close + 1));
    // "[a] ; note" is the section "a"; "[a]=1" is no section, and LinesOf then takes it as the
    // line of a key "[a]".
    if (!after.empty() && after.front() != ';' && after.front() != '#') {
        return std::nullopt;
    }
    return Trimmed(trimmed.substr(1, close - 1));
}

// Lines end in LF, CR LF or a CR alone; a byte-order mark before the first is no part of it.
std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.starts_with(kByteOrderMark);
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        Line line;
        std::size_t length = end == std::string_view::npos ? text.size() : end;
        line.text = text.substr(0, length);
        if (end != std::string_view::npos) {
            // CR LF counts as one break; taken as two it would yield an empty line between every
            // two lines.
            const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            line.breaks = text.substr(end, crLf ? 2 : 1);
            length += line.breaks.size();
        }
        text.remove_prefix(length);
        std::string_view trimmed = Trimmed(line.text);
        // The mark is dropped only for recognising the line, since "[name]" behind it would not
        // start with "[". It stays in line.text, so Change writes it back.
        if (lines.empty() && marked) {
            trimmed = Trimmed(trimmed.substr(kByteOrderMark.size()));
        }
        if (const std::optional<std::string_view> section = SectionOf(trimmed)) {
            line.section = section;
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

// The line comes without a break, which the caller adds. The value a;b under key k gives k="a;b",
// and a tab inside a quoted value becomes \x09.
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

// Without a quote at both ends the trimmed text is the value as it stands, so in "k=1 ; x" the
// value is "1 ; x".
std::string SettingsFile::ValueOf(std::string_view written) {
    written = Trimmed(written);
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') {
        return std::string(written);
    }
    std::string value;
    for (std::size_t i = 1; i + 1 < written.size(); ++i) {
        const char c = written[i];
        // A backslash right before the closing quote has nothing to escape and is kept as itself.
        if (c != '\\' || i + 2 >= written.size()) {
            value += c;
            continue;
        }
        const char next = written[++i];
        // Both digits must lie before the closing quote. In "\x09" with its quotes (6 characters)
        // the x is at 2, and 2 + 3 < 6 lets 09 be read; with one digit less the x stands for
        // itself.
        const std::optional<std::string> byte = next == 'x' && i + 3 < written.size()
                                                    ? FromHexText(written.substr(i + 1, 2))
                                                    : std::nullopt;
        if (byte) {
            value += *byte;
            i += 2;
        } else {
            value += next;  // \" and \\, and any other escaped character as itself
        }
    }
    return value;
}

// No path or no file reads as empty text, so a first Write starts from nothing. Errors of the
// store pass through: Read turns them into no setting, while in Change they end the edit before
// the file is replaced.
std::string SettingsFile::Text() const {
    if (path_.empty() || !store_.Exists(path_)) {
        return {};
    }
    return store_.Read(path_, kLargestSettingsBytes);
}

namespace {

// The value held for the key, in a list of held values; its end for none.
template <typename List>
auto HeldIn(List& held, std::string_view group, std::string_view key) {
    return std::find_if(held.begin(), held.end(), [group, key](const auto& value) {
        return SameText(value.group, group) && SameText(value.key, key);
    });
}

}  // namespace

std::optional<std::string> SettingsFile::Read(std::string_view group, std::string_view key) const {
    if (const auto held = HeldIn(held_, group, key); held != held_.end()) {
        // May be none: a removal that could not be written is held too, and hides the key still in
        // the file.
        return held->value;
    }
    std::string text;
    try {
        text = Text();
    } catch (const FileStoreError&) {
        return std::nullopt;  // an unreadable file holds no setting
    }
    bool inGroup = false;
    for (const Line& line : LinesOf(text)) {
        if (line.section) {
            inGroup = SameText(*line.section, group);
        } else if (inGroup && line.key && SameText(*line.key, key)) {
            return ValueOf(line.text.substr(line.text.find('=') + 1));
        }
    }
    return std::nullopt;
}

// No text removes the key. The reason for a failure is returned even when the value is held for
// the run, so the caller can still tell of it.
std::optional<std::string> SettingsFile::Write(std::string_view group, std::string_view key,
                                               const std::optional<std::string>& text,
                                               Unkept unkept) {
    std::optional<std::string> why;
    if (path_.empty()) {
        why = "there is no settings file";
    } else {
        try {
            Change(group, key, text ? &*text : nullptr);
        } catch (const FileStoreError& failed) {
            why = failed.what();
        }
    }
    const auto held = HeldIn(held_, group, key);
    if (!why) {
        if (held != held_.end()) {
            // The file now has the newest value; a held one left here would go on hiding it from
            // Read.
            held_.erase(held);
        }
    } else if (unkept == Unkept::HoldsForTheRun) {
        if (held != held_.end()) {
            held->value = text;
        } else {
            held_.push_back({std::string(group), std::string(key), text});
        }
    }
    return why;
}

void SettingsFile::Change(std::string_view group, std::string_view key, const std::string* value) {
    // Held from reading the text until the file is replaced, so that a change made by another
    // holder of this lock in between is not overwritten with older text.
    const std::unique_ptr<FileLock> lock = store_.Lock(path_ + ".lock", kLockWait);
    if (!lock) {
        throw FileStoreError("another program holds it");
    }
    {
        const std::string text = Text();
        const std::vector<Line> lines = LinesOf(text);
        // Serves only a text without a single line break, such as a new file.
        std::string_view lineBreak = lineBreak_;
        for (const Line& line : lines) {
            if (!line.breaks.empty()) {
                lineBreak = line.breaks;  // the file's own
                break;
            }
        }
        // The key's first line takes the value (or goes); a repeat of it, in the group or in a
        // repeat of the group, goes, so what is read afterwards is what was written.
        std::string out;
        bool inGroup = false;
        int groupsSeen = 0;
        bool done = false;
        bool repeats = false;
        std::size_t groupEnd = std::string::npos;  // where a new key of the first group goes
        for (const Line& line : lines) {
            if (line.section) {
                inGroup = SameText(*line.section, group);
                groupsSeen += inGroup ? 1 : 0;
            }
            if (inGroup && line.key && SameText(*line.key, key)) {
                repeats = repeats || done;
                if (!done && value != nullptr) {
                    out += LineOf(key, *value);
                    out += line.breaks.empty() ? std::string() : std::string(line.breaks);
                }
                done = true;
                continue;
            }
            out += line.text;
            out += line.breaks.empty() ? lineBreak : line.breaks;  // taken off again below
            // Ends after the last line of the group's first occurrence that is not blank, so a new
            // key lands before the blank lines that part it from the next section.
            if (inGroup && groupsSeen == 1 && !Trimmed(line.text).empty()) {
                groupEnd = out.size();
            }
        }
        const bool groupSeen = groupsSeen > 0;
        if (!done && value != nullptr) {
            const std::string added = LineOf(key, *value) + std::string(lineBreak);
            if (groupSeen && groupEnd != std::string::npos) {
                out.insert(groupEnd, added);
            } else {
                // A last line without a break was given one above, so the header starts on its own
                // line: "[a]", "x=1" and a new y=2 in group b give "[a]", "x=1", "[b]", "y=2".
                out += "[" + std::string(group) + "]" + std::string(lineBreak) + added;
            }
        } else if (!lines.empty() && lines.back().breaks.empty() && out.ends_with(lineBreak)) {
            // Also right when the last line was the removed key: the break of the line before it
            // goes instead.
            out.resize(out.size() - lineBreak.size());  // the last line stays without a break
        }
        if (!done && value == nullptr && !repeats) {
            return;  // nothing to remove
        }
        store_.ReplaceOwnerOnly(path_, out);
    }
}

// Without a folder the path is empty, which Text takes as an empty file and Write as a reason to
// fail; the text in `error` is not passed on.
std::string SettingsPathIn(PlayerPlaces& places) {
    std::string error;
    const std::optional<std::string> folder = places.ConfigFolder(error);
    return folder ? PathIn(*folder, "brinecount.ini") : std::string();
}

}  // namespace brine

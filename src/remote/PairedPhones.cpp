/*
 * Keeps the list of paired phones and turns it to and from one line of text. In that line ';'
 * parts the phones and ',' parts a phone's id, key, last-seen time and name, in that order; names
 * are escaped so that neither mark can occur inside one. Decode passes its entries through Add, so
 * a list read back obeys the same limit and the same rule of unique ids. Names go through FitName
 * on every way in.
 */
#include "remote/PairedPhones.h"

#include <algorithm>
#include <charconv>

#include "text/HexText.h"
#include "text/PercentText.h"

namespace brine {

namespace {

constexpr char kPhoneBreak = ';';
constexpr char kFieldBreak = ',';

// Digits a to f must be lower case; capitals are refused, as is any other length.
bool IsHex(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Names are kept with every byte that could break the line or a field written as %XX.
std::string EncodeName(std::string_view name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Unsigned, so that the bytes of a UTF-8 character, 0x80 and up, never compare as below
        // 0x20 and are kept as they are. A ';' is 0x3B and becomes "%3B"; '%' is escaped too, or a
        // name holding "%3B" would read back as ';'.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%' || c == kPhoneBreak || c == kFieldBreak) {
            out += '%';
            out += kDigits[byte >> 4];
            out += kDigits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

std::optional<PairedPhone> DecodePhone(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, kFieldBreak);
    if (fields.size() != 4 || !IsHex(fields[0], 16) || !IsHex(fields[1], 64)) {
        return std::nullopt;
    }
    PairedPhone phone;
    phone.id = std::string(fields[0]);
    // The 64 digits checked above make 32 bytes, the size of phone.key; std::copy checks no
    // bounds, so that test must stay ahead of it.
    const std::string key = *FromHexText(fields[1]);
    std::copy(key.begin(), key.end(), phone.key.begin());
    const auto [end, error] =
        std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), phone.lastSeen);
    // The number must fill its field: "12x" stops short at the x and is refused, as are an empty
    // field, a negative time and a value too large for 64 bits.
    if (error != std::errc() || end != fields[2].data() + fields[2].size() || phone.lastSeen < 0) {
        return std::nullopt;
    }
    const std::optional<std::string> name = FromPercentText(fields[3], false);
    if (!name) {
        return std::nullopt;
    }
    phone.name = PairedPhones::FitName(*name);
    return phone;
}

// The length of the UTF-8 character that starts at `at`; 0 when no whole, valid one does.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    // The first byte alone tells the length: 0xC3 gives 2, 0xE2 gives 3. Continuation bytes (0x80
    // to 0xBF), 0xC0, 0xC1 and bytes above 0xF4 start no character and give 0.
    const std::size_t length = first < 0x80                     ? 1
                               : first >= 0xC2 && first <= 0xDF ? 2
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    // A character cut off by the end of the text counts as none; this also keeps the loop below
    // inside the view.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string PairedPhones::FitName(std::string_view name) {
    // Whole characters only: a byte that starts none is a '?', a control character (a line
    // break, a tab, an escape) a blank, and the
    // name ends before the character that would take it past kLongestName.
    std::string fitted;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = CharacterAt(name, at);
        const std::string_view character =
            length == 0 ? std::string_view("?") : name.substr(at, length);
        // Tested before appending, so that no character is split: after 63 bytes a two-byte one
        // would make 65, and the name stays at 63.
        if (fitted.size() + character.size() > kLongestName) {
            break;
        }
        const bool control =
            character.size() == 1 &&
            (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7f);
        fitted += control ? std::string_view(" ") : character;
        // A byte that starts no character is stepped over alone, so the loop always moves on and
        // the next byte is judged afresh.
        at += length == 0 ? 1 : length;
    }
    return fitted.empty() ? "Phone" : fitted;
}

bool PairedPhones::Add(PairedPhone phone) {
    // An id already in the list is refused as well as a ninth phone, so the searches by id have at
    // most one match.
    if (phones_.size() >= kMostPhones || Find(phone.id) != nullptr) {
        return false;
    }
    phone.name = FitName(phone.name);
    phones_.push_back(std::move(phone));
    return true;
}

bool PairedPhones::Forget(std::string_view id) {
    const auto found = std::find_if(phones_.begin(), phones_.end(),
                                    [id](const PairedPhone& p) { return p.id == id; });
    if (found == phones_.end()) {
        return false;
    }
    phones_.erase(found);
    return true;
}

bool PairedPhones::Rename(std::string_view id, std::string_view name) {
    for (PairedPhone& phone : phones_) {
        if (phone.id == id) {
            phone.name = FitName(name);
            return true;
        }
    }
    return false;
}

// An id that is not in the list changes nothing, and the caller is not told.
void PairedPhones::Seen(std::string_view id, std::int64_t when) {
    for (PairedPhone& phone : phones_) {
        if (phone.id == id) {
            phone.lastSeen = when;
        }
    }
}

// The pointer leads into phones_, so a later Add or Forget may leave it dangling; null when no
// phone has the id.
const PairedPhone* PairedPhones::Find(std::string_view id) const {
    for (const PairedPhone& phone : phones_) {
        if (phone.id == id) {
            return &phone;
        }
    }
    return nullptr;
}

std::string PairedPhones::Encode() const {
    std::string line;
    for (const PairedPhone& phone : phones_) {
        if (!line.empty()) {
            line += kPhoneBreak;
        }
        line += phone.id;
        line += kFieldBreak;
        line += HexText(
            std::string_view(reinterpret_cast<const char*>(phone.key.data()), phone.key.size()));
        line += kFieldBreak;
        line += std::to_string(phone.lastSeen);
        line += kFieldBreak;
        line += EncodeName(phone.name);
    }
    return line;
}

PairedPhones PairedPhones::Decode(std::string_view line) {
    PairedPhones phones;
    if (line.empty()) {
        return phones;
    }
    for (const std::string_view text : Split(line, kPhoneBreak)) {
        if (phones.phones_.size() == kMostPhones) {
            break;
        }
        // A malformed entry is dropped and the ones after it are still read. Of two entries with
        // one id the first stands, since Add refuses the second.
        if (std::optional<PairedPhone> phone = DecodePhone(text)) {
            phones.Add(std::move(*phone));
        }
    }
    return phones;
}

}  // namespace brine

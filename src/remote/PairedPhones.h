// The phones paired with this tally, at most eight: each with its id, the name the player knows
// it by, its key and when it was last seen. Kept as one line of the settings file (private, as
// that file is); a line that is not one this wrote is read as far as it holds, never further.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "remote/PhoneKeys.h"

namespace brine {

struct PairedPhone {
    std::string id;    // 16 hexadecimal digits
    std::string name;  // one line, at most kLongestName bytes
    PhoneKey key{};
    std::int64_t lastSeen = 0;  // seconds since 1970; 0: not since pairing

    bool operator==(const PairedPhone&) const = default;
};

class PairedPhones {
  public:
    static constexpr std::size_t kMostPhones = 8;
    static constexpr std::size_t kLongestName = 64;

    // Adds a phone; false when eight are paired already.
    bool Add(PairedPhone phone);
    // Removes a phone at once; false when none has the id.
    bool Forget(std::string_view id);
    bool Rename(std::string_view id, std::string_view name);
    void Seen(std::string_view id, std::int64_t when);
    const PairedPhone* Find(std::string_view id) const;
    const std::vector<PairedPhone>& All() const { return phones_; }

    std::string Encode() const;
    static PairedPhones Decode(std::string_view line);
    // A name as it is kept: one line, no longer than kLongestName, never empty.
    static std::string FitName(std::string_view name);

  private:
    std::vector<PairedPhone> phones_;
};

}  // namespace brine

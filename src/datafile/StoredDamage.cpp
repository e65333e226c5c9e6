/*
 * Converts damage between the extended figure in memory and the data file's whole number, using
 * kMillion as the scale in both directions.
 */
#include "datafile/StoredDamage.h"

#include "model/IntegerText.h"

namespace brine {

namespace {

constexpr Extended kMillion = 1000000;

}  // namespace

std::int64_t StoredDamageUnits(Extended damage) {
    return RoundHalfEven(Multiply(damage, kMillion));
}

std::string StoredDamageText(Extended damage) {
    return std::to_string(StoredDamageUnits(damage));
}

std::optional<std::int64_t> ReadStoredDamageUnits(std::string_view line) {
    return ParseIntegerText(line, -kLargestStoredUnits, kLargestStoredUnits);
}

std::optional<Extended> ReadStoredDamage(std::string_view line) {
    const auto units = ReadStoredDamageUnits(line);
    // Kept apart from a stored "0", so that a caller can tell an unreadable line from no damage.
    if (!units) {
        return std::nullopt;
    }
    return Divide(static_cast<Extended>(*units), kMillion);
}

}  // namespace brine

/*
 * Builds the configuration and data files as text, and drives the tool through the same handlers
 * that a player's clicks would reach. The constructor fills the in-memory store and creates the
 * form; Start then runs the start-up sequence, after which presses and list choices make sense.
 * Tests look at results through the tool's state or through the data file's marker lines.
 */
#include "Harness.h"

#include <gtest/gtest.h>

#include <map>

#include "io/LineBuffer.h"

namespace brine::test {

std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Each vessel takes 14 lines: the number header, such as [001], and 13 fields. The field order is
// what gives a line its meaning, so lines cannot be moved or dropped.
std::string ConfigText(const std::vector<VesselRow>& rows) {
    std::vector<std::string> lines{"Vessels for tests", "SHIP STATS", "(skipped)"};
    int number = 1;
    for (const VesselRow& row : rows) {
        char header[16];
        std::snprintf(header, sizeof header, "[%03d]", number++);
        lines.push_back(header);
        lines.insert(lines.end(), {row.name, row.kind, "wood", row.portrait, "MxDm" + row.maxDamage,
                                   "RamD" + row.ramDamage});
        // Filler for fields 7 to 12, which keeps the cannon class in place as field 13.
        for (int field = 7; field <= 12; ++field) {
            lines.push_back("Fld " + std::to_string(field));
        }
        lines.push_back("CnCl" + row.cannonClass);
    }
    lines.push_back("----------");
    return CrLf(lines);
}

std::vector<VesselRow> StandardFleet() {
    return {{"Sloop", "ship", "sloop.png", "20", "1", "S"},
            {"Cutter", "ship", "cutter.png", "25", "1", "S"},
            {"War Brig", "ship", "brig.png", "40", "2", "M"},
            {"Frigate", "ship", "frigate.png", "50", "3", "L"},
            {"Kraken", "monster", "kraken.png", "90", "5", "L"}};
}

std::string DataFileText(const std::string& vessel, const std::string& damage,
                         const std::string& log, const std::string& options) {
    std::vector<std::string> lines{"==HomeVessel==", vessel, "==Message==", "", "==TallyOptions=="};
    // Each sign becomes a line of its own, so the default ten signs add ten lines after the
    // marker.
    for (const char sign : options) {
        lines.emplace_back(1, sign);
    }
    lines.insert(lines.end(), {"==HomeDmg==", damage, "==HDRepair==", log});
    return CrLf(lines);
}

// Leaves the data file absent, so a test can also start without one. Until it exists, the at()
// calls in Data, DataValue and SetDataValue throw.
Harness::Harness(const std::vector<VesselRow>& fleet) {
    files.files[kConfig] = ConfigText(fleet);
    for (const VesselRow& row : fleet) {
        files.files[PathIn(kWork, "images/" + row.portrait)] = "picture";
    }
    tool.FormCreate(kWork);
}

// The stamp makes the content count as just written. A plain assignment to files leaves the change
// time alone, which is 0, long ago, unless a test has set it.
void Harness::WriteDataNow(const std::string& bytes) {
    files.files[kData] = bytes;
    files.changedNs[kData] =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
}

// A value is the line right after its marker. The marker must be present, as the result of Find is
// used unchecked.
std::string Harness::DataValue(const std::string& marker) const {
    LineBuffer buffer;
    buffer.LoadText(files.files.at(kData));
    return buffer.Line(buffer.Find(marker) + 1);
}

void Harness::SetDataValue(const std::string& marker, const std::string& value) {
    LineBuffer buffer;
    buffer.LoadText(files.files.at(kData));
    buffer.Replace(buffer.Find(marker) + 1, value);
    files.files[kData] = buffer.Text();
}

void Harness::Press(const std::string& presses) {
    static const std::map<char, void (Tally::*)()> kHandlers{
        {'h', &Tally::Image7MouseUp},  {'r', &Tally::Image9MouseUp},  {'H', &Tally::Image8MouseUp},
        {'R', &Tally::Image10MouseUp}, {'x', &Tally::Image11MouseUp}, {'u', &Tally::Image19MouseUp},
        {'U', &Tally::Image23MouseUp}, {'0', &Tally::Image12MouseUp}};
    for (const char press : presses) {
        const auto handler = kHandlers.find(press);
        // An unknown letter leaves Press before the end iterator is dereferenced; the presses
        // before it have already run.
        ASSERT_NE(handler, kHandlers.end()) << "unknown press " << press;
        (tool.*(handler->second))();
    }
}

void Harness::Start() {
    // A failed ASSERT returns only from Start, so the calling test is marked as failed but carries
    // on.
    ASSERT_NO_THROW(tool.FormShow());
}

void Harness::ChooseOwn(const std::string& name) {
    // Setting the position on MemoryForm runs no handler, so the change handler has to be called
    // here. The selection must come first, because the handler works on it.
    form.SetListPosition(ListId::ComboBox1, form.FindInList(ListId::ComboBox1, name));
    tool.ComboBox1Change();
}

void Harness::ChooseEnemy(const std::string& name) {
    form.SetListPosition(ListId::ComboBox2, form.FindInList(ListId::ComboBox2, name));
    tool.ComboBox2Change();
}

std::array<bool, kOptionCount> OptionSigns(const std::string& tenSigns) {
    std::array<bool, kOptionCount> options{};
    // Stops at the shorter of the two: missing signs leave their options off and extra ones are
    // ignored. "+-+" sets options 0 and 2.
    for (std::size_t k = 0; k < options.size() && k < tenSigns.size(); ++k) {
        options[k] = tenSigns[k] == '+';
    }
    return options;
}

void Harness::SetOptions(const std::string& tenSigns) {
    // Writes straight into the state, without running a handler of the tool.
    State().Options = OptionSigns(tenSigns);
}

}  // namespace brine::test

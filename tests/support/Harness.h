// The whole core on in-memory files and the core's face, in the working folder "/w".
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "MemoryFileStore.h"
#include "TestFace.h"
#include "battle/Tally.h"
#include "io/WorkDir.h"

namespace brine::test {

struct VesselRow {
    std::string name;
    std::string kind;
    std::string portrait;
    std::string maxDamage;
    std::string ramDamage;
    std::string cannonClass;
};

// A Config.txt with a SHIP STATS section holding these rows as vessels 1, 2, 3, ...
std::string ConfigText(const std::vector<VesselRow>& rows);

// Sloop 20/1/S, Cutter 25/1/S, War Brig 40/2/M, Frigate 50/3/L, then a monster.
std::vector<VesselRow> StandardFleet();

// The ten options from ten signs, '+' for set (MeleeScale first).
std::array<bool, kOptionCount> OptionSigns(const std::string& tenSigns);

// CR LF after every line.
std::string CrLf(const std::vector<std::string>& lines);

// The data file as the tool creates it, with its damage and log lines set.
std::string DataFileText(const std::string& vessel, const std::string& damage,
                         const std::string& log, const std::string& options = "+-+----+--");

struct Harness {
    // Joined as the tool joins them, with the system's separator.
    static inline const std::string kWork = "/w";
    static inline const std::string kConfig = PathIn(kWork, "Config.txt");
    static inline const std::string kData = PathIn(kWork, "KeelData.txt");
    static inline const std::string kMessage = PathIn(kWork, "KeelMsg.txt");

    MemoryFileStore files;
    TestFace form{&files};
    std::vector<std::chrono::milliseconds> pauses;
    // The wall clock the tool sees: it moves only with the tool's pauses and Wait.
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
    Tally tool{form, files,
               [this](std::chrono::milliseconds d) {
                   pauses.push_back(d);
                   now += d;
               },
               RetryPolicy{}, [this] { return now; }};

    explicit Harness(const std::vector<VesselRow>& fleet = StandardFleet());

    BattleState& State() { return tool.MutableState(); }
    std::string& Data() { return files.files.at(kData); }
    // The line after `marker` in the data file.
    std::string DataValue(const std::string& marker) const;
    void SetDataValue(const std::string& marker, const std::string& value);
    // Runs the start-up sequence; a failure fails the test.
    void Start();
    // Selects an entry and runs the list's change handler, as the player would.
    void ChooseOwn(const std::string& name);
    void ChooseEnemy(const std::string& name);
    void SetOptions(const std::string& tenSigns);
    // A press sequence: 'h' own hit, 'r' own rock, 'H' enemy hit, 'R' enemy rock, 'x' ram,
    // 'u' own repair, 'U' enemy repair, '0' reset.
    void Press(const std::string& presses);
    // Lets time pass, as between two timer ticks.
    void Wait(std::chrono::milliseconds duration) { now += duration; }
    // Another program writes the data file now (not long ago, as plain writes count).
    void WriteDataNow(const std::string& bytes);
};

}  // namespace brine::test

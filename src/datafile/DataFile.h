// KeelData.txt: the own ship's vessel, damage and log, the options and the report template.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileAccess.h"
#include "io/LineBuffer.h"
#include "model/BattleState.h"

namespace brine {

inline constexpr std::string_view kHomeVesselMarker = "==HomeVessel==";
inline constexpr std::string_view kMessageMarker = "==Message==";
inline constexpr std::string_view kOptionsMarker = "==TallyOptions==";
inline constexpr std::string_view kHomeDamageMarker = "==HomeDmg==";
inline constexpr std::string_view kHomeLogMarker = "==HDRepair==";
inline constexpr std::string_view kDataFileName = "KeelData.txt";

// One value line to change. A waiting update is replayed on what another program wrote
// meanwhile, so its log change is the event's own (a token added or taken away), not memory's
// whole log.
struct Replacement {
    enum class Rule {
        Set,          // the line becomes the text
        OwnLog,       // the line becomes the own log as memory holds it when applied
        LargerOnly,   // the damage line becomes the text only when `units` is larger than it
        Append,       // the text is added at the line's end
        RemoveLast,   // the text is taken off the line's end, where it stands there
        RemoveEvery,  // every occurrence of the text is taken out of the line
    };
    std::string_view marker;
    std::string text;
    Rule rule = Rule::Set;
    std::int64_t units = 0;  // LargerOnly: the damage's stored value
};

// One update of the file: its replacements now, and how it is replayed once it had to wait
// (none given: the same replacements).
struct DataFileUpdate {
    std::vector<Replacement> now = {};
    std::vector<Replacement> replay = {};
};

class DataFile {
  public:
    DataFile(BattleState& state, LineBuffer& buffer, FileAccess& files)
        : state_(state), buffer_(buffer), files_(files) {}

    std::string Path() const;
    bool Exists() const;

    // Marker lookup in the shared buffer: the k-th line after the marker (letter case ignored);
    // a missing marker counts as standing just before the first line.
    std::string Value(std::string_view marker, int k = 1) const;
    // The same without a copy, valid until the buffer next changes.
    std::string_view ValueView(std::string_view marker, int k = 1) const;

    // The file's settled content into the shared buffer (see FileAccess::LoadSettled); while
    // updates wait for Commit, the content they made, which is what the file is about to hold.
    // A data file without all five sections (as a writer that truncated it leaves it for a
    // moment) must hold still for 2 s, a whole one for 250 ms, before it is taken.
    LoadOutcome LoadIfPresent();
    static std::chrono::milliseconds SettleFor(std::string_view bytes);

    // The index of a marker's line in the shared buffer (-1 when missing) and the line at an
    // index, for reading the ten option lines with one lookup.
    int MarkerLine(std::string_view marker) const { return buffer_.Find(marker); }
    std::string LineAt(int index) const { return buffer_.Line(index); }

    // Reads the file at start-up, repairing an unreadable damage and a short log, and writes it
    // back; creates it with its defaults when it is missing.
    void LoadOrCreateDataFile();

    // Loads the file, replaces the value lines in order (a missing marker skips its line); the
    // save follows at Commit, so that a handler's updates reach the disk once, after the window
    // has shown what they record. Does nothing when the file is missing: it is only created at
    // start-up. While the file is being written by another program, or when the save fails,
    // the update waits (see ReplayWaitingUpdates); an update made while others wait waits
    // behind them.
    void UpdateDataFile(DataFileUpdate update);

    // Saves what the updates since the last Commit made of the file, or replays the waiting
    // ones on its settled content. Throws what a failed save throws; the updates then wait.
    void Commit();
    // True while updates wait for Commit or for the file.
    bool HasUnsaved() const { return unsaved_.has_value() || !waiting_.empty(); }

    // The own hit, rock or ram that added `token` to the own log.
    void StoreOwnEvent(std::string_view token);
    // The repair that took `token` off the own log's end, or every occurrence of it (an enemy
    // ram's repair); an empty token for a repair that left the own log alone.
    void StoreRepair(std::string_view token, bool everyOccurrence = false);
    void StoreOwnVessel();
    // The own damage alone, after the enemy vessel's choice rescaled it.
    void StoreOwnDamage();
    void StoreReset();

    // True while updates wait for the file: it was being written by another program, changed
    // since it was read, or could not be saved.
    bool HasWaitingUpdates() const { return !waiting_.empty(); }
    // Replays the waiting updates, in order, on the file's settled content, by their rules
    // (a larger stored damage kept, a token added to the file's own log); Commit saves it.
    // True when the buffer holds the file as it is to be (or it is gone, or nothing waited);
    // false while it is still being written.
    bool ReplayWaitingUpdates();

    // Writes the k-th line after a marker as another program editing the file would: over
    // the file's settled content, never over content still being written. False when nothing
    // was written (no file, no such marker, or the file is being written).
    bool EditValue(std::string_view marker, int k, const std::string& text);

  private:
    BattleState& state_;
    LineBuffer& buffer_;
    FileAccess& files_;
    // Updates not yet on the disk, in order.
    std::vector<DataFileUpdate> waiting_;
    // The file as the waiting updates made it, ready for Commit; none while they wait for the
    // file itself.
    std::optional<std::string> unsaved_;
    std::uint64_t unsavedRevision_ = 0;  // the buffer's, when it held `unsaved_`
    bool freshUpdate_ = false;           // an update came since the last Commit

    void ApplyReplacement(const Replacement& replacement);
    // Replays the waiting updates into `unsaved_`; throws what a failed load throws.
    bool Replay();
    void CreateDataFile();
    void SaveIfChanged();
};

}  // namespace brine

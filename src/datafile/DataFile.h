// KeelData.txt: the own ship's vessel, damage and log, the options and the report template.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleState.h"
#include "io/FileAccess.h"
#include "io/LineBuffer.h"

namespace brine {

inline constexpr std::string_view kHomeVesselMarker = "==HomeVessel==";
inline constexpr std::string_view kMessageMarker = "==Message==";
inline constexpr std::string_view kOptionsMarker = "==TallyOptions==";
inline constexpr std::string_view kHomeDamageMarker = "==HomeDmg==";
inline constexpr std::string_view kHomeLogMarker = "==HDRepair==";
inline constexpr std::string_view kDataFileName = "KeelData.txt";

// One value line to replace. A damage replacement under the larger-only rule writes only when
// the new damage is larger than the one in the file.
struct Replacement {
    std::string_view marker;
    std::string text;
    bool largerOnly = false;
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

    // Loads the file into the shared buffer; false when there is no file.
    // The file's settled content into the shared buffer (see FileAccess::LoadSettled). A
    // data file without all five sections (as a writer that truncated it leaves it for a
    // moment) must hold still for 2 s, a whole one for 250 ms, before it is taken.
    LoadOutcome LoadIfPresent() { return files_.LoadSettled(buffer_, Path(), SettleFor); }
    static std::chrono::milliseconds SettleFor(std::string_view bytes);

    // The index of a marker's line in the shared buffer (-1 when missing) and the line at an
    // index, for reading the ten option lines with one lookup.
    int MarkerLine(std::string_view marker) const { return buffer_.Find(marker); }
    std::string LineAt(int index) const { return buffer_.Line(index); }

    // Reads the file at start-up, repairing an unreadable damage and a short log, and writes it
    // back; creates it with its defaults when it is missing.
    void LoadOrCreateDataFile();

    // Loads the file, replaces the value lines in order (a missing marker skips its line), and
    // saves it. Does nothing when the file is missing: it is only created at start-up.
    void UpdateDataFile(const std::vector<Replacement>& replacements);

    void StoreOwnEvent();
    void StoreRepair();
    void StoreOwnVessel();
    void StoreEnemyVessel();
    void StoreReset();

    // True after an update whose save failed or had to wait (the file was being written by
    // another program): the file then lags behind memory.
    bool HasUnsavedChanges() const { return unsaved_; }
    // Tries once to write the own vessel, damage and log from memory; true when the file is
    // in step again (or gone); false while it fails or the file is still being written.
    bool TrySaveUnsavedChanges();

    // Writes the k-th line after a marker as another program editing the file would: over
    // the file's settled content, never over content still being written. False when nothing
    // was written (no file, no such marker, or the file is being written).
    bool EditValue(std::string_view marker, int k, const std::string& text);

    // Runs as each update begins, before the file is read and written.
    void SetBeforeUpdate(std::function<void()> beforeUpdate) {
        beforeUpdate_ = std::move(beforeUpdate);
    }

  private:
    BattleState& state_;
    LineBuffer& buffer_;
    FileAccess& files_;
    bool unsaved_ = false;
    std::function<void()> beforeUpdate_;

    void ApplyReplacement(const Replacement& replacement);
    void CreateDataFile();
    void SaveIfChanged();
    bool SaveOverTakenIfChanged();
};

}  // namespace brine

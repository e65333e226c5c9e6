#include "datafile/DataFile.h"

#include "datafile/StoredDamage.h"
#include "io/BrineError.h"
#include "io/WorkDir.h"

namespace brine {

namespace {

// A log line this short holds not even one token.
constexpr std::size_t kShortestLog = 5;

constexpr std::string_view kCreatedLines[] = {
    "==HomeVessel==",
    "Sloop",
    "==Message==",
    "",
    "==TallyOptions==",
    "+",
    "-",
    "+",
    "-",
    "-",
    "-",
    "-",
    "+",
    "-",
    "-",
    "==HomeDmg==",
    "0",
    "==HDRepair==",
    "",
};

}  // namespace

std::chrono::milliseconds DataFile::SettleFor(std::string_view bytes) {
    constexpr std::chrono::milliseconds kWhole{250};
    constexpr std::chrono::milliseconds kCutShort{2000};
    LineBuffer lines;
    lines.LoadText(bytes);
    for (const std::string_view marker :
         {kHomeVesselMarker, kMessageMarker, kOptionsMarker, kHomeDamageMarker, kHomeLogMarker}) {
        const int at = lines.Find(marker);
        if (at < 0 || at + 1 >= lines.Count()) {
            return kCutShort;
        }
    }
    return kWhole;
}

std::string DataFile::Path() const {
    return PathIn(state_.WorkDir, std::string(kDataFileName));
}

bool DataFile::Exists() const {
    return files_.Exists(Path());
}

std::string DataFile::Value(std::string_view marker, int k) const {
    return buffer_.Line(buffer_.Find(marker) + k);
}

void DataFile::ApplyReplacement(const Replacement& replacement) {
    const int marker = buffer_.Find(replacement.marker);
    if (marker < 0) {
        return;
    }
    if (replacement.largerOnly) {
        const std::int64_t stored = ReadStoredDamageUnits(buffer_.Line(marker + 1)).value_or(0);
        if (!(StoredDamageUnits(state_.HomeDamage) > stored)) {
            return;
        }
    }
    buffer_.Replace(marker + 1, replacement.text);
}

void DataFile::CreateDataFile() {
    buffer_.Clear();
    for (const std::string_view line : kCreatedLines) {
        buffer_.Append(line);
    }
    files_.SaveWithRetry(buffer_, Path());
    state_.HomeVesselName = "Sloop";
    state_.EnemyVesselName = "Sloop";
    state_.MessageTemplate.clear();
    state_.Options[static_cast<std::size_t>(Option::MeleeScale)] = true;
    state_.Options[static_cast<std::size_t>(Option::ShowBalls)] = true;
    state_.Options[static_cast<std::size_t>(Option::ShortReport)] = true;
}

void DataFile::LoadOrCreateDataFile() {
    state_.Options.fill(false);
    if (!Exists()) {
        CreateDataFile();
        return;
    }
    // Before the window shows: a file that another program is writing is waited for, briefly.
    files_.LoadSettledWaiting(buffer_, Path(), SettleFor, std::chrono::milliseconds(3000));
    state_.HomeVesselName = Value(kHomeVesselMarker);
    state_.MessageTemplate = Value(kMessageMarker);
    for (int k = 1; k <= kOptionCount; ++k) {
        state_.Options[static_cast<std::size_t>(k - 1)] = Value(kOptionsMarker, k) == "+";
    }
    if (const auto damage = ReadStoredDamage(Value(kHomeDamageMarker))) {
        state_.HomeDamage = *damage;
    } else {
        state_.HomeDamage = 0;
        ApplyReplacement({kHomeDamageMarker, "0"});
    }
    if (Value(kHomeLogMarker).size() < kShortestLog) {
        ApplyReplacement({kHomeLogMarker, ""});
    }
    state_.HomeLog = Value(kHomeLogMarker);
    SaveIfChanged();
}

// A file that another program is still writing, or wrote since it was read, is not saved
// over: the update waits in memory and a later poll writes it once the file has settled.
void DataFile::UpdateDataFile(const std::vector<Replacement>& replacements) {
    if (beforeUpdate_) {
        beforeUpdate_();
    }
    if (!Exists()) {
        unsaved_ = false;
        return;
    }
    try {
        switch (LoadIfPresent()) {
            case LoadOutcome::Missing:
                unsaved_ = false;
                return;
            case LoadOutcome::Unsettled:
                unsaved_ = true;
                return;
            case LoadOutcome::Settled:
                break;
        }
        for (const Replacement& replacement : replacements) {
            ApplyReplacement(replacement);
        }
        if (!SaveOverTakenIfChanged()) {
            unsaved_ = true;
            return;
        }
    } catch (const BrineError&) {
        unsaved_ = true;
        throw;
    }
    unsaved_ = false;
}

// A save that would write back exactly the bytes just loaded is left out: the file already
// holds them, and a change another program made meanwhile is not overwritten.
void DataFile::SaveIfChanged() {
    if (!files_.Unchanged(buffer_, Path())) {
        files_.SaveWithRetry(buffer_, Path());
    }
}

// The same, for changes made to content taken from the file: false when another program
// changed the file since, which is then left as that program wrote it.
bool DataFile::SaveOverTakenIfChanged() {
    return files_.Unchanged(buffer_, Path()) || files_.SaveOverTaken(buffer_, Path());
}

void DataFile::StoreOwnEvent() {
    UpdateDataFile({{kHomeDamageMarker, StoredDamageText(state_.HomeDamage), true},
                    {kHomeLogMarker, state_.HomeLog}});
}

void DataFile::StoreRepair() {
    UpdateDataFile({{kHomeDamageMarker, StoredDamageText(state_.HomeDamage)},
                    {kHomeLogMarker, state_.HomeLog}});
}

void DataFile::StoreOwnVessel() {
    UpdateDataFile({{kHomeVesselMarker, state_.HomeVesselName},
                    {kHomeDamageMarker, StoredDamageText(state_.HomeDamage)}});
}

void DataFile::StoreEnemyVessel() {
    UpdateDataFile({{kHomeDamageMarker, StoredDamageText(state_.HomeDamage)}});
}

void DataFile::StoreReset() {
    UpdateDataFile({{kHomeDamageMarker, "0"}, {kHomeLogMarker, ""}});
}

bool DataFile::EditValue(std::string_view marker, int k, const std::string& text) {
    if (!Exists() || LoadIfPresent() != LoadOutcome::Settled) {
        return false;
    }
    const int at = buffer_.Find(marker);
    if (at < 0) {
        return false;
    }
    buffer_.Replace(at + k, text);
    return SaveOverTakenIfChanged();
}

bool DataFile::TrySaveUnsavedChanges() {
    try {
        UpdateDataFile({{kHomeVesselMarker, state_.HomeVesselName},
                        {kHomeDamageMarker, StoredDamageText(state_.HomeDamage)},
                        {kHomeLogMarker, state_.HomeLog}});
    } catch (const BrineError&) {
        return false;
    }
    return !unsaved_;
}

}  // namespace brine

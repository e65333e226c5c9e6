#include "datafile/DataFile.h"

#include <utility>

#include "datafile/StoredDamage.h"
#include "io/BrineError.h"
#include "io/WorkDir.h"
#include "model/EventLog.h"

namespace brine {

namespace {

// A log line this short holds not even one token.
constexpr std::size_t kShortestLog = 5;

constexpr std::string_view kCreatedLines[] = {
    kHomeVesselMarker,
    "Sloop",
    kMessageMarker,
    "",
    kOptionsMarker,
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
    kHomeDamageMarker,
    "0",
    kHomeLogMarker,
    "",
};

}  // namespace

std::chrono::milliseconds DataFile::SettleFor(std::string_view bytes) {
    constexpr std::chrono::milliseconds kWhole{250};
    constexpr std::chrono::milliseconds kCutShort{2000};
    LineBuffer lines;
    lines.LoadText(bytes);
    // A marker on the last line has an empty value when a line break ends it, as a writer
    // that joins the lines leaves an empty log; without the break it may be cut inside.
    const int lastValue = lines.Count() + (bytes.ends_with('\n') || bytes.ends_with('\r') ? 1 : 0);
    for (const std::string_view marker :
         {kHomeVesselMarker, kMessageMarker, kOptionsMarker, kHomeDamageMarker, kHomeLogMarker}) {
        const int at = lines.Find(marker);
        if (at < 0 || at + 1 >= lastValue) {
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
    return std::string(ValueView(marker, k));
}

std::string_view DataFile::ValueView(std::string_view marker, int k) const {
    return buffer_.LineView(buffer_.Find(marker) + k);
}

void DataFile::ApplyReplacement(const Replacement& replacement) {
    using Rule = Replacement::Rule;
    const int marker = buffer_.Find(replacement.marker);
    if (marker < 0) {
        return;
    }
    const std::string_view line = buffer_.LineView(marker + 1);
    std::string changed;
    switch (replacement.rule) {
        case Rule::Set:
            changed = replacement.text;
            break;
        case Rule::OwnLog:
            changed = state_.Home.Log;
            break;
        case Rule::LargerOnly:
            if (!(replacement.units > ReadStoredDamageUnits(line).value_or(0))) {
                return;
            }
            changed = replacement.text;
            break;
        case Rule::Append:
            changed.reserve(line.size() + replacement.text.size());
            changed.append(line).append(replacement.text);
            break;
        case Rule::RemoveLast:
            if (!line.ends_with(replacement.text)) {
                return;
            }
            changed = line.substr(0, line.size() - replacement.text.size());
            break;
        case Rule::RemoveEvery:
            changed = line;
            RemoveEvery(changed, replacement.text);
            break;
    }
    buffer_.Replace(marker + 1, std::move(changed));
}

void DataFile::CreateDataFile() {
    buffer_.Clear();
    for (const std::string_view line : kCreatedLines) {
        buffer_.Append(line);
    }
    try {
        files_.SaveWithRetry(buffer_, Path());
    } catch (const BrineError& error) {
        throw UnwritableFolderError(error.what());
    }
    state_.Home.VesselName = "Sloop";
    state_.Enemy.VesselName = "Sloop";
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
    state_.Home.VesselName = Value(kHomeVesselMarker);
    state_.MessageTemplate = Value(kMessageMarker);
    for (int k = 1; k <= kOptionCount; ++k) {
        state_.Options[static_cast<std::size_t>(k - 1)] = Value(kOptionsMarker, k) == "+";
    }
    if (const auto damage = ReadStoredDamage(Value(kHomeDamageMarker))) {
        state_.Home.Damage = *damage;
    } else {
        state_.Home.Damage = 0;
        ApplyReplacement({kHomeDamageMarker, "0"});
    }
    if (Value(kHomeLogMarker).size() < kShortestLog) {
        ApplyReplacement({kHomeLogMarker, ""});
    }
    state_.Home.Log = Value(kHomeLogMarker);
    SaveIfChanged();
}

LoadOutcome DataFile::LoadIfPresent() {
    if (unsaved_) {
        if (buffer_.Revision() != unsavedRevision_) {
            buffer_.Clear();
            buffer_.LoadText(*unsaved_);
            unsavedRevision_ = buffer_.Revision();
        }
        return LoadOutcome::Settled;
    }
    return files_.LoadSettled(buffer_, Path(), SettleFor);
}

// A file that another program is still writing, or wrote since it was read, is not saved
// over: the update waits in memory and is replayed once the file has settled.
void DataFile::UpdateDataFile(DataFileUpdate update) {
    waiting_.push_back(std::move(update));
    freshUpdate_ = true;
    if (!unsaved_) {
        if (waiting_.size() > 1) {
            return;  // replayed with the others at Commit
        }
        // A load that fails throws, and the update waits.
        switch (LoadIfPresent()) {
            case LoadOutcome::Missing:
                waiting_.clear();
                return;
            case LoadOutcome::Unsettled:
                return;
            case LoadOutcome::Settled:
                break;
        }
    } else {
        LoadIfPresent();
    }
    for (const Replacement& replacement : waiting_.back().now) {
        ApplyReplacement(replacement);
    }
    unsaved_ = buffer_.Text();
    unsavedRevision_ = buffer_.Revision();
}

// A failure is the handler's when it made an update; updates that already waited were told
// of when they failed, and wait on quietly.
void DataFile::Commit() {
    const bool fresh = std::exchange(freshUpdate_, false);
    try {
        if (!unsaved_ && !waiting_.empty()) {
            Replay();
        }
        if (!unsaved_) {
            return;
        }
        std::string bytes = std::move(*unsaved_);
        unsaved_.reset();
        // A file changed since it was read keeps the updates waiting, to be replayed on it.
        if (files_.Unchanged(bytes, Path()) || files_.SaveOverTaken(std::move(bytes), Path())) {
            waiting_.clear();
            if (buffer_.Revision() == unsavedRevision_) {
                files_.Holds(buffer_, Path());
            }
        }
    } catch (const BrineError&) {
        if (fresh) {
            throw;
        }
    }
}

bool DataFile::Replay() {
    if (waiting_.empty() || unsaved_) {
        return true;
    }
    switch (files_.LoadSettled(buffer_, Path(), SettleFor)) {
        case LoadOutcome::Missing:
            waiting_.clear();
            return true;
        case LoadOutcome::Unsettled:
            return false;
        case LoadOutcome::Settled:
            break;
    }
    for (const DataFileUpdate& update : waiting_) {
        for (const Replacement& replacement : update.replay.empty() ? update.now : update.replay) {
            ApplyReplacement(replacement);
        }
    }
    unsaved_ = buffer_.Text();
    unsavedRevision_ = buffer_.Revision();
    return true;
}

bool DataFile::ReplayWaitingUpdates() {
    try {
        return Replay();
    } catch (const BrineError&) {
        return false;
    }
}

// A save that would write back exactly the bytes just loaded is left out: the file already
// holds them, and a change another program made meanwhile is not overwritten.
void DataFile::SaveIfChanged() {
    std::string bytes = buffer_.Text();
    if (!files_.Unchanged(bytes, Path())) {
        files_.SaveWithRetry(std::move(bytes), Path());
    }
}

void DataFile::StoreOwnEvent(std::string_view token) {
    const Replacement damage{kHomeDamageMarker, StoredDamageText(state_.Home.Damage),
                             Replacement::Rule::LargerOnly, StoredDamageUnits(state_.Home.Damage)};
    // Memory's whole log now; the file's log and the event's token when it waited.
    UpdateDataFile({{damage, {kHomeLogMarker, {}, Replacement::Rule::OwnLog}},
                    {damage, {kHomeLogMarker, std::string(token), Replacement::Rule::Append}}});
}

void DataFile::StoreRepair(std::string_view token, bool everyOccurrence) {
    const Replacement damage{kHomeDamageMarker, StoredDamageText(state_.Home.Damage)};
    DataFileUpdate update{{damage, {kHomeLogMarker, {}, Replacement::Rule::OwnLog}}, {damage}};
    if (!token.empty()) {
        update.replay.push_back(
            {kHomeLogMarker, std::string(token),
             everyOccurrence ? Replacement::Rule::RemoveEvery : Replacement::Rule::RemoveLast});
    }
    UpdateDataFile(std::move(update));
}

void DataFile::StoreOwnVessel() {
    UpdateDataFile({{{kHomeVesselMarker, state_.Home.VesselName},
                     {kHomeDamageMarker, StoredDamageText(state_.Home.Damage)}}});
}

void DataFile::StoreOwnDamage() {
    UpdateDataFile({{{kHomeDamageMarker, StoredDamageText(state_.Home.Damage)}}});
}

void DataFile::StoreReset() {
    UpdateDataFile({{{kHomeDamageMarker, "0"}, {kHomeLogMarker, ""}}});
}

bool DataFile::EditValue(std::string_view marker, int k, const std::string& text) {
    if (!Exists() || LoadIfPresent() != LoadOutcome::Settled) {
        return false;
    }
    const int at = buffer_.Find(marker);
    if (at < 0) {
        return false;
    }
    buffer_.Replace(at + k, std::string(text));
    std::string bytes = buffer_.Text();
    return files_.Unchanged(bytes, Path()) || files_.SaveOverTaken(std::move(bytes), Path());
}

}  // namespace brine

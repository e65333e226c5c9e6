// Any kept battle is read without a crash: as it stands, and as a journal whose lines carry
// their checksums, so that the fuzzer reaches every field of a line behind them. What a line
// gives the record is taken as a restore takes it, and the battle then kept again.
#include <cstdint>
#include <string>
#include <string_view>

#include "MemoryFileStore.h"
#include "battle/BattleRecorder.h"
#include "battle/KeptJournal.h"
#include "battle/SavedBattle.h"
#include "io/Fingerprint.h"

namespace {

// Reads a kept battle's text as a restore does, and takes what it gives into a record.
void Restore(std::string_view text) {
    std::string why;
    std::string_view journal;
    std::optional<brine::SavedBattle> saved = brine::SavedBattle::Decode(text, why, &journal);
    if (!saved) {
        return;
    }
    std::optional<brine::CarriedBattles> carried =
        brine::BattleRecorder::ReadCarried(saved->Recorded, why);
    if (!carried) {
        return;
    }
    const brine::JournalRead read =
        brine::ReadJournal(journal, *saved, static_cast<int>(carried->ended.size()));
    brine::BattleState state;
    brine::test::MemoryFileStore store;
    brine::BattleRecorder recorder(state, store, {});
    recorder.TakeCarried(std::move(*carried));
    for (const brine::JournalRecord& record : read.records) {
        recorder.Take(record.change);
        recorder.DropEnded(record.added);
    }
    saved->Recorded = recorder.Carried();
    std::string again = saved->Encode();
    if (!brine::SavedBattle::Decode(again, why)) {
        std::abort();  // what was taken is kept so that it reads back
    }
}

// A snapshot of a battle under way with one ended battle waiting, as the tool writes it.
std::string Snapshot() {
    brine::SavedBattle battle;
    battle.TableKey = "0123456789abcdef";
    battle.EnemyVesselName = "Sloop";
    battle.Home.Log = ":HMHT:";
    battle.Enemy.Log = ":ENHT::ENHT:";
    battle.Home.Hits = 1;
    battle.Enemy.Hits = 2;
    brine::BattleRecord record;
    record.own = {"Brig", 40, 2, 2, 1, 0, 0};
    record.enemy = {"Sloop", 20, 3, 6, 2, 0, 0};
    record.events = {{1000, brine::EventKind::OwnHit, 2, 0}};
    battle.Recorded =
        "battle " + brine::EncodeBattle(record) + "\nended " + brine::EncodeBattle(record) + "\n";
    return battle.Encode();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Restore(input);
    static const std::string snapshot = Snapshot();
    std::string signed_ = snapshot;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        signed_ += std::string(line) + " sum=" + brine::Fingerprint(line) + "\n";
        start = end + 1;
    }
    Restore(signed_);
    return 0;
}

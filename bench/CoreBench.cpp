// The file work of the tool against the bare file operations it is made of, without painting.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TestFace.h"
#include "battle/KeptJournal.h"
#include "battle/SavedBattle.h"
#include "battle/Tally.h"
#include "history/BattleRecord.h"
#include "io/PosixFileStore.h"
#include "shell/HistoryFiles.h"

namespace {

namespace fs = std::filesystem;

// A working folder with the sample Config.txt and a data file, made once per benchmark.
struct Folder {
    fs::path dir;
    Folder() {
        dir = fs::temp_directory_path() / ("brinecount-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(BRINECOUNT_SAMPLE_DIR, dir, fs::copy_options::recursive);
    }
    ~Folder() { fs::remove_all(dir); }
    std::string Data() const { return (dir / "KeelData.txt").string(); }
};

// The face without its pixels: the rows measure the tool's work on the battle and its files.
class UnpaintedForm : public brine::test::TestFace {
  public:
    using TestFace::TestFace;
    void CopyRect(brine::PictureId, brine::PixelRect, brine::PictureId, brine::PixelRect) override {
    }
    void AssignPicture(brine::PictureId, brine::PictureId) override {}
};

struct Tool {
    brine::PosixFileStore store;
    UnpaintedForm form{&store};
    brine::Tally tool{form, store};
    explicit Tool(const Folder& folder) {
        tool.FormCreate(folder.dir.string());
        tool.FormShow();
    }
};

void BareRead(benchmark::State& state) {
    Folder folder;
    Tool started(folder);  // the data file as the tool writes it
    brine::PosixFileStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Read(folder.Data()));
    }
}
BENCHMARK(BareRead);

void PollUnchanged(benchmark::State& state) {
    Folder folder;
    Tool started(folder);
    for (auto _ : state) {
        started.tool.Label4DblClick();
    }
}
BENCHMARK(PollUnchanged);

// The same poll with the own log grown so that the data file has about the given size, up to
// the largest file the tool reads: an unchanged file costs a look at its identity, whatever
// its size.
void PollUnchangedBySize(benchmark::State& state) {
    Folder folder;
    {
        Tool first(folder);
        std::string log;
        while (log.size() + 400 < static_cast<std::size_t>(state.range(0))) {
            log += ":HMHT:";
        }
        first.tool.MutableState().Home.Log = log;
        first.tool.Image12MouseUp();  // a reset writes the file; then the long log
        std::ifstream in(folder.Data(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.rfind("==HDRepair==\r\n") + 14, std::string::npos, log + "\r\n");
        std::ofstream(folder.Data(), std::ios::binary) << text;
        fs::last_write_time(folder.Data(),
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Tool started(folder);
    for (auto _ : state) {
        started.tool.Label4DblClick();
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.Data()));
}
BENCHMARK(PollUnchangedBySize)->Arg(1 << 10)->Arg(60 << 10)->Arg(1000 << 10);

void BareLoadAndSave(benchmark::State& state) {
    Folder folder;
    Tool started(folder);
    brine::PosixFileStore store;
    for (auto _ : state) {
        const std::string bytes = store.Read(folder.Data());
        store.Replace(folder.Data(), bytes);
    }
}
BENCHMARK(BareLoadAndSave);

// Poll, state change, load and atomic save; a reset every 100 hits keeps the file's size
// that of a fight.
void OwnHit(benchmark::State& state) {
    Folder folder;
    Tool started(folder);
    int hits = 0;
    for (auto _ : state) {
        started.tool.Image7MouseUp();
        if (++hits % 100 == 0) {
            state.PauseTiming();
            started.tool.Image12MouseUp();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(OwnHit);

// The real file system, counting the bytes written to each file.
class CountingStore : public brine::FileStore {
  public:
    std::map<std::string, std::int64_t> written;

    bool Exists(const std::string& path) const override { return real_.Exists(path); }
    std::string Read(const std::string& path, std::int64_t largest) const override {
        return real_.Read(path, largest);
    }
    void AppendLine(const std::string& path, std::string_view line) override {
        written[path] += static_cast<std::int64_t>(line.size());
        real_.AppendLine(path, line);
    }
    void AppendLineUnflushed(const std::string& path, std::string_view line) override {
        written[path] += static_cast<std::int64_t>(line.size());
        real_.AppendLineUnflushed(path, line);
    }
    void Replace(const std::string& path, std::string_view bytes) override {
        written[path] += static_cast<std::int64_t>(bytes.size());
        real_.Replace(path, bytes);
    }
    void ReplaceUnflushed(const std::string& path, std::string_view bytes) override {
        written[path] += static_cast<std::int64_t>(bytes.size());
        real_.ReplaceUnflushed(path, bytes);
    }
    std::optional<brine::FileIdentity> Identity(const std::string& path) const override {
        return real_.Identity(path);
    }
    void RemoveLeftovers(const std::string& path) override { real_.RemoveLeftovers(path); }
    void Remove(const std::string& path) override { real_.Remove(path); }

    std::int64_t WrittenBesides(const std::string& path) const {
        std::int64_t bytes = 0;
        for (const auto& [file, count] : written) {
            bytes += file == path ? 0 : count;
        }
        return bytes;
    }

  private:
    brine::PosixFileStore real_;
};

// An own hit in a battle kept over a restart and recorded, after the given number of own hits:
// the default a player meets. Besides CPU, the bytes written per hit to files other than the
// data file (whose whole rewrite, own log included, each event is the tool's own rule).
void OwnHitInKeptBattle(benchmark::State& state) {
    Folder folder;
    CountingStore store;
    UnpaintedForm form{&store};
    brine::Tally tool{form, store};
    tool.FormCreate(folder.dir.string());
    tool.KeepBattleIn((folder.dir / "kept.battle").string(), nullptr);
    tool.RecordBattlesIn((folder.dir / "battles.jsonl").string(), nullptr);
    tool.FormShow();
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        tool.Image7MouseUp();
    }
    const std::int64_t before = store.WrittenBesides(folder.Data());
    for (auto _ : state) {
        tool.Image7MouseUp();
    }
    state.counters["other_bytes_per_hit"] =
        benchmark::Counter(static_cast<double>(store.WrittenBesides(folder.Data()) - before) /
                           static_cast<double>(state.iterations()));
    state.counters["data_file_bytes"] = static_cast<double>(fs::file_size(folder.Data()));
}
BENCHMARK(OwnHitInKeptBattle)->Arg(10)->Arg(250)->Arg(1000)->Arg(10000)->Iterations(500);

// The yardstick beside it: one load and one atomic save of the data file as it stands after
// that many own hits.
void BareLoadAndSaveAfterHits(benchmark::State& state) {
    Folder folder;
    {
        Tool started(folder);
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            started.tool.Image7MouseUp();
        }
    }
    brine::PosixFileStore store;
    for (auto _ : state) {
        const std::string bytes = store.Read(folder.Data());
        store.Replace(folder.Data(), bytes);
    }
}
BENCHMARK(BareLoadAndSaveAfterHits)->Arg(10)->Arg(250)->Arg(1000)->Arg(10000);

// A history of 10,000 battles of 40 events each, as a player of many evenings has it.
struct History {
    fs::path dir;
    std::string file;
    History() {
        dir = fs::temp_directory_path() / ("brinecount-history-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = (dir / "battles.jsonl").string();
        std::ofstream out(file, std::ios::binary);
        for (int battle = 0; battle < 10000; ++battle) {
            brine::BattleRecord b;
            b.folderKey = "0123456789abcdef";
            b.startMs = 1765983600000 + battle * 600000LL;
            b.endMs = b.startMs + 240000;
            b.own = {"War Brig", 40, 3, 21.5L, 6, 1, 1};
            b.enemy = {"Merch Galleon", 50, 2, 34, 15, 2, 1};
            for (int e = 0; e < 40; ++e) {
                const auto kind = static_cast<brine::EventKind>(e % 5);
                b.events.push_back({b.startMs + e * 6000, kind, e * 0.5L, e * 0.85L});
                ++b.counts[static_cast<std::size_t>(kind)];
            }
            out << brine::EncodeBattle(b) << "\n";
        }
    }
    ~History() { fs::remove_all(dir); }
};

void BareReadHistory(benchmark::State& state) {
    History history;
    brine::PosixFileStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Read(history.file, brine::kLargestHistoryBytes));
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(history.file));
}
BENCHMARK(BareReadHistory)->Unit(benchmark::kMillisecond);

// The menu's page: the file read and taken apart, the page made and written atomically.
void HistoryPage10000(benchmark::State& state) {
    History history;
    brine::PosixFileStore store;
    for (auto _ : state) {
        const brine::BattleHistory battles = brine::LoadHistory(store, history.file);
        brine::WriteHistoryPage(store, history.file, battles, 1765983600000);
    }
}
BENCHMARK(HistoryPage10000)->Unit(benchmark::kMillisecond);

// A kept battle of N enemy hits, all since its snapshot: N journal lines over a battle that
// records as many events (at most 10,000), read and taken back as a start restores it. The
// start-up's own work, the same at any length, is left out. The cost per line stays the same
// however long the battle ran.
std::string KeptBattleText(std::int64_t lines) {
    brine::SavedBattle before;
    before.TableKey = "0123456789abcdef";
    before.EnemyVesselName = "Merch Galleon";
    brine::BattleRecord record;
    record.folderKey = "0123456789abcdef";
    record.startMs = 1765983600000;
    record.endMs = record.startMs;
    record.own = {"War Brig", 40, 3, 0, 0, 0, 0};
    record.enemy = {"Merch Galleon", 50000000, 2, 0, 0, 0, 0};
    before.Recorded = "battle " + brine::EncodeBattle(record) + "\n";
    std::string text = before.Encode();
    brine::SavedBattle after = before;
    for (std::int64_t i = 1; i <= lines; ++i) {
        after.Enemy.Log += ":ENHT:";
        ++after.Enemy.Hits;
        after.EnemyDamage += 2;
        brine::RecordChange change;
        change.events = {
            {record.startMs + i * 100, brine::EventKind::EnemyHit, 0, after.EnemyDamage}};
        change.own = record.own;
        change.enemy = record.enemy;
        change.enemy.damage = after.EnemyDamage;
        change.enemy.hits = after.Enemy.Hits;
        text += brine::EncodeJournalLine(static_cast<int>(i), &before, after, change, 0);
        before.Enemy.Log = after.Enemy.Log;
        before.Enemy.Hits = after.Enemy.Hits;
        before.EnemyDamage = after.EnemyDamage;
    }
    return text;
}

void RestoreKeptBattle(benchmark::State& state) {
    const std::string text = KeptBattleText(state.range(0));
    brine::BattleState battle;
    brine::PosixFileStore store;  // nothing is written
    for (auto _ : state) {
        std::string why;
        std::string_view journal;
        std::optional<brine::SavedBattle> saved = brine::SavedBattle::Decode(text, why, &journal);
        std::optional<brine::CarriedBattles> carried =
            brine::BattleRecorder::ReadCarried(saved->Recorded, why);
        const brine::JournalRead read = brine::ReadJournal(journal, *saved, 0);
        brine::BattleRecorder recorder(battle, store, {});
        for (const brine::JournalRecord& line : read.records) {
            recorder.Replay(*carried, line.change, line.added);
        }
        recorder.TakeCarried(std::move(*carried));
        if (read.lines != state.range(0) ||
            recorder.Current()->events.size() != std::min<std::size_t>(state.range(0), 10000)) {
            state.SkipWithError("the battle did not come back whole");
        }
        benchmark::DoNotOptimize(recorder);
    }
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(RestoreKeptBattle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

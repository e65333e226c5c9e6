#!/usr/bin/env bash
# Measures the tool against its yardsticks in one run and prints the figures as ratios.
#   usage: bench/run_benchmarks.sh [IDLE_SECONDS]   (from the repository root; default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
idle_seconds=${1:-60}
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target benchmarks >/dev/null

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "== file work without painting (median of 5 runs of Google Benchmark, wall time)"
"$build/bench/core-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.5 --benchmark_filter='-OwnHitInKeptBattle|BareLoadAndSaveAfterHits' \
    2>/dev/null >"$build/core-bench.txt"
time_of() { awk -v name="$1_median" '$1 == name { print $2 }' "$build/core-bench.txt"; }
read_ns=$(time_of BareRead)
poll_ns=$(time_of PollUnchanged)
save_ns=$(time_of BareLoadAndSave)
hit_ns=$(time_of OwnHit)
printf "poll, nothing changed  %8.1f us   bare read         %8.1f us   ratio %s (goal <= 1.5)\n" \
    "$(ratio "$poll_ns" 1000)" "$(ratio "$read_ns" 1000)" "$(ratio "$poll_ns" "$read_ns")"
printf "own hit                %8.1f us   bare load + save  %8.1f us   ratio %s (goal <= 1.5)\n" \
    "$(ratio "$hit_ns" 1000)" "$(ratio "$save_ns" 1000)" "$(ratio "$hit_ns" "$save_ns")"

history_ms=$(time_of HistoryPage10000)
history_read_ms=$(time_of BareReadHistory)
printf "history page, 10,000 battles %6.1f ms   reading the file %6.1f ms   ratio %s (goal <= 20)\n" \
    "$history_ms" "$history_read_ms" "$(ratio "$history_ms" "$history_read_ms")"

echo "== an own hit in a battle kept over a restart, after N own hits (500 hits a run; median CPU"
echo "   of 6 runs, the lengths in random order; bytes written besides the data file)"
"$build/bench/core-bench" --benchmark_filter='OwnHitInKeptBattle|BareLoadAndSaveAfterHits' \
    --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null >"$build/long-battle.txt"
cpu_of() { awk -v name="$1_median" '$1 == name { print $4 }' "$build/long-battle.txt"; }
counter_of() { grep "^$1_median" "$build/long-battle.txt" | grep -o "$2=[0-9.k]*" | cut -d= -f2; }
for events in 10 250 1000 10000; do
    hit=$(cpu_of "OwnHitInKeptBattle/$events/iterations:500")
    bare=$(cpu_of "BareLoadAndSaveAfterHits/$events")
    printf "after %5d: own hit %6.1f us CPU, %s bytes besides a data file of %s bytes; its bare load + save %6.1f us\n" \
        "$events" "$(ratio "$hit" 1000)" \
        "$(counter_of "OwnHitInKeptBattle/$events/iterations:500" other_bytes_per_hit)" \
        "$(counter_of "OwnHitInKeptBattle/$events/iterations:500" data_file_bytes)" "$(ratio "$bare" 1000)"
done
printf "CPU per own hit after 10,000 against after 250: ratio %s (goal <= 1.3)\n" \
    "$(ratio "$(cpu_of OwnHitInKeptBattle/10000/iterations:500)" "$(cpu_of OwnHitInKeptBattle/250/iterations:500)")"

echo "== memory after 10,000 recorded events and polls"
"$build/bench/memory-growth"

echo "== peak memory of --history on a history of 100 MB, of damaged lines and of whole battles"
"$root/bench/history_memory.sh" "$build/brinecount" 100

source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
echo "== start-up to the first painted frame, and peak memory (median of 20 starts, each beside one"
echo "   of the bare window, Xvfb)"
for _ in $(seq 20); do
    (cd "$work" && "$build/bench/first-frame" Brinecount "$build/brinecount") >>"$work/.tool" 2>/dev/null
    "$build/bench/first-frame" Bare "$build/bench/bare-window" >>"$work/.bare" 2>/dev/null
done
tool_ms=$(cut -d' ' -f1 "$work/.tool" | median)
bare_ms=$(cut -d' ' -f1 "$work/.bare" | median)
tool_kib=$(cut -d' ' -f2 "$work/.tool" | median)
bare_kib=$(cut -d' ' -f2 "$work/.bare" | median)
printf "start-up      brinecount %7.1f ms    bare window %7.1f ms    ratio %s (goal <= 1.05)\n" \
    "$tool_ms" "$bare_ms" "$(ratio "$tool_ms" "$bare_ms")"
printf "peak memory   brinecount %7d KiB   bare window %7d KiB   ratio %s (goal <= 1.05)\n" \
    "$tool_kib" "$bare_kib" "$(ratio "$tool_kib" "$bare_kib")"

echo "== CPU while idle for ${idle_seconds} s (polling every second)"
start_app "$build/brinecount"
# The yardstick runs beside it: the bare window reading the same file once a second.
"$build/bench/bare-window" "$work/KeelData.txt" >/dev/null 2>&1 &
bare_pid=$!
sleep 2
# Time on the CPU in nanoseconds, all threads (schedstat is exact where stat counts ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }
before=$(cpu_ns "$app_pid")
bare_before=$(cpu_ns "$bare_pid")
sleep "$idle_seconds"
after=$(cpu_ns "$app_pid")
bare_after=$(cpu_ns "$bare_pid")
kill "$bare_pid"
awk -v ns=$((after - before)) -v s="$idle_seconds" \
    'BEGIN { printf "idle CPU %.4f %% of one core (%.2f ms in %d s; goal <= 0.05 %%)\n", 100 * ns / 1e9 / s, ns / 1e6, s }'
awk -v ns=$((bare_after - bare_before)) -v s="$idle_seconds" \
    'BEGIN { printf "bare window reading the file every second: %.4f %% (%.2f ms)\n", 100 * ns / 1e9 / s, ns / 1e6 }'

echo "== peak memory against the data file's size (own log grown to the size; the limit is 1 MiB)"
stop_app
for size in 1024 61440 1048000; do
    python3 - "$work/KeelData.txt" "$size" <<'GROW'
import sys
path, size = sys.argv[1], int(sys.argv[2])
head = b"\r\n".join([b"==HomeVessel==", b"Sloop", b"==Message==", b"", b"==TallyOptions==",
                      b"+", b"-", b"+", b"-", b"-", b"-", b"-", b"+", b"-", b"-",
                      b"==HomeDmg==", b"0", b"==HDRepair==", b""])
open(path, "wb").write(head + b":HMHT:" * max(0, (size - len(head) - 2) // 6) + b"\r\n")
GROW
    touch -d '1 hour ago' "$work/KeelData.txt"
    start_app "$build/brinecount"
    sleep 2
    printf "data file %8d bytes   peak memory %6d KiB\n" "$(stat -c %s "$work/KeelData.txt")" \
        "$(awk '/VmHWM/ { print $2 }' /proc/"$app_pid"/status)"
    stop_app
done

echo "== click to the first changed pixel of the home gauge (200 clicks, XTest and XGetImage, Xvfb;"
echo "   goal: p99 <= 1 ms)"
rm -f "$work/KeelData.txt"
start_app "$build/brinecount"
printf "plain                          "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
stop_app
# Every fdatasync held up 100 ms, as on a slow disk; only that call stops under strace.
start_in "$work" strace -f -qq --seccomp-bpf -o /dev/null -e trace=fdatasync \
    -e inject=fdatasync:delay_enter=100000 "$build/brinecount"
printf "each fdatasync delayed 100 ms  "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
pkill -P "$app_pid" || true
stop_app

echo "== a long battle in the real window: bursts of 250 own-hit clicks (XTest, 4 ms apart), as the"
echo "   program counts them (/proc: CPU of all threads, bytes handed to write)"
rm -f "$work/KeelData.txt"
rm -rf "$XDG_STATE_HOME/brinecount"  # a battle kept from its first event
start_app "$build/brinecount"
written() { awk '/^wchar:/ { print $2 }' /proc/"$app_pid"/io; }
own_tokens() { awk 'found { print int(length($0) / 6); exit } /^==HDRepair==/ { found = 1 }' "$work/KeelData.txt" | tr -d '\r'; }
for burst in $(seq 40); do
    cpu_before=$(cpu_ns "$app_pid")
    bytes_before=$(written)
    data_before=$(stat -c %s "$work/KeelData.txt")
    "$build/tests/click-burst" "$(main_window)" 77 42 77 42 250
    for _ in $(seq 100); do
        [ "$(own_tokens)" -ge $((burst * 250)) ] && break
        sleep 0.1
    done
    cpu_after=$(cpu_ns "$app_pid")
    bytes_after=$(written)
    data_after=$(stat -c %s "$work/KeelData.txt")
    case $burst in 1 | 10 | 20 | 40)
        awk -v n=$((burst * 250)) -v cpu=$((cpu_after - cpu_before)) -v w=$((bytes_after - bytes_before)) \
            -v d1="$data_before" -v d2="$data_after" -v kept="$(stat -c %s "$XDG_STATE_HOME"/brinecount/*.battle)" \
            'BEGIN { data = 250 * (d1 + d2) / 2;
                     printf "events %5d: CPU %.2f ms a click; written %.1f kB a click, of it %.2f kB besides the data file (%.1f kB); kept battle %.0f kB\n",
                            n, cpu / 250 / 1e6, w / 250 / 1000, (w - data) / 250 / 1000, d2 / 1000, kept / 1000 }' ;;
    esac
done
stop_app

echo "== outside edit (a temporary file renamed over the data file at a random moment between polls) to the first changed pixel of the home gauge"
start_app "$build/brinecount"
printf "taken by the poll              "
(cd "$work" && "$build/bench/outside-edit" "$(main_window)" "$work/KeelData.txt" 60)
printf "with --send reread after it    "
(cd "$work" && "$build/bench/outside-edit" "$(main_window)" "$work/KeelData.txt" 60 --send "$build/brinecount")
stop_app

# The Windows program under Wine, beside Linux's figures above. Wine is not Windows: these
# show the Windows build works at a like speed, not what a Windows machine measures.
windows_build="$root/build-win"
if [ -x "$windows_build/brinecount.exe" ] && [ -x /usr/lib/wine/wine64 ]; then
    export WINEPREFIX="$build/wine" WINEDEBUG=-all
    "$root/tests/win/wine_ready.sh" "$WINEPREFIX" >/dev/null
    echo "== Windows under Wine: start-up to the first painted frame (median of 10 starts, warm server)"
    for _ in $(seq 10); do
        (cd "$work" && "$build/bench/first-frame" Brinecount /usr/lib/wine/wine64 \
            "$windows_build/brinecount.exe") >>"$work/.wine" 2>/dev/null
    done
    wine_ms=$(cut -d' ' -f1 "$work/.wine" | median)
    printf "start-up      under Wine %7.1f ms    on Linux   %7.1f ms    ratio %s\n" \
        "$wine_ms" "$tool_ms" "$(ratio "$wine_ms" "$tool_ms")"
    echo "== Windows under Wine: poll of an unchanged data file (median of 5 runs of 2000)"
    read -r _ wine_poll _ wine_read _ wine_identity _ < <(/usr/lib/wine/wine64 "$windows_build/bench/windows/poll-timing.exe" \
        "Z:$root/sample" 2>/dev/null)
    linux_poll=$(ratio "$poll_ns" 1000)
    linux_read=$(ratio "$read_ns" 1000)
    printf "poll          under Wine %7.1f us    on Linux   %7s us    ratio %s\n" \
        "$wine_poll" "$linux_poll" "$(ratio "$wine_poll" "$linux_poll")"
    printf "bare read     under Wine %7.1f us    on Linux   %7s us    ratio %s\n" \
        "$wine_read" "$linux_read" "$(ratio "$wine_read" "$linux_read")"
    printf "poll against the bare read under Wine: ratio %s (the file's identity alone: %.1f us)\n" \
        "$(ratio "$wine_poll" "$wine_read")" "$wine_identity"
    echo "== Windows under Wine: click to pixel, and the bytes copied to the screen per click"
    "$root/bench/windows_clicks.sh" "$build" "$windows_build/brinecount.exe"
else
    echo "== (no Windows build: make windows adds its figures under Wine)"
fi

# Following the game window and the sound cues, each in a session of its own.
"$root/bench/beside_the_game.sh" "$build"

# The live feed, in a session of its own.
"$root/bench/live_feed.sh" "$build"

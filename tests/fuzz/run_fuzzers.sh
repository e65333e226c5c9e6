#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them side by side for a bounded time, each from its corpus in the tree
# (tests/fuzz/corpus/TARGET), with inputs as long as the reader takes. Inputs that once found a
# fault stay in tests/fuzz/crashes/TARGET and must pass first. A target that ran too few inputs
# fails, so a run that did nothing never passes.
#   usage: run_fuzzers.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
src=$1
out=$2/fuzz
seconds=${3:-15}
mkdir -p "$out"
# The compilers run at most this many at once: the timed suites beside this one keep their cores.
most=${FUZZ_JOBS:-$(( $(nproc) / 4 > 0 ? $(nproc) / 4 : 1 ))}
# Starts a command in the background once fewer than $most are running.
limited() {
    while [ "$(jobs -rp | wc -l)" -ge "$most" ]; do
        wait -n || true
    done
    "$@" &
}

flags=(-std=c++20 -O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
       -D_GLIBCXX_ASSERTIONS -DBOOST_BEAST_USE_STD_STRING_VIEW -DBOOST_ASIO_NO_DEPRECATED -pthread
       -I"$src/src" -I"$src/tests/support")
objects=()
for source in "$src"/src/{text,io,model,face,datafile,gauge,history,report,battle,feed,route,remote,shell}/*.cpp \
              "$src"/src/action/*.cpp "$src"/src/command/*.cpp "$src"/tests/support/TestFace.cpp \
              "$2"/src/generated/RemoteScript.cpp "$2"/src/generated/CodeScript.cpp; do
    case $(basename "$source") in Win32*.cpp | WideText.cpp | NoQrCode.cpp) continue ;; esac  # Windows only
    object="$out/$(basename "$source" .cpp).o"
    # Rebuilt when any source or header of the core is newer than the object.
    if [ ! -f "$object" ] || [ -n "$(find "$src/src" -newer "$object" -print -quit)" ]; then
        limited clang++ "${flags[@]}" -c "$source" -o "$object"
    fi
    objects+=("$object")
done
wait

# Each target and the longest input its reader takes (the files' 1 MiB limit; battles.jsonl and
# a kept battle may be larger, but 1 MiB already holds thousands of battles and events).
targets=(LineBuffer:1048576 IntegerText:64 VesselTable:1048576 DataFile:1048576 History:1048576
         KeptBattle:1048576 CommandRequest:256 KeyChord:256 FeedRequest:8192
         RemoteForm:2048 RemoteRequest:4096)
# Fewer inputs than this in the time given is a run that did not fuzz.
fewest=1000

for entry in "${targets[@]}"; do
    target=${entry%%:*}
    limited clang++ "${flags[@]}" -fsanitize=fuzzer "$src/tests/fuzz/Fuzz$target.cpp" \
        "${objects[@]}" $(pkg-config --libs nettle) -lqrcodegencpp -o "$out/Fuzz$target"
done
wait

run() {  # target max_len
    local target=$1 max_len=$2 binary="$out/Fuzz$1" corpus="$out/corpus-$1"
    local crashes="$src/tests/fuzz/crashes/$target"
    if [ -d "$crashes" ] && [ -n "$(ls -A "$crashes")" ]; then
        if ! "$binary" -runs=1 "$crashes"/* >"$out/$target.crashes.log" 2>&1; then
            echo "Fuzz$target: a kept crash fails again:"; tail -40 "$out/$target.crashes.log"
            return 1
        fi
    fi
    mkdir -p "$corpus"
    cp "$src/tests/fuzz/corpus/$target"/* "$corpus"/
    if ! "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$out/crash-$target-" "$corpus" 2>"$out/$target.log"; then
        echo "Fuzz$target found a fault (kept in $out/crash-$target-*):"; tail -40 "$out/$target.log"
        return 1
    fi
    local executed
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    if [ -z "$executed" ] || [ "$executed" -lt "$fewest" ]; then
        echo "Fuzz$target ran ${executed:-no} inputs in ${seconds}s, fewer than $fewest"
        return 1
    fi
    echo "== Fuzz$target: $executed inputs in ${seconds}s, inputs up to $max_len bytes"
}

pids=()
for entry in "${targets[@]}"; do
    run "${entry%%:*}" "${entry##*:}" >"$out/${entry%%:*}.result" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    cat "$out/${targets[$i]%%:*}.result"
done
exit $status

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for a bounded time.   usage: run_fuzzers.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
src=$1
out=$2/fuzz
seconds=${3:-15}
mkdir -p "$out"

flags=(-std=c++20 -O1 -gline-tables-only -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
       -D_GLIBCXX_ASSERTIONS -I"$src/src" -I"$src/tests/support")
objects=()
for source in "$src"/src/{io,model,datafile,gauge,history,report,battle,shell}/*.cpp \
              "$src"/src/command/*.cpp "$src"/tests/support/MemoryForm.cpp; do
    case $(basename "$source") in Win32*.cpp | WideText.cpp) continue ;; esac  # Windows only
    object="$out/$(basename "$source" .cpp).o"
    # Rebuilt when any source or header of the core is newer than the object.
    if [ ! -f "$object" ] || [ -n "$(find "$src/src" -newer "$object" -print -quit)" ]; then
        clang++ "${flags[@]}" -c "$source" -o "$object"
    fi
    objects+=("$object")
done

status=0
for target in LineBuffer IntegerText VesselTable DataFile History; do
    binary="$out/Fuzz$target"
    clang++ "${flags[@]}" -fsanitize=fuzzer "$src/tests/fuzz/Fuzz$target.cpp" "${objects[@]}" -o "$binary"
    corpus="$out/corpus-$target"
    mkdir -p "$corpus"
    cp "$src"/tests/fuzz/seeds/* "$corpus"/ 2>/dev/null || true
    echo "== Fuzz$target for ${seconds}s"
    if ! "$binary" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$out/crash-$target-" "$corpus" 2>"$out/$target.log"; then
        echo "Fuzz$target found a fault:"; tail -40 "$out/$target.log"; status=1
    else
        grep -E 'stat::number_of_executed_units' "$out/$target.log" || true
    fi
done
exit $status

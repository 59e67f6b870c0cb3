#!/bin/bash
# Fuzzes the readers of files and replies, three at a time: scripts/fuzz.sh [SECONDS [HARNESS...]]. See docs/fuzzing.md.
# TESSK_BUILD names a build folder to use instead of build-fuzz/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh
install_packages $(listed play) $(listed tests) clang-16 libclang-rt-16-dev llvm-16

seconds=${1:-600}
harnesses=("${@:2}")
if ((${#harnesses[@]} == 0)); then
    harnesses=(save content_file record_stream game_reply service_reply)
fi

folder=${TESSK_BUILD:-build-fuzz}
if [[ ! -f $folder/build.ninja ]]; then
    cmake --preset fuzz -B "$folder"
fi
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target tessk-fuzz

fuzz() {
    local work=$folder/fuzzing/$1
    mkdir -p "$work/corpus"
    if nice "$folder/tessk-fuzz" --harness="$1" --seeds="$work/corpus" "$work/corpus" -artifact_prefix="$work/" \
        -max_total_time="$seconds" -max_len=32768 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        -close_fd_mask=2 &>"$work/log"; then
        echo "$1: $(grep '^Done' "$work/log")"
    else
        echo "$1: FAILED, see $work/log"
        return 1
    fi
}

# Every operation on a save ends with a disk sync, which costs nothing in memory.
if [[ -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
export folder seconds UBSAN_OPTIONS=print_stacktrace=1
export -f fuzz
printf '%s\n' "${harnesses[@]}" | xargs -n 1 -P 3 bash -c 'fuzz "$0"'

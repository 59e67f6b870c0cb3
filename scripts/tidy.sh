#!/bin/bash
# Runs clang-tidy, with the checks of .clang-tidy, on the given folders or files, or on all of src/ and tools/.
# TESSK_BUILD names a configured build folder to use instead of build/; nothing need be built in it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh
install_packages $(listed play) $(listed tests) clang-tidy-16

folder=${TESSK_BUILD:-build}
if [[ ! -f $folder/compile_commands.json ]]; then
    cmake --preset default -B "$folder"
fi
if (($# == 0)); then
    set -- src tools
fi
# Without carets the compiler does not count the warnings that were left out of system headers.
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
        clang-tidy-16 -p "$folder" --quiet --extra-arg=-fno-caret-diagnostics

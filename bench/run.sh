#!/bin/bash
# Builds what the measurements need, and prints every figure beside its target. See bench/README.md.
#   bench/run.sh [--quick] [--no-clean-build] [FIGURE...]
# Environment: BENCH_BUILD (the build folder; build-bench by default), BENCH_CMAKE_ARGS (more configure arguments),
# BENCH_JOBS (jobs for building the programs; all cores by default).
set -euo pipefail
project=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(readlink -f "${BENCH_BUILD:-$project/build-bench}")
cd "$project"
# shellcheck disable=SC2086
cmake --preset default -B "$build" ${BENCH_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "${BENCH_JOBS:-$(nproc)}" --target benchmarks tessk-drive baked
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run --auto-servernum --server-args "-screen 0 1920x1080x24" \
    python3 "$project/bench/measure.py" --project "$project" --build "$build" "$@"

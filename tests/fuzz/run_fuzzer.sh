#!/usr/bin/env bash
# run_fuzzer.sh FUZZER REGRESSIONS_DIR [SEED_DIR...]: fuzzes for KORVELLO_FUZZ_SECONDS (60 unless
# set), seeded with the regression files and the seeds. A crash is kept in the build tree; copy it
# into REGRESSIONS_DIR so that it is replayed by every run from then on.
set -euo pipefail
fuzzer=$1
shift
seconds=${KORVELLO_FUZZ_SECONDS:-60}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
for dir in "$@"; do
    cp "$dir"/* "$work/corpus/" 2>/dev/null || true
done

artifacts="$(dirname "$fuzzer")/fuzz-artifacts/"
mkdir -p "$artifacts"
# AddressSanitizer keeps 256 MB of freed memory back by default, which a fast target fills within
# seconds and which libFuzzer then counts against its memory limit. The fuzzer runs as a child of
# this shell, not in its place: a process's peak memory outlives exec, and the peak of whatever
# started this script is not the fuzzer's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=10 \
    -artifact_prefix="$artifacts" -print_final_stats=1 "$work/corpus"

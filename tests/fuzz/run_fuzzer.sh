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
exec "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=10 \
    -artifact_prefix="$artifacts" -print_final_stats=1 "$work/corpus"

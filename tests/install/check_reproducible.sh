#!/usr/bin/env bash
# check_reproducible.sh OUT: builds the package of this checkout's commit twice, as `make deb`
# does, into OUT: from two clones at paths of different lengths, made at different times (the
# second one's files a day older), one build after the other. Both clones' changelog entry is
# dated after the builds, so that no built file is newer than the date the package is made
# for. The two packages and their debug symbols must be the same bytes.
set -u
out=$(realpath -m "$1")
project=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out"
later=$(date -R -d '+6 hours')

build() { # folder, date of the clone's files
    local folder=$1
    git clone -q "$project" "$folder/checkout" || exit 1
    sed -i "0,/^ -- .*>  .*$/s/^\\( -- .*>  \\).*$/\\1$later/" "$folder/checkout/debian/changelog"
    find "$folder/checkout" -path "$folder/checkout/.git" -prune -o \
        -exec touch --no-dereference --date="$2" {} +
    if ! "$folder/checkout/tools/make-deb" "$folder/deb" >"$folder/build.log" 2>&1; then
        echo "FAIL: the package did not build in $folder; the end of its log:"
        tail -n 40 "$folder/build.log"
        exit 1
    fi
}
build "$out/a" "@$(date +%s)"
build "$out/second-build-in-a-longer-path" "-1 day"

failures=0
for first in "$out"/a/deb/*.deb; do
    name=$(basename "$first")
    second=$out/second-build-in-a-longer-path/deb/$name
    if cmp -s "$first" "$second"; then
        echo "PASS: $name is the same bytes in both builds"
        continue
    fi
    failures=$((failures + 1))
    echo "FAIL: $name differs between the builds"
    for deb in "$first" "$second"; do
        dpkg-deb --fsys-tarfile "$deb" | tar -tvf - >"$deb.members" 2>&1
        dpkg-deb -R "$deb" "$deb.tree" 2>/dev/null
    done
    diff "$first.members" "$second.members" | head -n 20
    diff -rq --no-dereference "$first.tree" "$second.tree" | head -n 20
done
[ -n "$(ls "$out"/a/deb/*.deb 2>/dev/null)" ] || { echo "FAIL: no package was built"; exit 1; }
exit "$failures"

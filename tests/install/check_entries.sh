#!/usr/bin/env bash
# The installed desktop entry and metainfo say what the program is and point at files that the
# same tree holds: the program the entry starts, the icons it names, the entry the metainfo names.
set -u
prefix=$1 id=$2 version=$3 description=$4
shift 4
sizes=("$@")
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
failures=0

expect() { # what, found, wanted
    if [ "$2" = "$3" ]; then
        echo "PASS: $1 is '$3'"
    else
        echo "FAIL: $1 is '$2', not '$3'"
        failures=$((failures + 1))
    fi
}
present() { # what, test arguments
    local what=$1
    shift
    if test "$@"; then echo "PASS: $what"; else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
xpath() { xmllint --xpath "string($1)" "$metainfo" 2>/dev/null; }

present "the desktop entry is installed as $id.desktop" -f "$desktop"
present "the metainfo is installed as $id.metainfo.xml" -f "$metainfo"

expect "Name" "$(entry Name)" "Korvello"
expect "Comment[ja]" "$(entry 'Comment\[ja\]')" "$description"
expect "Exec" "$(entry Exec)" "korvello"
expect "Icon" "$(entry Icon)" "$id"
expect "Terminal" "$(entry Terminal)" "false"
expect "Categories" "$(entry Categories)" "Game;BoardGame;"
present "Exec names the installed program" -x "$prefix/bin/$(entry Exec)"
for size in "${sizes[@]}"; do
    present "Icon has a ${size}x${size} picture in the hicolor theme" \
        -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$(entry Icon).png"
done

# The four-field version shown as major.MM.BBBB, its third field left out.
IFS=. read -r major minor patch build <<<"$version"
display=$(printf '%d.%02d.%04d' "$major" "$minor" "$build")
expect "patch field of $version" "$patch" "0"
expect "metainfo id" "$(xpath /component/id)" "$id"
expect "metainfo launchable" "$(xpath '/component/launchable[@type="desktop-id"]')" "$id.desktop"
expect "metainfo binary" "$(xpath /component/provides/binary)" "$(entry Exec)"
expect "Japanese summary" "$(xpath '/component/summary[@xml:lang="ja"]')" "$description"
expect "number of releases" "$(xpath 'count(/component/releases/release)')" "1"
expect "release version" "$(xpath /component/releases/release/@version)" "$version"
expect "release notes" "$(xpath 'normalize-space(/component/releases/release/description)')" \
    "Version $display: $description"

exit "$failures"

#!/usr/bin/env bash
# check_entries.sh TREE PREFIX BINDIR ID VERSION DESCRIPTION SIZES...
# The installed desktop entry and metainfo say what the program is and point at files that the
# same tree holds: the program the entry starts, by its path under PREFIX, wherever PATH leads;
# the icons it names; the entry the metainfo names. TREE holds what the program finds at PREFIX.
# Both speak each language of KORVELLO_LANGUAGES (the translations' names, ja and en among them),
# and the metainfo lists exactly those, each wholly translated.
set -u
tree=$1 prefix=$2 bindir=$3 id=$4 version=$5 description=$6
shift 6
sizes=("$@")
desktop=$tree/share/applications/$id.desktop
metainfo=$tree/share/metainfo/$id.metainfo.xml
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
expect "Exec" "$(entry Exec)" "$prefix/$bindir/korvello"
expect "Icon" "$(entry Icon)" "$id"
expect "Terminal" "$(entry Terminal)" "false"
expect "StartupNotify" "$(entry StartupNotify)" "true"
expect "StartupWMClass (the windows' WM_CLASS)" "$(entry StartupWMClass)" "$id"
expect "Categories" "$(entry Categories)" "Game;BoardGame;"
exec=$(entry Exec)
present "Exec names the installed program" -x "$tree${exec#"$prefix"}"
for size in "${sizes[@]}"; do
    present "Icon has a ${size}x${size} picture in the hicolor theme" \
        -f "$tree/share/icons/hicolor/${size}x${size}/apps/$(entry Icon).png"
done

# The four-field version shown as major.MM.BBBB, its third field left out.
IFS=. read -r major minor patch build <<<"$version"
display=$(printf '%d.%02d.%04d' "$major" "$minor" "$build")
expect "patch field of $version" "$patch" "0"
expect "metainfo id" "$(xpath /component/id)" "$id"
expect "metainfo launchable" "$(xpath '/component/launchable[@type="desktop-id"]')" "$id.desktop"
expect "metainfo binary" "$(xpath /component/provides/binary)" "$(basename "$exec")"
expect "project licence" "$(xpath /component/project_license)" "MIT"
expect "metadata licence" "$(xpath /component/metadata_license)" "CC0-1.0"
expect "Japanese summary" "$(xpath '/component/summary[@xml:lang="ja"]')" "$description"
expect "number of releases" "$(xpath 'count(/component/releases/release)')" "1"
expect "release version" "$(xpath /component/releases/release/@version)" "$version"
expect "release notes" "$(xpath 'normalize-space(/component/releases/release/description)')" \
    "Version $display: $description"

# Every translation's texts in both files (English is the entries' own language).
listed=$(xmllint --xpath '/component/languages/lang/text()' "$metainfo" 2>/dev/null | sort | xargs)
expect "the metainfo's languages" "$listed" "$(printf '%s\n' ${KORVELLO_LANGUAGES:-} | sort | xargs)"
for language in ${KORVELLO_LANGUAGES:-}; do
    expect "share of $language translated" \
        "$(xpath "/component/languages/lang[text()='$language']/@percentage")" 100
    [ "$language" = en ] && continue
    tag=${language/_/-}
    for key in GenericName Comment Keywords; do
        present "$key[$language]" -n "$(entry "$key\\[$language\\]")"
    done
    # The game's own name is the same in Japanese.
    [ "$language" = ja ] || present "Name[$language]" -n "$(entry "Name\\[$language\\]")"
    present "summary in $language" -n "$(xpath "/component/summary[@xml:lang='$tag']")"
    expect "paragraphs of the description in $language" \
        "$(xpath "count(/component/description/p[@xml:lang='$tag'])")" 3
done

exit "$failures"

#!/usr/bin/env bash
# validate_metainfo.sh TREE: validates the metainfo and desktop entry under TREE with
# appstreamcli's strictest checks. Every error, warning and info fails but the findings named
# here; pedantic notes are shown and pass (the one given, an upper-case letter in the id, stays:
# the id is the desktop entry's name and the windows' class).
#   url-homepage-missing  the game has no homepage yet;
#   unknown-tag developer AppStream before 1.0 (Debian 12) does not know the developer tag that
#                         1.0 puts in place of developer_name, which 1.0 deprecates.
set -u
tree=${1:?usage: validate_metainfo.sh TREE}
allowed='^(url-homepage-missing|unknown-tag developer)$'

output=$(appstreamcli validate-tree --strict --no-net --pedantic "$tree" 2>&1)
status=$?
printf '%s\n' "$output"
# 0: valid; 3: findings, listed as "E: ID:LINE: TAG DETAIL"; anything else: no validation ran.
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    echo "FAIL: appstreamcli ended with status $status" >&2
    exit 1
fi
findings=$(printf '%s\n' "$output" | sed -nE 's/^ *[EWI]: [^:]*:[^:]*: //p')
if [ "$status" -eq 3 ] && [ -z "$findings" ]; then
    echo "FAIL: appstreamcli failed the validation, and no finding could be read" >&2
    exit 1
fi
failures=0
while IFS= read -r finding; do
    [ -n "$finding" ] || continue
    if ! printf '%s\n' "$finding" | grep -qE "$allowed"; then
        echo "FAIL: $finding" >&2
        failures=$((failures + 1))
    fi
done <<<"$findings"
[ "$failures" -gt 0 ] || echo "PASS: no finding but the ones named"
exit "$failures"

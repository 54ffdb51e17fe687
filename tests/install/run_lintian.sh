#!/usr/bin/env bash
# run_lintian.sh CHANGES TREE: lintian on the package and its debug symbols, failing on every
# error and warning but one: appstream-metadata-validation-failed, when appstreamcli's only
# error or warning on the unpacked package TREE is url-homepage-missing (AppStream 1.0 warns of
# it; the game has no homepage yet). deb_metainfo_valid holds the metainfo to the rest.
set -u
changes=$1 tree=$2

output=$(lintian --info "$changes" 2>&1)
status=$?
printf '%s\n' "$output"
findings=$(printf '%s\n' "$output" | grep -E '^[EW]: ' | grep -v 'running with root privileges')
others=$(printf '%s\n' "$findings" | grep -v ' appstream-metadata-validation-failed' | grep .)
if [ -n "$others" ]; then
    echo "FAIL: lintian's errors and warnings:" >&2
    printf '%s\n' "$others" >&2
    exit 1
fi
if [ -n "$findings" ]; then
    validator=$(appstreamcli validate-tree --no-net "$tree" 2>&1)
    left=$(printf '%s\n' "$validator" | sed -nE 's/^ *[EW]: [^:]*:[^:]*: //p')
    if [ "$left" != url-homepage-missing ]; then
        echo "FAIL: appstreamcli's errors and warnings are not only url-homepage-missing:" >&2
        printf '%s\n' "$validator" >&2
        exit 1
    fi
    echo "PASS: the one warning left is appstreamcli's url-homepage-missing"
fi
if [ "$status" -ne 0 ] && [ -z "$findings" ]; then
    echo "FAIL: lintian ended with status $status" >&2
    exit 1
fi
echo "PASS: no error or warning but the ones named"

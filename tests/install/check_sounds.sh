#!/usr/bin/env bash
# check_sounds.sh PROGRAM SOUNDS: the program looks for its sounds along SOUNDS, a path from its
# own folder; the tree must have all five there, as wave files.
set -u
program=$1 sounds=$2
folder=$(dirname "$program")/$sounds
failures=0
for name in A_icon Tada Canbe Down Chick; do
    file=$folder/$name.wav
    # A RIFF file whose form type is WAVE: bytes 0-3 and 8-11 of the header.
    header=$(head -c 12 "$file" 2>/dev/null | tr -c 'A-Z' '.')
    if [ -f "$file" ] && [ "${header:0:4}" = RIFF ] && [ "${header:8:4}" = WAVE ]; then
        echo "PASS: $name.wav beside the program"
    else
        echo "FAIL: $name.wav is missing or not a wave file in $folder"
        failures=$((failures + 1))
    fi
done
exit "$failures"

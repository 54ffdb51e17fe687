#!/usr/bin/env bash
# The platform's rooms: the source tree passes tools/check-rooms, and a copy of its platform/
# with one fault planted fails it, naming the file.
set -u
source_dir=$1
check=$source_dir/tools/check-rooms
failures=0

if "$check" "$source_dir"; then
    echo "PASS: the source tree"
else
    echo "FAIL: the source tree"
    failures=$((failures + 1))
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# what is planted | the file the check must name
plants=(
    'sed -i "1a #include \"platform/program/Random.h\"" platform/window/Monitors.cpp|platform/window/Monitors.cpp'
    'sed -i "1a #include \"platform/layout/Layout.h\"" platform/controls/Form.h|platform/controls/Form.h'
    'sed -i "1a #include \"forms/MainForm.h\"" platform/program/Random.cpp|platform/program/Random.cpp'
    'sed -i "1a #include \"assets/pictures/Faces.h\"" platform/sound/Sound.cpp|platform/sound/Sound.cpp'
    'sed -i 2d platform/layout/Layout.h|platform/layout/Layout.h'
    'mkdir platform/extra && touch platform/extra/Extra.h|platform/extra'
    'touch platform/Loose.h|platform/Loose.h'
)
for plant in "${plants[@]}"; do
    command=${plant%|*}
    named=${plant#*|}
    rm -rf "$scratch/tree" && mkdir "$scratch/tree"
    cp -r "$source_dir/platform" "$scratch/tree/"
    (cd "$scratch/tree" && eval "$command")
    if output=$("$check" "$scratch/tree") || ! grep -q "^$named" <<<"$output"; then
        echo "FAIL: $command: not reported as a fault of $named:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "PASS: $command: $(head -n 1 <<<"$output")"
    fi
done
exit "$failures"

#!/usr/bin/env bash
# run_autopkgtest.sh unpacked SOURCE ROOT
#   Runs each test that SOURCE/debian/tests/control lists, as autopkgtest does (from SOURCE, the
#   tree the package was built from), against ROOT, the package unpacked without installing it.
# run_autopkgtest.sh installed SOURCE PACKAGE
#   Runs Debian's own test runner, `autopkgtest PACKAGE SOURCE -- null`, which installs the
#   package and the tests' dependencies into this machine and runs the tests against the
#   installed game; then purges the package again (the dependencies stay). It changes the
#   machine, so it runs only with KORVELLO_TEST_APT_INSTALL=1.
set -u
mode=$1 source=$(realpath "$2") target=$(realpath "$3")
. "$(dirname "$0")/scratch.sh"

case $mode in
unpacked)
    tests=$(sed -n 's/^Tests://p' "$source/debian/tests/control" | tr ',' ' ' | xargs)
    if [ -z "$tests" ]; then
        echo "FAIL: $source/debian/tests/control lists no tests"
        exit 1
    fi
    failures=0
    for name in $tests; do
        if (cd "$source" && KORVELLO_TEST_ROOT=$target "debian/tests/$name"); then
            echo "PASS: debian/tests/$name on the unpacked package"
        else
            echo "FAIL: debian/tests/$name on the unpacked package"
            failures=$((failures + 1))
        fi
    done
    exit "$failures"
    ;;
installed)
    . "$(dirname "$0")/into_machine.sh"
    trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q purge korvello; remove_scratch' EXIT
    "${sudo[@]}" autopkgtest --output-dir="$work/out" "$target" "$source" -- null
    status=$?
    cat "$work/out/summary"
    # 0: every test passed; 2 would be a test skipped, 8 no test found.
    if [ "$status" -ne 0 ] || ! grep -Eq '^first-roll +PASS' "$work/out/summary" ||
        ! grep -Eq '^kept-turns +PASS' "$work/out/summary"; then
        echo "FAIL: autopkgtest ended with status $status"
        exit 1
    fi
    echo "PASS: autopkgtest installed the package and its tests passed"
    ;;
*)
    echo "usage: $0 unpacked SOURCE ROOT | installed SOURCE PACKAGE" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Installs the build into a fresh prefix, for the tests that look at the installed tree.
set -eu
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

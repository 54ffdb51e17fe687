#!/usr/bin/env bash
# build_package.sh OUT_DIR PACKAGE ROOT: builds the Debian package into OUT_DIR as `make deb`
# does, then unpacks PACKAGE, without installing it, into a fresh ROOT.
set -euo pipefail
out=$1 package=$2 root=$3
"$(dirname "$0")/../../tools/make-deb" "$out"
rm -rf "$root"
dpkg-deb -x "$package" "$root"

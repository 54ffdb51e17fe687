#!/usr/bin/env bash
# check_package.sh PACKAGE VERSION: the package's control fields as apt reads them: the game's
# version, the libraries it links and its two fonts as dependencies, a sound server and the faces
# of Korean and simplified Chinese recommended; and its manual page in section 6, with the games.
set -u
package=$1 version=$2
failures=0

field() { dpkg-deb --field "$package" "$1"; }
has() { # what, text, extended regular expression
    if grep -Eq -- "$3" <<<"$2"; then echo "PASS: $1"; else
        echo "FAIL: $1: no match for '$3' in '$2'"
        failures=$((failures + 1))
    fi
}

has "version $version" "$(field Version)" "^${version//./\\.}$"
has "section games" "$(field Section)" "^games$"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
for font in fonts-ipafont-gothic fonts-liberation2; do
    has "depends on $font" "$depends" "^$font$"
done
# Qt's own texts (the exit confirmation's buttons) in the language the game speaks.
has "depends on qt6-translations-l10n" "$depends" "^qt6-translations-l10n$"
# From the libraries the program links, as dh_shlibdeps found them (Debian 13 renamed some for
# its 64-bit time_t: libqt6core6t64).
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsndfile1 libpulse0 libxcb1; do
    has "depends on $library" "$depends" "^$library(t64)?( \\(|$)"
done
recommends=$(field Recommends | tr ',' '\n' | sed 's/^ *//')
has "recommends a sound server" "$recommends" "^pipewire-pulse \\| pulseaudio$"
# The faces of Korean and simplified Chinese, which the game's two fonts lack.
has "recommends a face for Hangul" "$recommends" "^fonts-nanum \\| fonts-noto-cjk$"
has "recommends a face for simplified Chinese" "$recommends" "^fonts-wqy-microhei \\| fonts-noto-cjk$"
has "manual page in section 6" "$(dpkg-deb --contents "$package")" \
    " \\./usr/share/man/man6/korvello\\.6\\.gz$"
has "Japanese manual page in section 6" "$(dpkg-deb --contents "$package")" \
    " \\./usr/share/man/ja/man6/korvello\\.6\\.gz$"
exit "$failures"

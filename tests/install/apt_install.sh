#!/usr/bin/env bash
# apt_install.sh PACKAGE ID: installs the package as a user does, `apt-get install ./FILE.deb`,
# which pulls in from the machine's package sources whatever it depends on that the machine
# lacks; then checks that every library the program links is found and that the program starts
# from its desktop entry; then purges the package again. The packages apt pulled in stay.
# It changes the machine, so it runs only with KORVELLO_TEST_APT_INSTALL=1.
set -euo pipefail
package=$(realpath "$1")
id=$2
. "$(dirname "$0")/into_machine.sh"
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q)
trap '"${apt[@]}" purge korvello' EXIT

"${apt[@]}" update
"${apt[@]}" install "$package"
status=$(dpkg-query -W -f='${Status}' korvello)
if [ "$status" != "install ok installed" ]; then
    echo "FAIL: after apt-get install, korvello is '$status'"
    exit 1
fi
if ldd /usr/games/korvello | grep 'not found'; then
    echo "FAIL: libraries of /usr/games/korvello are missing"
    exit 1
fi
echo "PASS: apt-get installed the package with everything it depends on"
"$(dirname "$0")/run_installed.sh" /usr /usr "$id"

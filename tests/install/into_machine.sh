# Sourced by the tests that install the package into this machine. They change the machine, so
# they run only with KORVELLO_TEST_APT_INSTALL=1 (otherwise this skips the test), and never
# replace a korvello the machine has already. Sets `sudo` to what root's commands are led by.
if [ "${KORVELLO_TEST_APT_INSTALL:-}" != 1 ]; then
    echo "SKIP: the test installs the package into this machine; set KORVELLO_TEST_APT_INSTALL=1"
    exit 77
fi
if dpkg-query -W -f='${Status}' korvello 2>/dev/null | grep -q 'ok installed'; then
    echo "FAIL: korvello is installed on this machine already; this test would replace it"
    exit 1
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

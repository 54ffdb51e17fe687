#!/usr/bin/env bash
# late_session_manager.sh SOURCE_DIR: tools/with-pulse on PipeWire whose WirePlumber starts three
# seconds late, as a busy machine may start it. pipewire-pulse sets no default sink until
# WirePlumber has made the metadata it keeps it in; the run still gets the null sink as its
# default sink, and its command runs.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
real=$(command -v wireplumber) || { echo "FAIL: no wireplumber installed"; exit 1; }
mkfifo "$work/never"
# The wait reads a pipe nobody writes, so that no process of the wrapper's own outlives it.
printf '#!/usr/bin/env bash\nread -rt 3 <>"%s"\nexec "%s" "$@"\n' "$work/never" "$real" \
    >"$work/wireplumber"
chmod +x "$work/wireplumber"

said=$(PATH="$work:$PATH" "$1/tools/with-pulse" --server=pipewire pactl get-default-sink 2>&1)
status=$?
if [ "$status" -eq 0 ] && [ "$said" = korvello_null ]; then
    echo "PASS: the null sink is the default sink once WirePlumber is up"
    exit 0
fi
echo "FAIL: with-pulse ended with status $status and said:"
echo "$said" | sed 's/^/  /'
exit 1

#!/bin/sh
# Runs a command on a virtual X screen of WIDTHxHEIGHT pixels, under openbox so
# that windows get the frames a desktop gives them, or with --bare under no
# window manager. The X server picks a free display itself, so that runs side
# by side never take the same one.
#
#   virtual-desktop.sh [--bare] WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -u
bare=false
if [ "${1:-}" = "--bare" ]; then
    bare=true
    shift
fi
[ $# -ge 2 ] || { echo "usage: $0 [--bare] WIDTHxHEIGHT COMMAND [ARGUMENT...]" >&2; exit 2; }
size=$1
shift

tmp=$(mktemp -d)
server=""
wm=""
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$tmp"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Waits up to ten seconds for a condition, given as a command.
await() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -gt 200 ] && return 1
        sleep 0.05
    done
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$tmp/display" >"$tmp/server.log" 2>&1 &
server=$!
# The server writes its display number once it accepts clients.
await test -s "$tmp/display" || { echo "Xvfb did not start:" >&2; cat "$tmp/server.log" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY

if ! $bare; then
    openbox --sm-disable >"$tmp/wm.log" 2>&1 &
    wm=$!
    managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    await managed || { echo "openbox did not start:" >&2; cat "$tmp/wm.log" >&2; exit 1; }
fi

"$@"

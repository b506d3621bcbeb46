#!/usr/bin/env bash
# Manual check, not run by CI: drives build/sorvane on a virtual display by
# keyboard alone, prints the report to a private CUPS queue and shows the
# report's text, with a screenshot after every step. After every step it
# checks which window has the keyboard (the screen beneath whenever a screen
# has closed); with a window manager it also minimises and restores a screen
# of each kind, and it measures where the screens stand and how large they
# are with their frames. It ends with the number of failed checks.
#
#   scripts/xvfb-smoke.sh [--wm] [OUTPUT_FOLDER]
#
# --wm runs openbox on the display; without it no window manager runs, and
# the program alone must give the keyboard to the right window.
# SMOKE_DISPLAY picks the display number (97 by default).
# Needs: xvfb xdotool x11-utils imagemagick cups-daemon cups-client
# poppler-utils (and openbox for --wm).
set -euo pipefail

WM=0
if [[ "${1:-}" == "--wm" ]]; then WM=1; shift; fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-$(mktemp -d /tmp/xvfb-smoke.XXXXXX)}
mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/xvfb-smoke-work.XXXXXX)
DISPLAY_NUMBER=${SMOKE_DISPLAY:-97}
export DISPLAY=:$DISPLAY_NUMBER

# Ctrl+S writes Prefs.Dat beside the program: put back what was there.
PREFS=$ROOT/build/Prefs.Dat
[[ -e "$PREFS" ]] && cp -p "$PREFS" "$WORK/Prefs.Dat.before"

PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [[ -e "$WORK/Prefs.Dat.before" ]]; then cp -p "$WORK/Prefs.Dat.before" "$PREFS"; else rm -f "$PREFS"; fi
}
trap cleanup EXIT

# A scheduler of our own with one raw queue; job files stay in its spool.
C=$WORK/cups
mkdir -p "$C"/{root,spool/tmp,state,cache,log,client}
cat >"$C/root/cups-files.conf" <<EOF
$( [[ $(id -u) == 0 ]] && echo "SystemGroup root" || echo "User $(id -un)
Group $(id -gn)
SystemGroup $(id -gn)")
ServerRoot $C/root
RequestRoot $C/spool
TempDir $C/spool/tmp
StateDir $C/state
CacheDir $C/cache
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $C/log/access_log
ErrorLog $C/log/error_log
PageLog $C/log/page_log
FileDevice Yes
Sandboxing Relaxed
EOF
cat >"$C/root/cupsd.conf" <<EOF
Listen $C/cups.sock
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
/usr/sbin/cupsd -f -c "$C/root/cupsd.conf" -s "$C/root/cups-files.conf" >"$C/log/out" 2>&1 &
PIDS+=($!)
export CUPS_SERVER=$C/cups.sock CUPS_SERVERROOT=$C/client
unset PRINTER LPDEST
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.2; done
lpadmin -p smoke -E -v file:///dev/null -m raw 2>/dev/null
lpadmin -d smoke

Xvfb "$DISPLAY" -screen 0 1280x1024x24 >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
if ((WM)); then openbox >"$WORK/openbox.log" 2>&1 & PIDS+=($!); sleep 1; fi
xdotool mousemove 1279 1023  # the pointer out of every window

STEP=0
FAILS=0
fail() {
    echo "   FAIL: $*"
    FAILS=$((FAILS + 1))
}
focused() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
# shot NAME TITLE: a screenshot, and the window titled TITLE has the keyboard.
shot() {
    if ! kill -0 "$APP" 2>/dev/null; then
        fail "the program has ended before step \"$1\""
        echo "$FAILS failed checks"
        exit 1
    fi
    STEP=$((STEP + 1))
    local name
    name=$(printf "%02d-%s" "$STEP" "$1")
    import -window root "$OUT/$name.png"
    local got
    got=$(focused)
    echo "$name: focus in \"$got\""
    [[ "$got" == "$2" ]] || fail "the keyboard is in \"$got\", not in \"$2\""
}
key() { xdotool key --delay 60 "$@"; sleep 0.6; }
type_text() { xdotool type --delay 50 "$1"; sleep 0.3; }

# The visible window titled exactly $1.
window() {
    local w
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "$1" ]] && { echo "$w"; return; }
    done
}
# "width height left top" of window $1 with its frame (the window itself
# where no window manager framed it).
frame_of() {
    local w=$1 root parent
    [[ -n "$w" ]] || { echo "0 0 0 0"; return; }
    root=$(xwininfo -root | awk '/Window id/{print $4}')
    while parent=$(xwininfo -id "$w" -tree 2>/dev/null | awk '/Parent window id/{print $4}') &&
        [[ -n "$parent" && "$parent" != "$root" ]]; do
        w=$parent
    done
    xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /Width:/{w=$2} /Height:/{h=$2} END{print w, h, x, y}'
}
# measure TITLE: prints the window's place and size with and without frame.
measure() {
    local w
    w=$(window "$1")
    [[ -n "$w" ]] || { fail "no window \"$1\" to measure"; return; }
    echo "   \"$1\": with its frame $(frame_of "$w" | awk '{print $1"x"$2"+"$3"+"$4}')," \
        "client $(xdotool getwindowgeometry "$w" | awk '/Geometry/{print $2}')"
}
# outer_size TITLE W H: the window with its frame is W x H pixels.
outer_size() {
    local size
    size=$(frame_of "$(window "$1")" | awk '{print $1"x"$2}')
    [[ "$size" == "$2x$3" ]] || fail "\"$1\" is $size with its frame, not $2x$3"
}
# centred TITLE OWNER: the window with its frame is centred on the owner's
# (a window title, or "screen"), to within a pixel.
centred() {
    local own theirs
    own=$(frame_of "$(window "$1")")
    if [[ "$2" == screen ]]; then theirs="1280 1024 0 0"; else theirs=$(frame_of "$(window "$2")"); fi
    read -r w h x y <<<"$own"
    read -r W H X Y <<<"$theirs"
    local dx=$((2 * x + w - 2 * X - W)) dy=$((2 * y + h - 2 * Y - H))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) || fail "\"$1\" is not centred on $2 (off by $((dx / 2)), $((dy / 2)))"
}
# minimise TITLE: with a window manager, minimises the window: the program
# goes on, the window stays open; restored, it has the keyboard again.
minimise() {
    ((WM)) || return 0
    local w
    w=$(window "$1")
    [[ -n "$w" ]] || { fail "no window \"$1\" to minimise"; return; }
    xdotool windowminimize --sync "$w"
    sleep 0.5
    kill -0 "$APP" 2>/dev/null || { fail "the program ended when \"$1\" was minimised"; return; }
    [[ "$(xwininfo -id "$w" 2>/dev/null | awk '/Map State/{print $3}')" == IsUnMapped ]] ||
        fail "\"$1\" did not minimise"
    xdotool windowactivate --sync "$w" 2>/dev/null
    sleep 0.6
    STEP=$((STEP + 1))
    import -window root "$OUT/$(printf "%02d" "$STEP")-restored.png"
    local got
    got=$(focused)
    echo "   minimised and restored \"$1\": focus in \"$got\""
    [[ "$got" == "$1" ]] || fail "restored, \"$1\" does not have the keyboard (\"$got\" has)"
}

MAIN="Modified Iowa Formula"
MENU="External Load Menu"
(cd "$WORK" && exec "$ROOT/build/sorvane") >"$WORK/sorvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
for _ in $(seq 50); do [[ -n "$(window "Velmora Sorvane")" ]] && break; sleep 0.2; done
sleep 1
shot disclaimer "Velmora Sorvane"
measure "Velmora Sorvane"; centred "Velmora Sorvane" screen
minimise "Velmora Sorvane"
key space;                                     shot main "$MAIN"
measure "$MAIN"
# The result screens, each opened right after the one before it closed.
key c;                                         shot diameters-first "Outside Diameters"
measure "Outside Diameters"; centred "Outside Diameters" "$MAIN"
type_text 4; key Tab; type_text 6; key Return; shot deflections-first "Calculated Deflections"
minimise "Calculated Deflections"
key Escape;                                    shot external-loads-first "Calculated External Loads"
key Escape;                                    shot main-after-results "$MAIN"
key c;                                         shot deflections-again "Calculated Deflections"
key Escape; key Escape;                        shot main-after-results-again "$MAIN"
key 1; type_text 2.5;                          shot lag-factor "Deflection Lag Factor (DLF)"
measure "Deflection Lag Factor (DLF)"; centred "Deflection Lag Factor (DLF)" "$MAIN"
minimise "Deflection Lag Factor (DLF)"
key F1;                                        shot lag-help "Deflection Lag Factor (DLF) - HELP"
measure "Deflection Lag Factor (DLF) - HELP"; centred "Deflection Lag Factor (DLF) - HELP" screen
key Escape;                                    shot lag-after-help "Deflection Lag Factor (DLF)"
key Return;                                    shot main-after-lag "$MAIN"
if ((WM)); then  # the window manager's close: Continue, as Enter
    key 1; type_text 3; key alt+F4;            shot lag-closed-by-alt-f4 "$MAIN"
fi
key F1;                                        shot main-help "MODIFIED IOWA FORMULA - HELP"
measure "MODIFIED IOWA FORMULA - HELP"; outer_size "MODIFIED IOWA FORMULA - HELP" 491 440
centred "MODIFIED IOWA FORMULA - HELP" screen
minimise "MODIFIED IOWA FORMULA - HELP"
key Escape;                                    shot main-after-help "$MAIN"
key 2; key Up;                                 shot bedding-180 "Pipe Bedding Constant (K)"
key Return;                                    shot main-after-bedding "$MAIN"
key 3; type_text 72;                           shot pipe-stiffness "Pipe Stiffness (PS)"
key Return;                                    shot main-after-stiffness "$MAIN"
key 4;                                         shot soil-modulus "Modulus of Soil Reaction, E'"
key Escape;                                    shot main-after-soil "$MAIN"
key 5;                                         shot display-options "External Load Values and Display Units"
key Escape;                                    shot main-after-options "$MAIN"
key 6; type_text 5;                            shot deflection-limit "Maximum Allowable Deflection, %"
key Return;                                    shot main-after-limit "$MAIN"
key 7;                                         shot external-load-menu "$MENU"
key 1;                                         shot load-condition "External Load Conditions"
key Return;                                    shot menu-after-condition "$MENU"
key 2;                                         shot backfill "Backfill Material"
key Return;                                    shot menu-after-backfill "$MENU"
key 3;                                         shot live-load "Live Load Menu"
measure "Live Load Menu"; centred "Live Load Menu" "$MENU"
key F1;                                        shot live-load-help "Live Load Menu - HELP"
key Escape;                                    shot live-load-after-help "Live Load Menu"
key Escape;                                    shot menu-after-live-load "$MENU"
key 6; type_text 4; key Tab; type_text 20; key Tab; type_text 4
shot depth "Depth of Burial"
key Return;                                    shot menu-after-depth "$MENU"
key n; type_text 12.5; key Tab; type_text 24;  shot diameters "Outside Diameters"
key Return; sleep 1;                           shot deflections "Calculated Deflections"
key Escape;                                    shot external-loads "Calculated External Loads"
key Escape;                                    shot menu-after-results "$MENU"
key alt+f;                                     shot file-menu "$MENU"
key p; sleep 2;                                shot printed-from-menu "$MENU"
key 7;                                         shot main-again "$MAIN"
key ctrl+p; sleep 2;                           shot printed-by-ctrl-p "$MAIN"
key 3; key ctrl+a; type_text 0; key Return;    shot refused-stiffness "Pipe Stiffness Data"
measure "Pipe Stiffness Data"
minimise "Pipe Stiffness Data"
key Return;                                    shot stiffness-after-message "Pipe Stiffness (PS)"
key ctrl+a; type_text 46; key Return;          shot main-after-refusal "$MAIN"
key ctrl+s;                                    shot saved "$MAIN"
key ctrl+q; sleep 1
if kill -0 "$APP" 2>/dev/null; then fail "the program did not end on Ctrl+Q"; else echo "the program ended on Ctrl+Q"; fi

for job in "$C"/spool/d*-001; do
    [[ -e "$job" ]] || { echo "no print job reached the queue"; break; }
    echo "== $(basename "$job"): $(pdfinfo "$job" | grep Pages)"
    pdftotext -layout "$job" - | sed '/^\s*$/d'
done
echo "screenshots in $OUT"
echo "$FAILS failed checks"
((FAILS == 0))

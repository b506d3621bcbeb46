#!/usr/bin/env bash
# Manual check, not run by CI: drives build/sorvane on a virtual display by
# keyboard alone, prints the report to a private CUPS queue and shows the
# report's text, with a screenshot after every step.
#
#   scripts/xvfb-smoke.sh [--wm] [OUTPUT_FOLDER]
#
# --wm runs openbox on the display; without it no window manager runs, and
# the program alone must give the keyboard to the right window.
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
shot() {
    STEP=$((STEP + 1))
    local name
    name=$(printf "%02d-%s" "$STEP" "$1")
    import -window root "$OUT/$name.png"
    echo "$name: focus in \"$(xdotool getwindowfocus getwindowname 2>/dev/null || echo '(no window)')\""
}
key() { xdotool key --delay 60 "$@"; sleep 0.6; }
type_text() { xdotool type --delay 50 "$1"; sleep 0.3; }

(cd "$WORK" && exec "$ROOT/build/sorvane") >"$WORK/sorvane.log" 2>&1 &
APP=$!
PIDS+=($APP)
sleep 2
shot disclaimer
key space;                                     shot main
key 1; type_text 2.5;                          shot lag-factor
key Return;                                    shot main-after-lag
key 2; key Up;                                 shot bedding-180
key Return;                                    shot main-after-bedding
key 3; type_text 72;                           shot pipe-stiffness
key Return;                                    shot main-after-stiffness
key 4;                                         shot soil-modulus
key Escape;                                    shot main-after-soil
key 5;                                         shot display-options
key Escape;                                    shot main-after-options
key 6; type_text 5;                            shot deflection-limit
key Return;                                    shot main-after-limit
key 7;                                         shot external-load-menu
key 1;                                         shot load-condition
key Return;                                    shot menu-after-condition
key 2;                                         shot backfill
key Return;                                    shot menu-after-backfill
key 6; type_text 4; key Tab; type_text 20; key Tab; type_text 4
shot depth
key Return;                                    shot menu-after-depth
key n; type_text 12.5; key Tab; type_text 24;  shot diameters
key Return; sleep 1;                           shot deflections
key Escape;                                    shot external-loads
key Escape;                                    shot menu-after-results
key alt+f;                                     shot file-menu
key p; sleep 2;                                shot printed-from-menu
key 7;                                         shot main-again
key ctrl+p; sleep 2;                           shot printed-by-ctrl-p
key 3; key ctrl+a; type_text 0; key Return;    shot refused-stiffness
key Return;                                    shot stiffness-after-message
key ctrl+a; type_text 46; key Return;          shot main-after-refusal
key ctrl+s;                                    shot saved
key ctrl+q; sleep 1
if kill -0 "$APP" 2>/dev/null; then echo "the program did not end on Ctrl+Q"; else echo "the program ended on Ctrl+Q"; fi

for job in "$C"/spool/d*-001; do
    [[ -e "$job" ]] || { echo "no print job reached the queue"; break; }
    echo "== $(basename "$job"): $(pdfinfo "$job" | grep Pages)"
    pdftotext -layout "$job" - | sed '/^\s*$/d'
done
echo "screenshots in $OUT"

#!/usr/bin/env bash
# Plays the first turns of a game in a real window: Xvfb is the display, the game server runs as
# its own process and the client speaks HTTP to it, xdotool taps, and the screen is photographed
# after each step into the folder given (default: window-shots).
#
# The taps land where vantor-drive, laid out at the same size, says each object is.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-window-shots}
size=1024x720
bin=build/bin
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=:$(( 70 + RANDOM % 20 ))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$bin/vantor-server" --port 0 --data-dir "$work/server" >"$work/server.out" 2>"$work/server.err" &
pids+=($!)
for _ in $(seq 100); do grep -q "listening on" "$work/server.out" && break; sleep 0.1; done
url=$(sed -n 's/^listening on //p' "$work/server.out")
echo "server: $url"

SDL_AUDIODRIVER=dummy "$bin/vantor-blue" --tablet --size "$size" --server "$url" \
  --data-dir "$work/client" >"$work/client.out" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --pid "${pids[2]}" | head -1)
# The game fits its window to the display; the driver lays out at the size the window took.
xdotool windowmove --sync "$window" 0 0
eval "$(xdotool getwindowgeometry --shell "$window")"
size=${WIDTH}x${HEIGHT}
echo "window: $window, $size"

# The pixel centre of an object, from the driver laid out at the same size.
where() {
  printf 'wait 6\nget %s\n' "$1" |
    "$bin/vantor-drive" --tablet --size "$size" --server "$url" |
    tail -1 | python3 -c 'import json,sys; p=json.load(sys.stdin)["pixel"]; print(p[0], p[1])'
}
tap() {
  read -r x y < <(where "$1")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
shot() { import -window root -crop "${size}+0+0" "$out/$1.png"; echo "shot $out/$1.png"; }

sleep 8
shot 1-start
# A new player's first game is the tutorial: its first turn writes the five of a kind that it
# deals, then the rival plays on the server, and the second turn's first roll brings the tip to
# hold three dice. The tablet's table does not scroll, so the driver's places hold.
tap "Roll Button"; sleep 4; shot 2-rolled
tap "Table Section/Grid/5_of_kind/Player Points"; sleep 0.5; shot 3-chosen
tap "Play Button"; sleep 3
# The tutorial reloads the game about once a second until the rival has played.
sleep 6
shot 4-rival-played
tap "Roll Button"; sleep 4
shot 5-hold-three-dice
echo "categories written: $(grep -c 'request=pickCell' "$work/client/log.txt" || true)"

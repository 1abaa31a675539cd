#!/usr/bin/env bash
# The real game in a real window. Run under Xvfb, with the game's build folder as the argument.
set -euo pipefail
build=$1
rework=$(dirname "$(readlink -f "$0")")/../web/rework.js
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; wait; rm -r "$work"' EXIT
export XDG_DATA_HOME=$work/data
cd "$work"

fail() { echo "FAILED: $*" >&2; exit 1; }

# told WORDS STATUS: a program ended, without a crash, with one line in error.txt that holds the words.
told() {
    [[ $2 == 1 && $(wc -l <error.txt) == 1 ]] && grep -q "$1" error.txt ||
        fail "expected one line about '$1', got status $2 and: $(cat error.txt)"
}

# refuses WORDS COMMAND...: the command fails so.
refuses() {
    local status=0
    "${@:2}" 2>error.txt || status=$?
    told "$1" "$status"
}

picture() { xwd -root -silent | cksum; }

# Waits for a picture other than the one given that then stays for half a second, and prints it.
next_picture() {
    local before now=""
    for _ in $(seq 60); do
        before=$now now=$(picture)
        [[ $now == "$1" || $now != "$before" ]] || { echo "$now"; return; }
        sleep 0.5
    done
    fail "the picture did not change"
}

# Clicks a point of the stage on the 1600 by 900 screen.
click() { xdotool mousemove $(($1 * 1600 / 1400)) $(($2 * 900 / 700)) click 1; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# start_at_title PROGRAM: starts the game, with its sound in sound.raw and its errors in error.txt, and waits for the
# music of the title page.
start_at_title() {
    rm -f sound.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw "$1" 2>error.txt &
    game=$!
    for _ in $(seq 120); do
        [[ -s sound.raw && $(tr -d '\0' <sound.raw | wc -c) -gt 10000 ]] && break
        sleep 0.5
    done
    [[ $(tr -d '\0' <sound.raw | wc -c) -gt 10000 ]] || fail "the title page has no music"
}

cp "$build/pellix" .
refuses "pellix.pack" ./pellix
head -c 1000000 "$build/pellix.pack" >pellix.pack
refuses "cut short" ./pellix
{ cat "$build/pellix.pack"; echo; } >pellix.pack
refuses "pellix.pack: the package is damaged" ./pellix
# A header with the right checksum for an index that is an array of one null.
printf 'Pellix\0\1\2\0\0\0\0\0\0\0\x94\x0d\x87\xb6\x07\xc2\x17\x0a\x91\xc0' >pellix.pack
refuses "pellix.pack: the package is damaged: its index does not hold together" ./pellix
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$build/pellix"

# Level 1 without the label of its view "hom": the game ends once the level is chosen, naming the package.
node "$rework" "$build/pellix.pack" pellix.pack level1 hom
start_at_title ./pellix
title=$(next_picture "")
click 380 408
next_picture "$title" >/dev/null
click 473 329
timeout 20 tail --pid="$game" -f /dev/null || fail "level 1 without its view hom did not end the game"
status=0
wait "$game" || status=$?
sed -i '/^CRITICAL: /d' error.txt  # what SDL says of its disk driver
told 'pellix.pack: the package is damaged: no frame "hom"' "$status"

start_at_title "$build/pellix"
title=$(next_picture "")
click 380 408
level_select=$(next_picture "$title")

before=$(cpu_ticks)
sleep 5
used=$(($(cpu_ticks) - before))
((used * 100 < 5 * $(getconf CLK_TCK))) || fail "a still screen used $used ticks of the processor in 5 s"

xdotool key Escape
next_picture "$level_select" >/dev/null
click 544 408
timeout 20 tail --pid="$game" -f /dev/null || fail "yes did not quit the game"
wait "$game" || fail "the game quit with an error"

SDL_AUDIODRIVER=none "$build/pellix" &
game=$!
for _ in $(seq 60); do
    [[ $(picture) != "$title" ]] || exit 0
    sleep 0.5
done
fail "without a sound device the title page did not come"

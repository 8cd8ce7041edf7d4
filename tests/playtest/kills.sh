#!/usr/bin/env bash
# Kills the playing game with SIGKILL at random moments, and checks after each kill that the save still loads and
# holds at least the play time of the last write that had ended. The game saves whenever it loses focus, which the
# playtester makes it do every half second of play. A last start then plays on from what was left.
# Usage: kills.sh PATH_OF_PLAYTESTER [KILLS] [SEED]
set -euo pipefail
playtester=$1
kills=${2:-20}
RANDOM=${3:-1}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
save=$folder/save

fail() {
    echo "kills.sh: after kill $kill: $*" >&2
    tail -n 20 "$log" >&2
    exit 1
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 >= b + 0) }'; }

last=0    # The play time of the newest write known to have ended.
writes=0
for ((kill = 1; kill <= kills; ++kill)); do
    log=$folder/log
    "$playtester" --data-dir "$save" --seed "$kill" --monkey --look-away-every 0.5 --watch-save --minutes 6000 >"$log" 2>&1 &
    game=$!
    sleep "$((RANDOM % 3)).$(printf %03d $((RANDOM % 1000)))"
    kill -KILL "$game" 2>/dev/null || fail "the game ended by itself"
    status=0
    wait "$game" 2>/dev/null || status=$?
    [ "$status" = 137 ] || fail "the game ended with status $status"

    ! grep -q "unreadable" "$log" || fail "the save could not be read"
    found=$(sed -n 's/.*save: found \([0-9.]*\)$/\1/p' "$log" | head -n 1)
    if [ -n "$found" ]; then
        at_least "$found" "$last" || fail "the save holds $found seconds of play, but $last had been written"
        last=$found
    fi
    wrote=$(sed -n 's/.*save: wrote \([0-9.]*\)$/\1/p' "$log")
    if [ -n "$wrote" ]; then
        last=$(tail -n 1 <<<"$wrote")
        writes=$((writes + $(wc -l <<<"$wrote")))
    fi
done

kill=last
log=$folder/log
"$playtester" --data-dir "$save" --seed 0 --watch-save --minutes 1 >"$log" 2>&1 || fail "the game could not play on"
found=$(sed -n 's/.*save: found \([0-9.]*\)$/\1/p' "$log" | head -n 1)
at_least "$found" "$last" || fail "the save holds $found seconds of play, but $last had been written"
! compgen -G "$save/*.unreadable-*" >/dev/null || fail "a save was set aside as unreadable"
echo "kills: $kills, writes seen: $writes, seconds of play saved: $found"

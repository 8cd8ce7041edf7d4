#!/usr/bin/env bash
# Plays each seed with the monkey for so many game minutes, then plays on from its save, without the monkey, until the
# ranch that it was on is finished. Meant for a build with sanitizers: any report, caught failure or stall fails.
# At most four seeds play at once. Keeps each seed's logs in FOLDER.
# Usage: endurance.sh PATH_OF_PLAYTESTER FOLDER MINUTES SEED...
set -uo pipefail
playtester=$1 folder=$2 minutes=$3
shift 3
mkdir -p "$folder"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

levels_of() { tail -n 1 "$1" | sed -n 's/.*"levels_finished":\([0-9]*\).*/\1/p'; }

play_seed() {
    local seed=$1 save=$folder/save-$1 restart=()
    rm -rf "$save"
    # Every other seed also closes and starts the game again now and then.
    ((seed % 2 == 0)) && restart=(--restart-every 1200)
    "$playtester" --data-dir "$save" --seed "$seed" --monkey --minutes "$minutes" "${restart[@]}" \
        >"$folder/monkey-$seed.log" 2>"$folder/monkey-$seed.err" || { echo "seed $seed: the monkey failed"; return 1; }
    local finished
    finished=$(levels_of "$folder/monkey-$seed.log")
    "$playtester" --data-dir "$save" --seed "$seed" --levels $((finished + 1)) --minutes 200 \
        >"$folder/finish-$seed.log" 2>"$folder/finish-$seed.err" || { echo "seed $seed: the ranch was not finished"; return 1; }
    echo "seed $seed: $(tail -n 1 "$folder/monkey-$seed.log") then $(tail -n 1 "$folder/finish-$seed.log")"
}

failures=0
running=0
for seed in "$@"; do
    play_seed "$seed" &
    if ((++running >= 4)); then
        wait -n || ((++failures))
        ((--running))
    fi
done
while ((running > 0)); do
    wait -n || ((++failures))
    ((--running))
done
grep -l "Sanitizer\|runtime error" "$folder"/*.err && ((++failures))
echo "$# seeds: $(($# - failures)) passed, $failures failed"
((failures == 0))

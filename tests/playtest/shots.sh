#!/usr/bin/env bash
# Pictures of the rewarded placements on every ranch at one screen size: the playtester plays each ranch from its start
# (the Frontier from the campaign's end) with every kind of advert and the lines of chests that come by the clock, and
# takes a picture of each offer, popup, HUD card, timer and gauge as it first shows, and of each placement in the world
# and each hired hand as it stays in sight. Seed 8 likes nearly every kind and taps the gauges, which open the hands'
# offers from afar; seed 2 walks to every hand's spot, and likes the building piles and the high-value chest. Half the runs have the high-value videos switched on, which the chests then offer in their own
# windows to a player without tickets. A ranch whose playtester stalls keeps the pictures taken until then, and is
# named at the end; each run's log is kept beside the pictures.
# Usage: [RANCHES="texas arizona"] [JOBS=4] shots.sh PATH_OF_PLAYTESTER FOLDER [WxH] [MINUTES]
set -uo pipefail
playtester=$(realpath "$1")
out=$(realpath -m "$2")
size=${3:-540x960}
minutes=${4:-70}
fixtures=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/logs"
echo '{"B_RV_MONEY_SAFE_AUTOTRIGGERED": false}' >"$work/plain.json"
echo '{"B_RV_MONEY_SAFE_AUTOTRIGGERED": false, "B_ENABLE_HVA_RV": true}' >"$work/high-value.json"

# The save of a player who has finished every ranch before this one, which he starts afresh.
start_on() {
    jq --argjson n "$1" '.level = $n | .startedLevels = [range(0; $n + 1)] |
        .levelData = (.levelData[0:$n] + [{"Money": 0}]) | del(.newOpenedLevel, .areAllLevelsPassed)' \
        "$fixtures/finished-california.json"
}

play() {
    local ranch=$1 level=$2 seed=$3 remote=$4 folder="$work/$1-$3"
    mkdir -p "$folder/save"
    local limits=(--levels "$((level + 1))" --minutes "$minutes")
    if [ "$ranch" = frontier ]; then
        cp "$fixtures/finished-california.json" "$folder/save/settings.json"
        limits=(--frontier "$((minutes / 2))")
    elif [ "$level" -gt 0 ]; then
        start_on "$level" >"$folder/save/settings.json"
    fi
    "$playtester" --data-dir "$folder/save" --seed "$seed" "${limits[@]}" --all-adverts --size "$size" \
        --remote-config "$work/$remote.json" --verbose --shots "$folder/shots" >"$folder/log" 2>&1 ||
        echo "$ranch, seed $seed: $(grep -m1 '^ranch-playtest:' "$folder/log" || tail -n 1 "$folder/log")"
    for picture in "$folder"/shots/*.png; do
        [ -e "$picture" ] && mv "$picture" "$out/$ranch-$seed-$(basename "$picture")"
    done
    mv "$folder/log" "$out/logs/$ranch-$seed.log"
}
export -f play start_on
export work out size minutes fixtures playtester

ranches=${RANCHES:-texas arizona oklahoma nevada california frontier}
printf '%s\n' "texas 0 8 plain" "texas 0 2 high-value" "arizona 1 2 plain" "oklahoma 2 8 high-value" "oklahoma 2 2 plain" \
    "nevada 3 8 plain" "california 4 2 high-value" "frontier 5 8 high-value" |
    grep -E "^(${ranches// /|}) " | xargs -P "${JOBS:-4}" -L 1 bash -c 'play "$@"' _

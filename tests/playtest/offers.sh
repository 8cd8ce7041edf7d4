#!/usr/bin/env bash
# Plays Texas with every kind of advert and with the lines of chests that come by the clock, taking the ranch's offers
# that the seed likes for the stand-in videos. The playtester fails on a stall and on any caught failure; here he must
# also have taken at least once each kind of Texas's offers that he likes: the golden boots, the money and nugget
# chests, the HUD's boosts and its gauges. An errand in vain is one whose offer went, or did not open, before he took it.
# Usage: offers.sh PATH_OF_PLAYTESTER [SEED]
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '{"B_RV_MONEY_SAFE_AUTOTRIGGERED": false}' >"$folder/remote.json"
"$1" --data-dir "$folder/save" --seed "${2:-1}" --levels 1 --minutes 150 --all-adverts \
    --remote-config "$folder/remote.json" --verbose >"$folder/log"
tail -n 1 "$folder/log"
tail -n 1 "$folder/log" | grep -q '"levels_finished":1,.*"errors":0,'
tastes=$(grep -m1 "takes the offers of" "$folder/log")
echo "$tastes"

failed=0
# The errands that begin so, less those that came to nothing.
took() {
    local kind=$1 errand=$2 tries lost
    grep -qw -- "$kind" <<<"$tastes" || return 0
    tries=$(grep -c "      $errand" "$folder/log" || true)
    lost=$(grep -A1 "      $errand" "$folder/log" | grep -c "in vain" || true)
    echo "$kind: $tries tries, $lost in vain"
    if [ "$tries" -le "$lost" ]; then failed=1; fi
}
took GoldenBoots "put on texas/boots"
took MoneySafe "open the money chest"
took GoldenNuggetsChest "open the nugget chest"
took "the gauges" "tap the gauge"
for boost in FeedAll ProductivityBoost EndlessStack; do took "$boost" "take the HUD offer of $boost"; done
[ "$failed" -eq 0 ]

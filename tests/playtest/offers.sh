#!/usr/bin/env bash
# Plays Texas with every kind of advert and with the money chests that wait for their keys, taking the ranch's offers
# for the stand-in videos. The playtester fails on a stall and on any caught failure; here he must also have put on a
# pair of golden boots, an errand that ends with them on his feet.
# Usage: offers.sh PATH_OF_PLAYTESTER [SEED]
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo '{"B_RV_MONEY_SAFE_AUTOTRIGGERED": false}' >"$folder/remote.json"
"$1" --data-dir "$folder/save" --seed "${2:-1}" --levels 1 --minutes 150 --all-adverts \
    --remote-config "$folder/remote.json" --verbose >"$folder/log"
tail -n 1 "$folder/log"
tail -n 1 "$folder/log" | grep -q '"levels_finished":1,.*"errors":0,'
# Each try that he walks to a pair, less those that it went before he got there.
tries=$(grep -c "put on texas/boots" "$folder/log" || true)
lost=$(grep -A1 "put on texas/boots" "$folder/log" | grep -c "in vain" || true)
echo "golden boots: $tries tries, $lost in vain"
[ "$tries" -gt "$lost" ]

#!/usr/bin/env bash
# A player who has finished every ranch of the campaign takes up the invitation to the Frontier, rides there past the
# last ranch and plays it on, closing and starting the game now and then. The playtester fails on a stall and on any
# caught failure. The long form is `frontier.sh build/ranch-playtest 60`. A player who paid the last ranch's fare short
# of finishing it, and closed the game during the ride, rides on to the Frontier by the map when he comes back.
# Usage: frontier.sh PATH_OF_PLAYTESTER [MINUTES]
set -euo pipefail
minutes=${2:-15}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$(dirname "$0")/finished-california.json" "$folder/settings.json"
"$1" --data-dir "$folder" --frontier "$minutes" --restart-every 400 >"$folder/log" || { cat "$folder/log"; exit 1; }
grep -q ': entered$' "$folder/log" || { cat "$folder/log"; echo "never came to the Frontier"; exit 1; }

rm -rf "${folder:?}"/*
cp "$(dirname "$0")/paid-california.json" "$folder/settings.json"
"$1" --data-dir "$folder" --frontier 1 --minutes 5 >"$folder/log" || { cat "$folder/log"; exit 1; }
grep -q ': entered$' "$folder/log" || { cat "$folder/log"; echo "stayed on the ranch whose fare was paid"; exit 1; }

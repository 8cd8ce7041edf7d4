#!/usr/bin/env bash
# A player who has ridden back to a ranch that he finished, and has nothing left to do there, rides on to the later one.
# Usage: revisit.sh PATH_OF_PLAYTESTER
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$(dirname "$0")/finished-texas.json" "$folder/settings.json"
"$1" --data-dir "$folder" --minutes 3 >"$folder/log" || { cat "$folder/log"; exit 1; }
# Decoded whole before it is searched: grep stops reading at the first match, and under pipefail the decoder that it
# left writing into a closed pipe would fail the test.
save=$(base64 -d "$folder/settings.data")
grep -q '^  "level": 1,' <<<"$save" || { cat "$folder/log"; echo "still in Texas"; exit 1; }

#!/usr/bin/env bash
# Plays from an empty folder through some ranches. The playtester fails on a stall and on any caught failure.
# Usage: playthrough.sh PATH_OF_PLAYTESTER [RANCHES]
set -euo pipefail
levels=${2:-1}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$1" --data-dir "$folder" --levels "$levels" --minutes $((150 * levels)) | tee "$folder/log"
tail -n 1 "$folder/log" | grep -q "\"levels_finished\":$levels,"

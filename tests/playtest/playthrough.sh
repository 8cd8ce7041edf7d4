#!/usr/bin/env bash
# Plays Texas from an empty folder to the trolley. The playtester fails on a stall and on any caught failure.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$1" --data-dir "$folder" --levels 1 --minutes 150 | tee "$folder/log"
tail -n 1 "$folder/log" | grep -q '"levels_finished":1,'

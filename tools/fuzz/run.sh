#!/usr/bin/env bash
# Runs each fuzzer for so many seconds on FUZZ_JOBS cores (2 if unset), from a copy of its seeds, and prints what it
# did. A crash, a hang of over ten seconds or a leak stops that fuzzer, with its input kept in its working folder.
# Usage: tools/fuzz/run.sh FOLDER_OF_PROGRAMS SECONDS [NAME...]
set -uo pipefail
programs=$(readlink -f "$1") seconds=$2
shift 2
names=("${@:-save-loader balance-table grpc-web}")
read -r -a names <<<"${names[*]}"
seeds=$(dirname "$(readlink -f "$0")")/corpus
declare -A max_len=([save-loader]=65536 [balance-table]=32768 [grpc-web]=8192)
failed=0
for name in "${names[@]}"; do
    work=$(mktemp -d "/tmp/fuzz-$name-XXXXXX")
    cp -r "$seeds/$name" "$work/corpus"
    if ! (cd "$work" && "$programs/fuzz-$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len="${max_len[$name]}" -fork="${FUZZ_JOBS:-2}" corpus >log 2>&1); then
        echo "fuzz-$name failed; its log and input are in $work"
        failed=1
        continue
    fi
    runs=$(grep -o '^#[0-9]*' "$work/log" | tail -n 1 | tr -d '#')
    echo "fuzz-$name: $runs inputs in $seconds s with ${FUZZ_JOBS:-2} processes, no failure"
    rm -rf "$work"
done
exit "$failed"

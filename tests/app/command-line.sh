#!/usr/bin/env bash
# Whatever keeps the game from starting gives one clear line and a failing exit, and leaves the save alone.
# Usage: command-line.sh PATH_OF_RANCH
set -u
ranch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
mkdir "$work/data"
echo precious >"$work/data/settings.data"
status=0

# refuses TEXT_IN_THE_LINE COMMAND...
refuses() {
    local expected=$1 output code
    shift
    output=$(timeout 60 "$@" 2>&1)
    code=$?
    if [[ $code != [12] || $output != *"$expected"* || $output == *$'\n'* ]]; then
        echo "FAILED: $* exited with $code and said: $output"
        status=1
    fi
}

refuses --lasso "$ranch" --lasso
refuses WxH "$ranch" --size 540
refuses display "$ranch" --data-dir "$work/data"
refuses "$work/data/settings.data/sub" "$ranch" --data-dir "$work/data/settings.data/sub"

printf '{\n"I_X": }' >"$work/remote.json"
refuses remote.json:2 "$ranch" --data-dir "$work/data" --remote-config "$work/remote.json"

mkdir "$work/copy"
cp "$ranch" "$work/copy/ranch"
cp -rL "$(dirname "$ranch")/content" "$work/copy/content"
mkdir -p "$work/copy/content/ranches/texas/things"
printf -- '- {prefab: Barn}\n- {prefab: [' >"$work/copy/content/ranches/texas/things/broken.yaml"
refuses things/broken.yaml:2 "$work/copy/ranch" --data-dir "$work/data"

[[ $("$ranch" --version) =~ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAILED: the version is not in three parts"; status=1; }
[[ $(cat "$work/data/settings.data") == precious ]] || { echo "FAILED: the save was touched"; status=1; }
exit $status

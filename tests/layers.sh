#!/usr/bin/env bash
# Checks that includes point one way: app → scenes → game → platform → engine, and scenes → art → engine, and that
# nothing but the engine sees a device or library header of the engine's, also through another header.
set -euo pipefail
cd "${1:-$(dirname "$(readlink -f "$0")")/../src}"

game="core level animals economy units progression meta ads rewarded cloudsync social"
declare -A allowed=(
    [engine]="engine"
    [platform]="platform engine"
    [art]="art engine"
    [scenes]="scenes $game art platform engine"
    [app]="app scenes $game art platform engine"
)
for layer in $game; do allowed[$layer]="$game platform engine"; done
# The social layer is the game's, but stands below the rest of it.
allowed[social]="social platform engine"

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# Project includes, as "file: included".
edges=$(grep -rHoE '^#include "[a-z]+/[^"]+"' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./([^:]+):#include "([^"]+)"|\1 \2|')

while read -r file included; do
    layer=${file%%/*} target=${included%%/*}
    [[ " ${allowed[$layer]:-} " == *" $target "* ]] || fail "$file includes $included: $layer may not include $target"
done <<<"$edges"

# Headers that bring in a window, drawing, physics, navigation or sound library, directly or through others.
tainted=$(grep -rlE '^#include <(SDL|GLES|EGL|AL/|Bullet|bt|recastnavigation|Detour|DetourCrowd)' --include='*.h' . |
    sed 's|^\./||' || true)
while :; do
    more=$(awk -v list="$tainted" 'BEGIN { n = split(list, t, "\n"); for (i = 1; i <= n; i++) bad[t[i]] = 1 }
        $2 in bad && $1 ~ /\.h$/ && !($1 in bad) { print $1 }' <<<"$edges" | sort -u)
    [ -n "$more" ] || break
    tainted=$(printf '%s\n%s\n' "$tainted" "$more")
done

for layer in platform $game art scenes app; do
    [ -d "$layer" ] || continue
    while read -r file; do
        fail "$file sees a device or library header: only the engine may"
    done < <(grep -rlE '^#include <(SDL|GLES|EGL|AL/|Bullet|bt|recastnavigation|Detour)' "$layer" || true)
done
while read -r file included; do
    fail "$file includes $included, which brings in a device or library header"
done < <(awk -v list="$tainted" 'BEGIN { n = split(list, t, "\n"); for (i = 1; i <= n; i++) bad[t[i]] = 1 }
    $1 !~ /^engine\// && $2 in bad' <<<"$edges")

[ "$failures" = 0 ] || exit 1
echo "Includes point one way in $(wc -l <<<"$edges") project includes"

#!/usr/bin/env bash
# A contact sheet of the rewarded placements from the pictures that shots.sh took at one screen size: one tile for
# each placement, named under it with its ranch, from the first ranch that pictured it of those that it is looked for
# on. A placement that no run pictured is named at the end.
# Usage: offer-sheet.sh FOLDER_OF_PICTURES SHEET.png [TILE_WIDTH] [COLUMNS]
set -euo pipefail
folder=$1
sheet=$2
width=${3:-180}
columns=${4:-8}
# The names under narrow tiles in smaller letters.
points=$(( width < 170 ? 11 : 13 ))

# What each tile shows, and the pattern of its pictures' names after the ranch: the ranches are tried in turn.
placements=(
    "Money chest|texas oklahoma|-chests-Chest-[0-9]"
    "Its popup|texas arizona nevada|-offer-Money-chest"
    "Nugget chest|arizona texas oklahoma|-nugget-chests-Chest"
    "Its popup|texas arizona|-offer-Gold-nugget-chest"
    "High-value chest|texas oklahoma|-chests-High-value-chest"
    "Its popup|texas oklahoma california frontier|-high-value-chest-s-offer"
    "High-value money|oklahoma texas|-high-value-offer-Money-chest"
    "High-value nuggets|oklahoma texas|-high-value-offer-Gold-nugget-chest"
    "Golden boots|arizona nevada texas|-boots-Boots"
    "Their popup|texas arizona|-offer-Golden-boots"
    "Golden pit|texas arizona nevada|-golden-pit"
    "Its popup|texas arizona|-offer-Golden-pit"
    "Golden newborn|arizona texas oklahoma|-golden-newborn\\.png"
    "Its offer|texas arizona|-golden-newborn-offer"
    "Golden pig|texas arizona oklahoma|-golden-pig\\.png"
    "Caught|arizona texas oklahoma|-golden-pig-caught"
    "Its popup|texas arizona oklahoma|-golden-pig-offer"
    "Marketer|texas arizona nevada|-marketer-on-offer"
    "His popup|texas arizona|-offer-Marketer"
    "At work|texas oklahoma nevada|-marketer-Marketer-at-work"
    "Hay hand|arizona nevada texas|-hayHand-on-offer"
    "His popup|texas arizona|-offer-Hay-hand"
    "At work|texas arizona nevada|-hayHand-HayHand-at-work"
    "Corn hand|oklahoma frontier|-cornHand-on-offer"
    "Her popup|oklahoma frontier|-offer-Corn-hand"
    "At work|oklahoma frontier|-cornHand-CornHand-at-work"
    "Fish hand|california|-fishHand-on-offer"
    "Her popup|california|-offer-Fish-hand"
    "At work|california|-fishHand-FishHand-at-work"
    "Sheriff|arizona oklahoma nevada|-deputy-on-offer"
    "His popup|arizona oklahoma|-offer-Sheriff"
    "At work|arizona oklahoma nevada|-deputy-Sheriff-at-work"
    "Planks pile|arizona oklahoma frontier|-buildingPiles-Plank2"
    "Bricks pile|oklahoma arizona frontier|-buildingPiles-Brick"
    "Its popup|arizona oklahoma frontier|-offer-Building-materials"
    "Bird spawner|oklahoma california|-(turkey|snake)Spawner"
    "Its popup|oklahoma california|-offer-Fill-the-yard"
    "Feed-all card|texas oklahoma|-HUD-offer-of-FeedAll"
    "Its popup|texas oklahoma|-offer-Feed-them-all"
    "Boost card|texas oklahoma|-HUD-offer-of-ProductivityBoost"
    "Its popup|texas oklahoma|-offer-Productivity-boost"
    "Endless stack card|texas oklahoma|-HUD-offer-of-EndlessStack"
    "Its popup|texas oklahoma|-offer-Endless-stack"
    "Offer timers|oklahoma arizona nevada|-offer-timer-of-Sheriff"
    "Food gauge|texas arizona|-warning-[a-z]*-gauges-Food"
    "Storage gauge|texas arizona|-gauge-[a-z]*-gauges-Storage"
    # The later ranches' own.
    "Golden pig|nevada|-golden-pig\\.png"
    "Golden boots|nevada|-boots-Boots"
    "Hay hand at work|nevada|-hayHand-HayHand-at-work"
    "Golden pig|california|-golden-pig\\.png"
    "Golden boots|california|-boots-Boots"
    "Marketer at work|california|-marketer-Marketer-at-work"
    "Golden newborn|california|-golden-newborn\\.png"
    "Golden pig|frontier|-golden-pig\\.png"
    "Building piles|frontier|-buildingPiles-(Plank2|Brick)"
    "Sheriff's popup|frontier|-offer-Sheriff"
)

# The HUD's lettering, as the game finds it.
font=/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

tiles=()
missing=()
for placement in "${placements[@]}"; do
    IFS='|' read -r label ranches pattern <<<"$placement"
    found=""
    for ranch in $ranches; do
        found=$(find "$folder" -maxdepth 1 -name "$ranch-*.png" -printf '%f\n' | grep -E -- "^$ranch-[0-9]+-[0-9]+-$ranch$pattern" |
            sort | head -n 1 || true)
        if [ -n "$found" ]; then
            tiles+=(-label "$label, ${ranch^}" "$folder/$found")
            break
        fi
    done
    [ -n "$found" ] || missing+=("$label ($pattern)")
done

# In a palette of colours, which keeps the sheet small.
montage "${tiles[@]}" -tile "${columns}x" -geometry "${width}x+4+4" -font "$font" -pointsize "$points" -background '#FCEFD0' \
    -fill '#4A2A1C' png:- | convert - -dither None -colors 96 "PNG8:$sheet"
echo "$sheet: $(( ${#tiles[@]} / 3 )) tiles, $(du -k "$sheet" | cut -f1) kB"
for placement in "${missing[@]}"; do echo "not pictured: $placement"; done

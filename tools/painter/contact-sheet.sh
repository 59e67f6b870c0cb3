#!/bin/bash
# Redraws docs/portraits.png from a build's baked folder, installing librsvg2-bin and imagemagick if they are missing.
# Usage: tools/painter/contact-sheet.sh BUILD/data/baked
set -euo pipefail

portraits=$(readlink -f "${1:?give the baked folder}")/Portrait
cd "$(dirname "$(readlink -f "$0")")/../.."
source scripts/setup.sh
install_packages librsvg2-bin imagemagick
sheet=docs/portraits.png
night='#181b2a'
tiles=$(mktemp -d)
trap 'rm -r "$tiles"' EXIT

count=0
add() {
    for picture in "$@"; do
        count=$((count + 1))
        rsvg-convert --width 180 --background-color "$night" "$picture" --output "$tiles/$(printf %03d $count).png"
    done
}

add "$portraits"/{1????,smith}/bigbust_stand.svg
add "$portraits"/10024/bigbust_{fight,dying,morden,ultimate}.svg
add "$portraits"/2????/bigbust_fight.svg
montage "$tiles"/*.png -tile 11x -geometry +0+0 -background "$night" -depth 8 -strip "$sheet"

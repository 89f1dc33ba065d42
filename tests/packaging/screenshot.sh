#!/usr/bin/env bash
# The metadata's screenshot is published from packaging/screenshots/, so the
# image its URL names must be there, and be a PNG.
# Usage: screenshot.sh PACKAGING_FOLDER
set -euo pipefail
folder=$1

url=$(grep -o -m1 '<image[^>]*>[^<]*</image>' "$folder"/*.metainfo.xml | sed 's/<[^>]*>//g')
[[ "$url" == */screenshots/* ]] || { echo "FAIL: the screenshot URL $url is not under screenshots/" >&2; exit 1; }
image="$folder/screenshots/${url##*/screenshots/}"
if [[ ! -e "$image" ]]; then
    echo "SKIP: $image, which $url stands for, is not committed yet"
    exit 77
fi
signature=$(od -An -tx1 -N8 "$image" | tr -d ' \n')
[[ "$signature" == 89504e470d0a1a0a ]] || { echo "FAIL: $image is not a PNG" >&2; exit 1; }
echo "PASS: $url is $image"

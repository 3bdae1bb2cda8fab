#!/usr/bin/env bash
# make_archive.sh BUILD_FOLDER SOURCES ZIP: packs the program that was built there, and puts its symbols beside ZIP.
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
built=$1 sources=$2 zip=$3

# Of everything that is linked in: its name in the archive, and its licence among the fetched sources.
declare -A LICENCES=(
    [curl]=curl/COPYING
    [dear-imgui]=imgui/LICENSE.txt
    [font-ibm-plex-mono]=fonts/ibm-plex-mono/LICENSE_FONT
    [font-onest]=fonts/onest/LICENSE_FONT
    [llvm-compiler-rt]=llvm/compiler-rt/LICENSE.TXT
    [llvm-libcxx]=llvm/libcxx/LICENSE.TXT
    [llvm-libcxxabi]=llvm/libcxxabi/LICENSE.TXT
    [llvm-libunwind]=llvm/libunwind/LICENSE.TXT
    [mingw-w64-runtime]=mingw-w64/COPYING.MinGW-w64-runtime/COPYING.MinGW-w64-runtime.txt
    [nlohmann-json]=json/LICENSE.MIT
    [zlib]=zlib/LICENSE
)

# Looks at both narrow and wide texts.
refuse_local_paths() {
    local found
    found=$(tr -d '\0' <"$1" | grep --text --only-matching -F -e "$ROOT/" -e "$CACHE/" | sort -u) || true
    [[ -z $found ]] || die "$1 names folders of this machine: $found"
}

copy_licences() {
    local folder=$1 name
    mkdir "$folder"
    for name in "${!LICENCES[@]}"; do
        cp "$sources/${LICENCES[$name]}" "$folder/$name.txt"
    done
    # These two carry the work of others, who are named in the sources only.
    sed -n '/^This software is available under 2 licenses/,/^\*\//p' "$sources/imgui/imstb_truetype.h" |
        sed '$d' | grep '' >"$folder/stb.txt"
    grep -rhoP 'SPDX-FileCopyrightText: \K.*' "$sources/json/include" | sort -u |
        sed -e '1i\\' -e 's/^/Copyright (c) /' >>"$folder/nlohmann-json.txt"
}

refuse_local_paths "$built/stillreel.exe"

stage=$(mktemp -d)
trap 'rm -r "$stage"' EXIT
mkdir "$stage/Stillreel"
cp "$built"/{stillreel.exe,minute-of-silence.mp4} "$stage/Stillreel"
copy_licences "$stage/Stillreel/licences"

# The symbols keep the name by which the program asks for them, so they match one archive only.
folder=$(dirname "$zip")
mkdir -p "$folder"
rm -f "$folder"/*.zip
cp "$built/stillreel.pdb" "$folder"
cmake -E chdir "$stage" cmake -E tar cf "$zip" --format=zip Stillreel

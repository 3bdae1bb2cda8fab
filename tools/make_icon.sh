#!/usr/bin/env bash
# make_icon.sh DRAWING.svg OUT.png OUT.ico: the icon as a picture of 512 pixels and as a Windows icon.
set -euo pipefail
drawing=$1 png=$2 ico=$3

# The sizes that Windows asks for at its usual display scales.
sizes=(16 20 24 32 40 48 64 256)

# The SVG decoder gives premultiplied colours, which is right for scaling and wrong for both file formats.
straight="format=gbrap,unpremultiply=inplace=1,format=rgba"
ffmpeg=(ffmpeg -nostdin -loglevel error -y -i "$drawing" -fflags +bitexact -flags +bitexact -c:v png)

"${ffmpeg[@]}" -vf "$straight" -pred mixed "$png"

streams=()
for index in "${!sizes[@]}"; do
    streams+=(-map 0 "-filter:v:$index" "format=gbrap,scale=${sizes[index]}:-1:flags=area,$straight")
done
"${ffmpeg[@]}" "${streams[@]}" "$ico"

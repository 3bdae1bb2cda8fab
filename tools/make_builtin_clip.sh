#!/usr/bin/env bash
# make_builtin_clip.sh ONEST_FOLDER OUTPUT: a dark card and silence, for one minute.
set -euo pipefail
output=$(realpath -m "$2")
# From inside the folder, its path needs no escaping in the filter text.
cd "$1"

# line TEXT FONT SIZE COLOUR TOP
line() { printf "drawtext=text='%s':fontfile=%s:fontsize=%s:fontcolor=%s:x=(w-text_w)/2:y=%s" "$@"; }

card=color=color=0x101114:size=1280x720:rate=25,format=rgb24
card+=,$(line "Хвилина мовчання" 500Medium/Onest_500Medium.ttf 76 0xE8E9EC 286)
card+=,$(line "A minute of silence" 400Regular/Onest_400Regular.ttf 38 0x9598A1 398)
card+=,scale=out_color_matrix=bt709,format=yuv420p
# The card is drawn once and repeated.
card+=,loop=loop=-1:size=1

ffmpeg -nostdin -loglevel error -y \
    -f lavfi -i "$card" -f lavfi -i anullsrc=sample_rate=48000:channel_layout=stereo -t 60 \
    -c:v libx264 -preset veryfast -tune stillimage -crf 18 -profile:v main -bf 0 -g 125 \
    -colorspace bt709 -color_primaries bt709 -color_trc bt709 \
    -c:a aac -movflags +faststart -f mp4 "$output.part"
mv "$output.part" "$output"

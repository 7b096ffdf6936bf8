#!/usr/bin/env bash
# Bakes one sound source to one Ogg Vorbis file; the same source always gives the same bytes.
#
# A source is a score (.abc) or a recipe (.sox). A recipe is a list of settings, one a line, and a
# score carries the same settings on lines that start with "%%bake". docs/content.md lists them.
set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly EFFECT_LOUDNESS_DB=-19
readonly MUSIC_LOUDNESS_DB=-27
# Several effects often sound at once, and the mixer only adds them up.
readonly PEAK_CEILING_DB=-6
readonly SOUNDFONT=${ZELKOR_SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}

fail() {
    echo "$source: $*" >&2
    exit 1
}

# -R fixes the seed of the noise and the serial number of the Ogg stream.
sox() { command sox -R -D -V1 "$@"; }

read_settings() {
    local key value
    while read -r key value; do
        case $key in
            length) length=$value ;;
            loop) loop=$value ;;
            level) level=$value ;;
            room) room=$value ;;
            layer) layers+=("$value") ;;
            '' | '#'*) ;;
            *) fail "unknown setting '$key'" ;;
        esac
    done
}

render_score() {
    local log
    # abc2midi exits with 0 after most mistakes. Voices of unequal length are not one.
    log=$(abc2midi "$source" -o "$work/score.mid" -silent 2>&1) || fail "$log"
    if grep -E '^(Error|Warning)' <<<"$log" | grep -v 'quarter notes long' >&2; then
        fail "the score has mistakes"
    fi
    [[ -r $SOUNDFONT ]] || fail "no sound font at $SOUNDFONT"
    fluidsynth -niq -f /dev/null -R0 -C0 -r $RATE -o synth.dynamic-sample-loading=1 \
        -O float -F "$work/score.wav" "$SOUNDFONT" "$work/score.mid"
    sox "$work/score.wav" "$work/part-score.sox" norm -18
}

# The score peaks at -18 dB, to leave room for the sum, so a layer's "norm 0" is as high as the score.
render_layers() {
    local index effects
    for index in "${!layers[@]}"; do
        read -ra effects <<<"${layers[index]}"
        sox -r $RATE -c 1 -n -c 2 "$work/part-$index.sox" "${effects[@]}" gain -18
    done
}

# add OUTPUT INPUT...
add() {
    local output=$1 input inputs=()
    shift
    for input; do inputs+=(-v 1 "$input"); done
    if (($# > 1)); then sox -m "${inputs[@]}" "$output"; else cp "$1" "$output"; fi
}

shape_effect() {
    sox "$work/dry.sox" "$work/shaped.sox" silence 1 1s -54d pad 0 "$length" trim 0 "$length" \
        highpass 60 lowpass 9000 reverb "$room" 60 70 80 8 -5 \
        fade h 0.001 -0 "$(awk "BEGIN { print $length / 3 }")"
}

# What rings on past the end of the loop is laid over its start, where the next round will hear it.
shape_music() {
    sox "$work/dry.sox" "$work/wet.sox" pad 0 4 highpass 45 lowpass 6000 reverb "$room" 60 100 90 20 -3
    sox "$work/wet.sox" "$work/body.sox" trim 0 "$loop"
    sox "$work/wet.sox" "$work/tail.sox" trim "$loop"
    add "$work/shaped.sox" "$work/body.sox" "$work/tail.sox"
}

# Loudness is that of the loudest tenth of a second, weighted roughly as the ear does. The padding
# is there because "stats" skips its first five windows.
encode() {
    local target=$1 loudness peak gain
    loudness=$(sox "$work/shaped.sox" -n highpass 100 treble 4 1500 pad 0.6 stats -w 0.1 2>&1 |
        awk '/^RMS Pk dB/ { print $4 }')
    peak=$(sox "$work/shaped.sox" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    [[ $peak =~ ^-[0-9] ]] || fail "the clip is silent"
    gain=$(awk "BEGIN { wanted = $target + ($level) - ($loudness); most = $PEAK_CEILING_DB - ($peak)
        print (wanted < most ? wanted : most) }")
    sox "$work/shaped.sox" -C 4 --comment '' "$work/clip.ogg" gain "$gain"
}

if (($# != 2)); then
    echo "usage: $0 SOURCE OUTPUT.ogg" >&2
    exit 2
fi
source=$1 output=$2
length='' loop='' level=0 room=30 layers=()
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $source in
    *.abc)
        read_settings < <(sed -n 's/^%%bake //p' "$source")
        render_score
        ;;
    *.sox) read_settings <"$source" ;;
    *) fail "neither a score (.abc) nor a recipe (.sox)" ;;
esac
render_layers
add "$work/dry.sox" "$work"/part-*.sox

if [[ $loop ]]; then
    shape_music
    encode $MUSIC_LOUDNESS_DB
elif [[ $length ]]; then
    shape_effect
    encode $EFFECT_LOUDNESS_DB
else
    fail "needs a 'length' (an effect) or a 'loop' (music)"
fi
mkdir -p "$(dirname "$output")"
mv "$work/clip.ogg" "$output"

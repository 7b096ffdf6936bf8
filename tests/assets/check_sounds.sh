#!/usr/bin/env bash
# Measures every baked clip in a folder, prints the figures and names each clip that is at fault.
# A clip whose name ends in "Music" is music; the rest are effects.
set -euo pipefail
shopt -s nullglob
export LC_ALL=C

dir=${1:?usage: $0 DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clip=$work/clip.wav
faults=0
declare -A name_by_hash

fault() {
    echo "FAULT $name: $*" >&2
    faults=$((faults + 1))
}

# expect CONDITION COMPLAINT
expect() { awk "BEGIN { exit !($1) }" || fault "$2"; }

# measure ROW EFFECT...: a figure in dB from the "stats" that ends the effects; silence is -200.
measure() {
    local row=$1
    shift
    sox -V1 "$clip" -n "$@" 2>&1 | awk -v row="$row" 'index($0, row) == 1 { print ($4 ~ /inf/ ? -200 : $4) }'
}

peak_of() { measure 'Pk lev dB' "$@" stats; }

check_effect() {
    expect "$loudness >= -28 && $loudness <= -15" "stands out at a loudness of $loudness dB"
    expect "$(peak_of trim 0 0.02) > $peak - 24" "starts late"
    expect "$(peak_of trim -0.005) < -55" "is cut off while it still sounds"
}

# How many times larger the step from the last sample to the first is than any step just before it.
seam_step() {
    sox -V1 "$clip" -t dat - trim 0 1s -200s | awk '
        function abs(x) { return x < 0 ? -x : x }
        /^;/ { next }
        ++count == 1 { firstLeft = $2; firstRight = $3; next }
        count > 2 { step = abs($2 - left) + abs($3 - right); if (step > usual) usual = step }
        { left = $2; right = $3 }
        END { print (abs(firstLeft - left) + abs(firstRight - right)) / (usual + 0.0005) }'
}

check_music() {
    local ending
    ending=$(peak_of trim -0.02)
    expect "$seconds >= 60" "lasts only $seconds s"
    expect "$loudness >= -33 && $loudness <= -25" "does not sit just under the effects at $loudness dB"
    expect "$ending > $peak - 30" "falls silent before it loops"
    expect "$(peak_of trim 0 0.002) > $ending - 12" "drops its tail when it loops"
    expect "$(seam_step) < 2" "clicks when it loops"
}

files=("$dir"/*.ogg)
if ((${#files[@]} == 0)); then
    echo "no clips in $dir" >&2
    exit 1
fi

printf '%-22s %8s %8s %8s\n' clip seconds peak loudness
for file in "${files[@]}"; do
    name=$(basename "$file" .ogg)
    if ! sox -V1 -D "$file" "$clip"; then
        fault "does not decode"
        continue
    fi
    seconds=$(soxi -D "$clip")
    peak=$(peak_of)
    # The loudest tenth of a second, weighted roughly as the ear does; "stats" skips five windows.
    loudness=$(measure 'RMS Pk dB' gain -6 highpass 100 treble 4 1500 pad 0.6 stats -w 0.1 | awk '{ print $1 + 6 }')
    printf '%-22s %8.2f %8.1f %8.1f\n' "$name" "$seconds" "$peak" "$loudness"

    expect "$peak > -40" "is silent"
    expect "$peak < -3" "peaks at $peak dB, and would clip in the mix"
    if [[ $name == *Music ]]; then check_music; else check_effect; fi

    hash=$(sha256sum <"$clip")
    [[ -z ${name_by_hash[$hash]:-} ]] || fault "is the same as ${name_by_hash[$hash]}"
    name_by_hash[$hash]=$name
done
((faults == 0))

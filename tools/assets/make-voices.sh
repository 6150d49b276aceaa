#!/usr/bin/env bash
# Synthesises the two voice prompts with espeak-ng's Mandarin voice and writes
# voice1.wav and voice2.wav into the folder given as $1. sox trims each spoken
# phrase, stretches it (pitch kept) to its slot and converts it to 44.1 kHz;
# write_wave.py lays the phrases into the clip and writes the RIFF file.
set -euo pipefail
out=${1:?usage: make-voices.sh <asset folder>}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

VOICE="cmn+f3"

# phrase NAME SECONDS TEXT: speech trimmed of silence and fitted to SECONDS.
phrase() {
    local name=$1 seconds=$2 text=$3
    espeak-ng -v "$VOICE" -p 60 -s 150 -w "$work/$name-raw.wav" "$text"
    sox "$work/$name-raw.wav" -r 44100 -c 1 "$work/$name-trim.wav" \
        silence 1 0.02 1% reverse silence 1 0.02 1% reverse
    local spoken
    spoken=$(soxi -D "$work/$name-trim.wav")
    local factor
    factor=$(python3 -c "print($spoken / $seconds)")
    sox "$work/$name-trim.wav" -t raw -e signed -b 16 -L -r 44100 -c 1 "$work/$name.raw" \
        tempo -s "$factor"
}

# Prompt 1: one passage from 0.75 s to 4.9 s of a 5.2 s clip.
phrase welcome 4.15 "欢迎使用本程序，祝您使用愉快！"
python3 "$here/write_wave.py" "$out/voice1.wav" 5.2 "0.75:$work/welcome.raw"

# Prompt 2: two phrases, 0.6 s to 1.5 s and 2.1 s to 3.4 s of a 4.1 s clip.
phrase finished 0.9 "生成完毕"
phrase save 1.3 "可以保存列表了"
python3 "$here/write_wave.py" "$out/voice2.wav" 4.1 \
    "0.6:$work/finished.raw" "2.1:$work/save.raw"

#!/usr/bin/env python3
"""Assembles a voice prompt as a RIFF WAVE file with an exact chunk layout.

usage: write_wave.py OUT.wav TOTAL_SECONDS START:SEGMENT.raw [START:SEGMENT.raw ...]

Each SEGMENT.raw is mono signed 16-bit little-endian PCM at 44,100 Hz (sox's raw
output); it is placed at START seconds in a silent clip of TOTAL_SECONDS. The
clip is scaled to a peak of -9.5 dBFS, written as two channels with the right
one 3 % quieter, and followed by a LIST/INFO chunk with a tool name and a time
stamp. Layout: RIFF, "fmt " (16 bytes, PCM), "data", "LIST".
"""
import array
import datetime
import struct
import sys

RATE = 44100
PEAK = 32767 * 10 ** (-9.5 / 20)
RIGHT_GAIN = 0.97
FADE_FRAMES = 220  # 5 ms fade at both ends of a segment, so no segment clicks


def read_segment(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    values = [float(s) for s in samples]
    fade = min(FADE_FRAMES, len(values) // 2)
    for i in range(fade):
        values[i] *= i / fade
        values[-1 - i] *= i / fade
    return values


def info_chunk():
    def sub_chunk(tag, text):
        body = text.encode("ascii") + b"\0"
        if len(body) % 2:
            body += b"\0"
        return tag + struct.pack("<I", len(body)) + body

    stamp = datetime.date.today().isoformat()
    body = b"INFO" + sub_chunk(b"ISFT", "Velquin asset tools (espeak-ng, sox)") \
        + sub_chunk(b"ICRD", stamp)
    return b"LIST" + struct.pack("<I", len(body)) + body


def main():
    out_path, total = sys.argv[1], float(sys.argv[2])
    frames = round(total * RATE)
    mix = [0.0] * frames
    for spec in sys.argv[3:]:
        start, path = spec.split(":", 1)
        offset = round(float(start) * RATE)
        for i, value in enumerate(read_segment(path)):
            if offset + i < frames:
                mix[offset + i] += value
    scale = PEAK / max(1.0, max(abs(v) for v in mix))
    pcm = array.array("h")
    for value in mix:
        left = round(value * scale)
        pcm.append(left)
        pcm.append(round(left * RIGHT_GAIN))
    if sys.byteorder == "big":
        pcm.byteswap()
    data = pcm.tobytes()
    fmt = struct.pack("<HHIIHH", 1, 2, RATE, RATE * 4, 4, 16)
    listing = info_chunk()
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt \
        + b"data" + struct.pack("<I", len(data)) + data + listing
    with open(out_path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
    print(f"wrote {out_path}: {len(data)} data bytes, {len(body) + 8} bytes")


if __name__ == "__main__":
    main()

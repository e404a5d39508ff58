#!/usr/bin/env python3
"""Where to tap a held rock from its rim inwards, as a player does: compares the screen with the backdrop
(both binary PPM files) inside a box, takes the pixels that differ as the rock, and prints up to N points
"x y" that lie DEPTH pixels inside its outline, spread around it. Prints nothing when no rock shows."""
import math
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1 :]


def main():
    screen, backdrop = sys.argv[1], sys.argv[2]
    x0, y0, x1, y1 = (int(v) for v in sys.argv[3].split(","))
    count, depth = int(sys.argv[4]), int(sys.argv[5])
    width, _, now = read_ppm(screen)
    _, _, before = read_ppm(backdrop)

    def rock(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        i = 3 * (y * width + x)
        return abs(now[i] - before[i]) + abs(now[i + 1] - before[i + 1]) + abs(now[i + 2] - before[i + 2]) > 40

    step = 3
    cells = [(x, y) for y in range(y0, y1, step) for x in range(x0, x1, step) if rock(x, y)]
    if len(cells) < 20:
        return
    cx = sum(x for x, _ in cells) / len(cells)
    cy = sum(y for _, y in cells) / len(cells)
    # Per direction from the centre, the outermost rock pixel; the tap goes DEPTH pixels further in.
    points = []
    for k in range(count):
        a = 2 * math.pi * (k + 0.5) / count
        dx, dy = math.cos(a), math.sin(a)
        edge = None
        for r in range(0, 400, 2):
            x, y = int(cx + dx * r), int(cy + dy * r)
            if rock(x, y):
                edge = r
            elif edge is not None and r - edge > 12:
                break
        if edge is None or edge <= depth:
            continue
        points.append((int(cx + dx * (edge - depth)), int(cy + dy * (edge - depth))))
    for x, y in points:
        print(x, y)


main()

#!/usr/bin/env python3
"""Writes the nvx2 collide mesh fixtures with struct alone, independently of the engine's writer.

    collidemeshwrite.py <folder> [gridsize]

writes <folder>/<name>.nvx2 for every fixture below (Coord|Uv0 vertices, 5 words):

floor        two groups over one vertex array: a 40 x 40 floor at y = 0 (0..3) and a 1 x 2 step at y = 1 (4..7)
Floor        the floor again under a name differing in case
quad         4 vertices, 2 triangles
hexa         6 vertices, 4 triangles
onetriangle  a group of one triangle
narrow       Uv0 vertices only (2 words)
badindex     a triangle naming vertex 8 of 8
groupbeyond  a group whose triangles run past the index block
empty        no bytes at all
grid         with gridsize n: an n x n vertex floor in one group, for benchmarks
"""
import struct
import sys

HEADER = "<4siiiiiI"
MAGIC = b"\x32\x58\x56\x4e"
COORD, UV0 = 0x1, 0x8


def nvx2(positions, groups, triangles, mask=COORD | UV0):
    """groups: (firstVertex, numVertices, firstTriangle, numTriangles)"""
    width = (3 if mask & COORD else 0) + (2 if mask & UV0 else 0)
    # the pieces are joined once: adding to a bytes object copies it whole each time
    parts = [struct.pack(HEADER, MAGIC, len(groups), len(positions), width, len(triangles), 0, mask)]
    parts += [struct.pack("<6i", g[0], g[1], g[2], g[3], 0, 0) for g in groups]
    for i, p in enumerate(positions):
        if mask & COORD:
            parts.append(struct.pack("<3f", *p))
        if mask & UV0:
            parts.append(struct.pack("<2f", 0.25 * i, -0.5 * i))
    parts += [struct.pack("<3H", *t) for t in triangles]
    return b"".join(parts)


FLOOR = [(-20, 0, -20), (20, 0, -20), (20, 0, 20), (-20, 0, 20), (5, 1, -1), (6, 1, -1), (6, 1, 1), (5, 1, 1)]
# counter-clockwise seen from above: the faces point up
FLOOR_TRIANGLES = [(0, 3, 2), (0, 2, 1), (4, 7, 6), (4, 6, 5)]
QUAD = FLOOR[:4]
HEXA = [(0, 0, 0), (1, 0, 0), (2, 0, 0), (0, 0, 1), (1, 0, 1), (2, 0, 1)]
HEXA_TRIANGLES = [(0, 3, 4), (0, 4, 1), (1, 4, 5), (1, 5, 2)]


def grid(n):
    positions = [(float(x), 0.0, float(z)) for z in range(n) for x in range(n)]
    triangles = []
    for z in range(n - 1):
        for x in range(n - 1):
            i = z * n + x
            triangles += [(i, i + n, i + n + 1), (i, i + n + 1, i + 1)]
    return nvx2(positions, [(0, n * n, 0, len(triangles))], triangles)


def main(folder, gridsize):
    files = {
        "floor": nvx2(FLOOR, [(0, 4, 0, 2), (4, 4, 2, 2)], FLOOR_TRIANGLES),
        "Floor": nvx2(FLOOR, [(0, 4, 0, 2), (4, 4, 2, 2)], FLOOR_TRIANGLES),
        "quad": nvx2(QUAD, [(0, 4, 0, 2)], FLOOR_TRIANGLES[:2]),
        "hexa": nvx2(HEXA, [(0, 6, 0, 4)], HEXA_TRIANGLES),
        "onetriangle": nvx2(FLOOR, [(0, 4, 0, 2), (4, 3, 2, 1)], FLOOR_TRIANGLES[:3]),
        "narrow": nvx2(QUAD, [(0, 4, 0, 2)], FLOOR_TRIANGLES[:2], mask=UV0),
        "badindex": nvx2(FLOOR, [(0, 8, 0, 2)], [(0, 3, 2), (0, 2, 8)]),
        "groupbeyond": nvx2(FLOOR, [(0, 4, 0, 2), (4, 4, 2, 3)], FLOOR_TRIANGLES),
        "empty": b"",
    }
    if gridsize:
        files["grid"] = grid(gridsize)
    for name, data in files.items():
        with open("%s/%s.nvx2" % (folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)

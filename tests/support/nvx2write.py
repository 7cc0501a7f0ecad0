#!/usr/bin/env python3
"""Writes nvx2 mesh fixtures with struct alone, independently of the engine's writer.

    nvx2write.py <folder>

writes <folder>/<name>.nvx2 for every fixture below:

twogroup   mask Coord|NormalUB4N|Uv0S2, 7 vertices, 3 triangles in 2 groups, 3 edges
nocommon   one triangle of Coord4 vertices
index32    65536 Coord vertices, 2 triangles naming vertex 65535
emitter    mask Coord|NormalUB4N, 3 vertices at the origin with normal +x, group 0 one triangle, group 1 none
emitternarrow  mask Coord, 3 vertices at the origin, one triangle
grid       mask Coord|NormalUB4N|Uv0S2, one group of 72 rows of 32 square cells, 64 triangles a row, row by row
           from x -1 to 1 and y 0 to 4.5 at z 0.5
and the corrupt files of CORRUPT, each a broken twogroup file.
"""
import struct
import sys

HEADER = "<4siiiiiI"
COORD, NORMALUB4N, UV0S2, COORD4 = 0x1, 0x4, 0x10, 0x200000

POSITIONS = [(0, 0, 0), (1, 0, 0), (1, 2, 0), (0, 2, -1), (5, 5, 5), (6, 5, 5), (5, 7, 9)]
TRIANGLES = [(0, 1, 2), (0, 2, 3), (4, 5, 6)]
# firstVertex, numVertices, firstTriangle, numTriangles, firstEdge, numEdges
GROUPS = [(0, 4, 0, 2, 0, 2), (4, 3, 2, 1, 2, 1)]
EDGES = [(0, 1, 0, 2), (0, 0xFFFF, 0, 1), (2, 0xFFFF, 4, 5)]


def normal_word():
    # (0, 1, 0) packed: trunc((c + 1) * 0.5 * 255) per axis, w 0
    return struct.pack("<4B", 127, 255, 127, 0)


def uv_word(u, v):
    return struct.pack("<2h", int(u * 8192), int(v * 8192))


def mesh(magic=b"\x32\x58\x56\x4e", groups=GROUPS, counts=None, width=5, mask=COORD | NORMALUB4N | UV0S2,
         triangles=TRIANGLES, edges=EDGES):
    """The twogroup file; counts = (groups, vertices, triangles, edges) overrides the header's counts."""
    vertices = b"".join(struct.pack("<3f", *p) + normal_word() + uv_word(0.5 * i, -1.0) for i, p in enumerate(POSITIONS))
    n = counts or (len(groups), len(POSITIONS), len(triangles), len(edges))
    data = struct.pack(HEADER, magic, n[0], n[1], width, n[2], n[3], mask)
    data += b"".join(struct.pack("<6i", *g) for g in groups)
    data += vertices
    data += b"".join(struct.pack("<3H", *t) for t in triangles)
    data += b"".join(struct.pack("<4H", *e) for e in edges)
    return data


def nocommon():
    data = struct.pack(HEADER, b"\x32\x58\x56\x4e", 1, 3, 4, 1, 0, COORD4)
    data += struct.pack("<6i", 0, 3, 0, 1, 0, 0)
    data += b"".join(struct.pack("<4f", i, 0, 0, 1) for i in range(3))
    return data + struct.pack("<3H", 0, 1, 2)


def index32():
    count = 65536
    data = struct.pack(HEADER, b"\x32\x58\x56\x4e", 1, count, 3, 2, 0, COORD)
    data += struct.pack("<6i", 0, count, 0, 2, 0, 0)
    data += bytes(12 * count)
    return data + struct.pack("<6H", 0, 65535, 1, 65535, 2, 3)


def emitter():
    data = struct.pack(HEADER, b"\x32\x58\x56\x4e", 2, 3, 4, 1, 0, COORD | NORMALUB4N)
    data += struct.pack("<6i", 0, 3, 0, 1, 0, 0) + struct.pack("<6i", 3, 0, 1, 0, 0, 0)
    # (1, 0, 0) packed with x in byte 0
    data += 3 * (struct.pack("<3f", 0, 0, 0) + struct.pack("<4B", 255, 127, 127, 0))
    return data + struct.pack("<3H", 0, 1, 2)


def emitter_narrow():
    data = struct.pack(HEADER, b"\x32\x58\x56\x4e", 1, 3, 3, 1, 0, COORD)
    data += struct.pack("<6i", 0, 3, 0, 1, 0, 0)
    data += 3 * struct.pack("<3f", 0, 0, 0)
    return data + struct.pack("<3H", 0, 1, 2)


def grid():
    columns, rows, edge = 32, 72, 0.0625
    positions = [(-1.0 + c * edge, r * edge, 0.5) for r in range(rows + 1) for c in range(columns + 1)]
    triangles = []
    for r in range(rows):
        for c in range(columns):
            a = r * (columns + 1) + c
            triangles += [(a, a + columns + 1, a + columns + 2), (a, a + columns + 2, a + 1)]
    data = struct.pack(HEADER, b"\x32\x58\x56\x4e", 1, len(positions), 5, len(triangles), 0, COORD | NORMALUB4N | UV0S2)
    data += struct.pack("<6i", 0, len(positions), 0, len(triangles), 0, 0)
    data += b"".join(struct.pack("<3f", *p) + normal_word() + uv_word(0.0, 0.0) for p in positions)
    return data + b"".join(struct.pack("<3H", *t) for t in triangles)


def header_only(vertices, width, mask, triangles):
    """A header promising blocks whose sizes wrap around in 32-bit arithmetic."""
    return struct.pack(HEADER, b"\x32\x58\x56\x4e", 0, vertices, width, triangles, 0, mask) + bytes(64)


GOOD = mesh()
EDGE_BLOCK = 8 * len(EDGES)
INDEX_BLOCK = 6 * len(TRIANGLES)

CORRUPT = {
    "empty": b"",
    "shorterthanheader": GOOD[:27],
    "ascii": mesh(magic=b"NVX2"),
    "negativegroups": mesh(counts=(-1, 7, 3, 3)),
    "negativevertices": mesh(counts=(2, -7, 3, 3)),
    "negativetriangles": mesh(counts=(2, 7, -3, 3)),
    "negativeedges": mesh(counts=(2, 7, 3, -3)),
    "widthmismatch": mesh(width=6),
    "zerowidth": mesh(width=0, mask=0),
    "truncatedvertices": GOOD[:28 + 24 * 2 + 20 * 3],
    "truncatedindices": GOOD[:-(EDGE_BLOCK + 2)],
    "truncatededges": GOOD[:-4],
    "truncatedgroups": GOOD[:28 + 24],
    "groupvertices": mesh(groups=[GROUPS[0], (4, 4, 2, 1, 2, 1)]),
    "grouptriangles": mesh(groups=[GROUPS[0], (4, 3, 2, 2, 2, 1)]),
    "groupedges": mesh(groups=[GROUPS[0], (4, 3, 2, 1, -1, 1)]),
    "groupnegativecount": mesh(groups=[(0, 4, 1, -1, 0, 2), GROUPS[1]]),
    # 4 × 4 × 2^30 bytes of vertices wrap to 0 in 32 bits
    "overflowvertices": header_only(0x40000000, 4, COORD4, 0),
    # 6 × 0x2AAAAAAB bytes of indices wrap to 2 in 32 bits
    "overflowtriangles": header_only(0, 3, COORD, 0x2AAAAAAB),
    "badindex": mesh(triangles=[(0, 1, 2), (0, 2, 3), (4, 5, 7)]),
}


def main(folder):
    files = {"twogroup": GOOD, "nocommon": nocommon(), "index32": index32(), "emitter": emitter(),
             "emitternarrow": emitter_narrow(), "grid": grid()}
    files.update(CORRUPT)
    for name, data in files.items():
        with open("%s/%s.nvx2" % (folder, name), "wb") as f:
            f.write(data)
    print(len(files))


if __name__ == "__main__":
    main(sys.argv[1])

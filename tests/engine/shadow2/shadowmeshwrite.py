#!/usr/bin/env python3
"""Writes the shadow caster's nvx2 fixtures with struct alone.

    shadowmeshwrite.py <folder>

cube        mask Coord, the closed box -1..1 with outward triangles and its 18 edges
triangle    mask Coord, group 0 one triangle in the z = 0 plane facing +z with its 3 open edges,
            group 1 two more triangles without edges (room in the index mesh)
lonetriangle  group 0 of triangle alone: its volume never fits the index mesh
big         mask Coord, 32769 vertices, one triangle (doubled 16-bit indices would wrap)
skincube    the cube with weights and joint bytes (width 5): joint 1 on top (y = 1), joint 0 below
skinnarrow  the cube with joint bytes in word 3 only (width 4)
badedge     the triangle whose first edge names face 7
torus       mask Coord, a closed 50 x 50 torus: 2,500 vertices, 5,000 triangles, 7,500 edges
skintorus   the torus with weights and joint bytes (width 5), joint 1 on the upper half (y > 0)
"""
import math
import struct
import sys

HEADER = "<4siiiiiI"
MAGIC = b"\x32\x58\x56\x4e"
COORD, WEIGHTSUB4N, JINDICESUB4 = 0x1, 0x40000, 0x100000

CUBE_POSITIONS = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
# quads wound counter-clockwise seen from outside
CUBE_QUADS = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]


def cube_triangles():
    return [t for a, b, c, d in CUBE_QUADS for t in ((a, b, c), (a, c, d))]


def edges_of(triangles):
    """One record per undirected edge: the face whose winding runs a -> b first, the other face second."""
    found, order = {}, []
    for f, tri in enumerate(triangles):
        for i in range(3):
            a, b = tri[i], tri[(i + 1) % 3]
            key = (min(a, b), max(a, b))
            if key in found:
                found[key][1] = f
            else:
                found[key] = [f, 0xFFFF, a, b]
                order.append(key)
    return [tuple(found[k]) for k in order]


def mesh(mask, width, vertices, triangles, edges, groups=None):
    """groups: (firstVertex, numVertices, firstTriangle, numTriangles, firstEdge, numEdges), one group of all by default"""
    groups = groups or [(0, len(vertices), 0, len(triangles), 0, len(edges))]
    data = struct.pack(HEADER, MAGIC, len(groups), len(vertices), width, len(triangles), len(edges), mask)
    data += b"".join(struct.pack("<6i", *g) for g in groups)
    data += b"".join(vertices)
    data += b"".join(struct.pack("<3H", *t) for t in triangles)
    return data + b"".join(struct.pack("<4H", *e) for e in edges)


def coords(positions):
    return [struct.pack("<3f", *p) for p in positions]


def skinned(positions, width):
    words = []
    for p in positions:
        joint = struct.pack("<4B", 1 if p[1] > 0 else 0, 0, 0, 0)
        weight = struct.pack("<4B", 255, 0, 0, 0)
        words.append(struct.pack("<3f", *p) + (weight + joint if width == 5 else joint))
    return words


def torus(n=50):
    positions = []
    for i in range(n):
        for j in range(n):
            a, b = 2 * math.pi * i / n, 2 * math.pi * j / n
            r = 2 + math.cos(b)
            positions.append((r * math.cos(a), math.sin(b), r * math.sin(a)))
    triangles = []
    for i in range(n):
        for j in range(n):
            v0, v1 = i * n + j, ((i + 1) % n) * n + j
            v2, v3 = ((i + 1) % n) * n + (j + 1) % n, i * n + (j + 1) % n
            triangles += [(v0, v1, v2), (v0, v2, v3)]
    return positions, triangles


def main(folder):
    tris = cube_triangles()
    triangle = [(0, 1, 2)]
    tri_positions = [(0, 0, 0), (1, 0, 0), (0, 1, 0)]
    bad = [(7,) + e[1:] if i == 0 else e for i, e in enumerate(edges_of(triangle))]
    torus_positions, torus_triangles = torus()
    files = {
        "torus": mesh(COORD, 3, coords(torus_positions), torus_triangles, edges_of(torus_triangles)),
        "skintorus": mesh(COORD | WEIGHTSUB4N | JINDICESUB4, 5, skinned(torus_positions, 5), torus_triangles,
                          edges_of(torus_triangles)),
        "cube": mesh(COORD, 3, coords(CUBE_POSITIONS), tris, edges_of(tris)),
        "triangle": mesh(COORD, 3, coords(tri_positions), triangle + [(0, 1, 2), (0, 1, 2)], edges_of(triangle),
                         [(0, 3, 0, 1, 0, 3), (0, 3, 1, 2, 3, 0)]),
        "lonetriangle": mesh(COORD, 3, coords(tri_positions), triangle, edges_of(triangle)),
        "big": mesh(COORD, 3, coords([(i, 0, 0) for i in range(32769)]), [(0, 1, 2)], edges_of(triangle)),
        "skincube": mesh(COORD | WEIGHTSUB4N | JINDICESUB4, 5, skinned(CUBE_POSITIONS, 5), tris, edges_of(tris)),
        "skinnarrow": mesh(COORD | JINDICESUB4, 4, skinned(CUBE_POSITIONS, 4), tris, edges_of(tris)),
        "badedge": mesh(COORD, 3, coords(tri_positions), triangle, bad),
    }
    for name, data in files.items():
        with open(f"{folder}/{name}.nvx2", "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])

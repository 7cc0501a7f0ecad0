#!/usr/bin/env python3
"""Reads an nvx2 mesh file with struct alone and prints it as text lines.

size <bytes>
header groups=<n> vertices=<n> width=<words> triangles=<n> edges=<n> mask=0x<hex>
group <firstVertex> <numVertices> <firstTriangle> <numTriangles> <firstEdge> <numEdges>
vertex <component> <values> ...   (floats as %g, packed bytes or 16-bit values as integers)
triangle <i0> <i1> <i2>
edge <face0> <face1> <vertex0> <vertex1>

A file that breaks the layout prints "error: <reason>" and exits with status 1.
"""
import struct
import sys

# bit -> (name, words, decoder of the component's bytes)
def floats(n):
    return lambda b: ["%g" % v for v in struct.unpack("<%df" % n, b)]

def ubytes(b):
    return [str(v) for v in struct.unpack("<4B", b)]

def shorts(b):
    return [str(v) for v in struct.unpack("<2h", b)]

COMPONENTS = [
    ("coord", 3, floats(3)), ("normal", 3, floats(3)), ("normalub4n", 1, ubytes),
    ("uv0", 2, floats(2)), ("uv0s2", 1, shorts), ("uv1", 2, floats(2)), ("uv1s2", 1, shorts),
    ("uv2", 2, floats(2)), ("uv2s2", 1, shorts), ("uv3", 2, floats(2)), ("uv3s2", 1, shorts),
    ("color", 4, floats(4)), ("colorub4n", 1, ubytes), ("tangent", 3, floats(3)), ("tangentub4n", 1, ubytes),
    ("binormal", 3, floats(3)), ("binormalub4n", 1, ubytes), ("weights", 4, floats(4)), ("weightsub4n", 1, ubytes),
    ("jindices", 4, floats(4)), ("jindicesub4", 1, ubytes), ("coord4", 4, floats(4)), ("weights1", 4, floats(4)),
    ("weights2ub4n", 1, ubytes),
]


def fail(reason):
    print("error: " + reason)
    sys.exit(1)


def main(path):
    data = open(path, "rb").read()
    print("size", len(data))
    if len(data) < 28:
        fail("shorter than the header")
    if data[0:4] != b"\x32\x58\x56\x4e":
        fail("bad magic")
    groups, vertices, width, triangles, edges, mask = struct.unpack_from("<iiiiiI", data, 4)
    print("header groups=%d vertices=%d width=%d triangles=%d edges=%d mask=0x%x" % (groups, vertices, width, triangles, edges, mask))
    if min(groups, vertices, width, triangles, edges) < 0:
        fail("negative count")
    if width != sum(c[1] for bit, c in enumerate(COMPONENTS) if mask & (1 << bit)):
        fail("width does not match the mask")
    vertex_at = 28 + 24 * groups
    index_at = vertex_at + 4 * width * vertices
    edge_at = index_at + 6 * triangles
    if len(data) != edge_at + 8 * edges:
        fail("size does not match the counts")

    for g in range(groups):
        fv, nv, ft, nt, fe, ne = struct.unpack_from("<6i", data, 28 + 24 * g)
        if fv < 0 or nv < 0 or fv + nv > vertices or ft < 0 or ft + nt > triangles or fe < 0 or fe + ne > max(edges, 0):
            fail("group %d out of range" % g)
        print("group", fv, nv, ft, nt, fe, ne)

    pos = vertex_at
    for v in range(vertices):
        words = ["vertex"]
        for bit, (name, n, decode) in enumerate(COMPONENTS):
            if mask & (1 << bit):
                words.append(name)
                words += decode(data[pos:pos + 4 * n])
                pos += 4 * n
        print(" ".join(words))

    for t in range(triangles):
        tri = struct.unpack_from("<3H", data, index_at + 6 * t)
        if max(tri) >= vertices:
            fail("triangle %d uses a missing vertex" % t)
        print("triangle %d %d %d" % tri)

    for e in range(edges):
        print("edge %d %d %d %d" % struct.unpack_from("<4H", data, edge_at + 8 * e))


if __name__ == "__main__":
    main(sys.argv[1])

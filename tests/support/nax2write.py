#!/usr/bin/env python3
"""Writes nax2 animation files with struct alone, for the loader's tests.

usage: nax2write.py <folder> [<name> ...]   (no names: every fixture)

Each fixture is a file <name>.nax2. The base file has 1 group of 6 curves
(2 joints: translation, rotation, scale), key stride 6 and 4 keys per curve,
key time 0.04 s, start frame 0, Repeat, 2 fade-in frames and the metadata
"float=Weighting=1;Hotspot=Hit#5". Joint 1's scale is a constant curve; every
other curve c has key k at index c + 6k of the key block:
  translation curves (Linear): (10c + k, k, -k, 1)
  rotation curves (Quat):      about z by k radians
  scale curve 2 (Step):        (1 + k, 1 + k, 1 + k, 0)
The other fixtures change one thing of the base file (see FIXTURES); "three-groups"
has three groups of the base file's curves (see three_groups), "bend" bends a bar (see bend), "clips"
has six constant clips of different lengths, fades and metadata (see clips), "path" two groups of
a camera path (see path).
"""
import math
import os
import struct
import sys

MAGIC = b"3XAN"  # 'NAX3' little-endian
NUM_KEYS = 4
STRIDE = 6
STEP, QUAT, LINEAR = 1, 2, 3


def key(curve, k):
    kind = curve % 3
    if kind == 0:
        return (10.0 * curve + k, float(k), -float(k), 1.0)
    if kind == 1:
        return (0.0, 0.0, math.sin(0.5 * k), math.cos(0.5 * k))
    return (1.0 + k, 1.0 + k, 1.0 + k, 0.0)


def base():
    """the parts of the base file as plain values, changed by the fixtures"""
    curves = []
    for c in range(6):
        if c == 5:
            curves.append({"ipol": STEP, "first": -1, "animated": 0, "const": (1.0, 1.0, 1.0, 0.0)})
        else:
            ipol = [LINEAR, QUAT, STEP][c % 3]
            curves.append({"ipol": ipol, "first": c, "animated": 1, "const": (0.0, 0.0, 0.0, 0.0)})
    keys = [(0.0, 0.0, 0.0, 0.0)] * (NUM_KEYS * STRIDE)
    for c in range(5):
        for k in range(NUM_KEYS):
            keys[c + STRIDE * k] = key(c, k)
    group = {"numCurves": 6, "startFrame": 0, "numKeys": NUM_KEYS, "stride": STRIDE, "keyTime": 0.04,
             "fadeIn": 2.0, "loop": 1, "meta": b"float=Weighting=1;Hotspot=Hit#5\0"}
    return {"magic": MAGIC, "numGroups": 1, "numKeys": len(keys), "groups": [group], "curves": curves,
            "keys": keys, "cut": None}


def encode(f):
    out = bytearray(f["magic"] + struct.pack("<ii", f["numGroups"], f["numKeys"]))
    for g in f["groups"]:
        meta = g["meta"][:512].ljust(512, b"\0")
        out += struct.pack("<iiiiffi", g["numCurves"], g["startFrame"], g["numKeys"], g["stride"],
                           g["keyTime"], g["fadeIn"], g["loop"]) + meta
    for c in f["curves"]:
        out += struct.pack("<iii4f", c["ipol"], c["first"], c["animated"], *c["const"])
    for k in f["keys"]:
        out += struct.pack("<4f", *k)
    return bytes(out if f["cut"] is None else out[:f["cut"]])


def with_change(change):
    def make():
        f = base()
        change(f)
        return f
    return make


def constants_only(f):
    # no keys at all: every curve constant, the group with 0 keys and key time 0
    f["numKeys"] = 0
    f["keys"] = []
    f["groups"][0].update(numKeys=0, keyTime=0.0)
    for i, c in enumerate(f["curves"]):
        c.update(first=-1, animated=0, const=(float(i), 2.0 * i, 3.0 * i, 4.0 * i))


def three_groups(f):
    # groups 0, 1, 2 of 2 keys over the same 6 curves; group g keeps its keys at 12g + c + 6k and
    # scales joint j by (1 + g + j, 2 + g + j, 3 + g + j) at key 0 (each key k adds k)
    f["numGroups"] = 3
    f["groups"] = [dict(f["groups"][0], numKeys=2, meta=b"\0") for _ in range(3)]
    f["curves"] = []
    f["keys"] = []
    for g in range(3):
        for c in range(6):
            f["curves"].append({"ipol": [LINEAR, QUAT, STEP][c % 3], "first": 12 * g + c, "animated": 1,
                                "const": (0.0, 0.0, 0.0, 0.0)})
        for k in range(2):
            for c in range(6):
                j = c // 3
                f["keys"].append([(float(g), float(k), 0.0, 0.0), (0.0, 0.0, 0.0, 1.0),
                                  (1.0 + g + j + k, 2.0 + g + j + k, 3.0 + g + j + k, 0.0)][c % 3])
    f["numKeys"] = len(f["keys"])


def bend(f):
    # a two-joint bar standing up; over keys 0, 1, 2 (1 s apart, Clamp) joint 1 turns by 0, 90 and 90 degrees
    # about z; every other curve is constant: joint 0 at (0, -0.5, 0), joint 1 at (0, 0.5, 0), no scale
    half = math.sqrt(0.5)
    f["groups"][0].update(numKeys=3, stride=1, keyTime=1.0, loop=0, meta=b"\0")
    f["keys"] = [(0.0, 0.0, 0.0, 1.0), (0.0, 0.0, half, half), (0.0, 0.0, half, half)]
    f["numKeys"] = 3
    consts = [(0.0, -0.5, 0.0, 0.0), (0.0, 0.0, 0.0, 1.0), (1.0, 1.0, 1.0, 0.0),
              (0.0, 0.5, 0.0, 0.0), (0.0, 0.0, 0.0, 1.0), (1.0, 1.0, 1.0, 0.0)]
    for c, curve in enumerate(f["curves"]):
        curve.update(ipol=[LINEAR, QUAT, LINEAR][c % 3], first=-1, animated=0, const=consts[c])
    f["curves"][4].update(first=0, animated=1)


# the groups of "clips": (number of keys, fade-in frames, metadata); key time 0.04 s
CLIP_GROUPS = [(10, 5.0, b"\0"),                              # 0 idle: 0.4 s, fade 0.2 s
               (25, 10.0, b"float=Weighting=3\0"),            # 1 walk_a: 1.0 s, fade 0.4 s, weight 3
               (25, 5.0, b"\0"),                              # 2 walk_b: 1.0 s, fade 0.2 s
               (50, 2.5, b"Hotspot=0.5>hit#1.25\0"),          # 3 wave: 2.0 s, fade 0.1 s
               (20, 5.0, b"\0"),                              # 4 nod: 0.8 s, fade 0.2 s
               (10, 0.0, b"\0")]                              # 5 dbg: 0.4 s, no fade


def clips(f):
    # one group per CLIP_GROUPS entry, every curve constant but flagged animated so clips blend:
    # group g puts joint 0 at (g, 0, 0) and joint 1 at (0, 1, 0), unrotated and unscaled
    f["numGroups"] = len(CLIP_GROUPS)
    f["groups"] = [dict(f["groups"][0], numKeys=n, fadeIn=fade, meta=meta) for n, fade, meta in CLIP_GROUPS]
    f["curves"] = []
    for g in range(len(CLIP_GROUPS)):
        for c, const in enumerate([(float(g), 0.0, 0.0, 0.0), (0.0, 0.0, 0.0, 1.0), (1.0, 1.0, 1.0, 0.0),
                                   (0.0, 1.0, 0.0, 0.0), (0.0, 0.0, 0.0, 1.0), (1.0, 1.0, 1.0, 0.0)]):
            f["curves"].append({"ipol": [LINEAR, QUAT, LINEAR][c % 3], "first": -1, "animated": 1, "const": const})
    f["keys"] = []
    f["numKeys"] = 0


def path(f):
    # a camera path of two groups of three constant curves (translation, rotation, scale), key time 1 s:
    # group 0 spans [0, 2) s at (1, 0, 0) unrotated, group 1 spans [2, 5) s at (2, 0, 0) turned 90 degrees about z
    half = math.sqrt(0.5)
    f["numGroups"] = 2
    f["groups"] = [dict(f["groups"][0], numCurves=3, startFrame=0, numKeys=2, stride=3, keyTime=1.0, meta=b"\0"),
                   dict(f["groups"][0], numCurves=3, startFrame=2, numKeys=3, stride=3, keyTime=1.0, meta=b"\0")]
    f["curves"] = []
    for const in [(1.0, 0.0, 0.0, 0.0), (0.0, 0.0, 0.0, 1.0), (1.0, 1.0, 1.0, 0.0),
                  (2.0, 0.0, 0.0, 0.0), (0.0, 0.0, half, half), (1.0, 1.0, 1.0, 0.0)]:
        f["curves"].append({"ipol": LINEAR, "first": -1, "animated": 0, "const": const})
    f["keys"] = []
    f["numKeys"] = 0


def set_curve(index, **fields):
    return lambda f: f["curves"][index].update(fields)


def set_group(**fields):
    return lambda f: f["groups"][0].update(fields)


FIXTURES = {
    "base": base,
    "constants": with_change(constants_only),
    "three-groups": with_change(three_groups),
    "bend": with_change(bend),
    "clips": with_change(clips),
    "path": with_change(path),
    "bad-magic": with_change(lambda f: f.update(magic=b"NAX2")),
    "zero-groups": with_change(lambda f: f.update(numGroups=0)),
    "negative-groups": with_change(lambda f: f.update(numGroups=-1)),
    "huge-groups": with_change(lambda f: f.update(numGroups=0x7FFFFFFF)),
    "negative-keys": with_change(lambda f: f.update(numKeys=-24)),
    "huge-keys": with_change(lambda f: f.update(numKeys=0x7FFFFFFF)),
    "negative-curves": with_change(set_group(numCurves=-6)),
    "too-many-curves": with_change(set_group(numCurves=7)),
    "negative-group-keys": with_change(set_group(numKeys=-4)),
    "zero-group-keys": with_change(set_group(numKeys=0)),
    "negative-stride": with_change(set_group(stride=-6)),
    "zero-key-time": with_change(set_group(keyTime=0.0)),
    "infinite-key-time": with_change(set_group(keyTime=float("inf"))),
    "nan-key-time": with_change(set_group(keyTime=float("nan"))),
    "unterminated-metadata": with_change(set_group(meta=b"x" * 512)),
    "malformed-metadata": with_change(set_group(meta=b"A=B=C=D\0")),
    "keys-past-block": with_change(set_curve(4, first=6)),
    "first-key-below-minus-one": with_change(set_curve(0, first=-2)),
    "interpolation-none": with_change(set_curve(0, ipol=0)),
    "interpolation-four": with_change(set_curve(0, ipol=4)),
    "cut-in-header": with_change(lambda f: f.update(cut=8)),
    "cut-in-groups": with_change(lambda f: f.update(cut=12 + 300)),
    "cut-in-curves": with_change(lambda f: f.update(cut=12 + 540 + 28 * 6 - 1)),
    "cut-in-keys": with_change(lambda f: f.update(cut=12 + 540 + 28 * 6 + 16 * 24 - 1)),
}


def main():
    folder = sys.argv[1]
    names = sys.argv[2:] or sorted(FIXTURES)
    for name in names:
        with open(os.path.join(folder, name + ".nax2"), "wb") as out:
            out.write(encode(FIXTURES[name]()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes anims.bin animation tables with struct alone, for the table's tests.

usage: animsbinwrite.py <file> <fixture>

The base table has the categories "human" and "beast" and the rows "debug",
"walk" and "idle":
  debug: human -> dbg_h,                 beast -> dbg_b
  walk:  human -> walk1, walk2, walk3,   beast -> (empty)
  idle:  human -> idle_h,                beast -> (empty)
The "chars" table (see CHARS) is for characters with the clips idle, walk_a,
walk_b, wave, nod and dbg. Every other fixture breaks one thing of the base
file (see FIXTURES).
"""
import struct
import sys

STRINGS = ["human", "beast", "debug", "walk", "idle",
           "dbg_h", "dbg_b", "walk1", "walk2", "walk3", "idle_h"]
COLS = [0, 1]
ROWS = [2, 3, 4]
ENMS = [5, 6, 7, 8, 9, 10]
# (first clip, clip count) row by row
ENTRIES = [(0, 1), (1, 1),
           (2, 3), (0, 0),
           (5, 1), (0, 0)]


def chunk(tag, count, data, size=None, extra=b""):
    header = tag[::-1].encode() + struct.pack("<II", 12 + len(extra) + len(data) if size is None else size, count)
    return header + extra + data


def indices(values):
    return struct.pack("<%dH" % len(values), *values)


def table(categories, cells):
    """the fixture of a table from category names and rows of (animation name, clip list per category)"""
    strings, clip_names, entries = list(categories), [], []
    rows = []
    for anim, clip_lists in cells:
        rows.append(len(strings))
        strings.append(anim)
        for clip_list in clip_lists:
            entries.append((len(clip_names), len(clip_list)) if clip_list else (0, 0))
            for clip in clip_list:
                clip_names.append(len(strings))
                strings.append(clip)
    return {"names": strings, "cols": list(range(len(categories))), "rows": rows, "enms": clip_names,
            "entries": entries}


# human: every animation of the clips; walk has a clip the characters lack, ghost only missing clips;
# beast: a "debug" clip the characters lack
CHARS = table(["human", "beast"], [
    ("debug", [["dbg"], ["bdbg"]]),
    ("idle", [["idle"], ["idle"]]),
    ("walk", [["walk_a", "walk_c", "walk_b"], []]),
    ("wave", [["wave"], ["wave"]]),
    ("nod", [["nod"], ["nod"]]),
    ("ghost", [["ghost1", "ghost2"], ["ghost1"]]),
])


def build(f):
    names = f.get("names", STRINGS)
    strings = f.get("strings", b"".join(s.encode() + b"\0" for s in names))
    entries = f.get("entries", ENTRIES)
    cols = f.get("cols", COLS)
    rows = f.get("rows", ROWS)
    enms = f.get("enms", ENMS)
    entry_bytes = b"".join(struct.pack("<HH", *e) for e in entries)
    entry_bytes = entry_bytes[:f.get("table_bytes", len(entry_bytes))]
    out = f.get("tag", b"LBTA")
    out += chunk("USTT", f.get("num_strings", len(names)), strings, f.get("ustt_size"))
    out += chunk("COLS", len(cols), indices(cols))
    out += chunk("ROWS", len(rows), indices(rows))
    out += chunk("ENMS", len(enms), indices(enms), f.get("enms_size"))
    extra = struct.pack("<II", f.get("height", len(rows)), f.get("elm_size", 4))
    out += chunk("ETBL", f.get("width", len(cols)), entry_bytes, None, extra)
    return out + f.get("trailing", b"")


FIXTURES = {
    "base": {},
    "chars": CHARS,
    "bad-tag": {"tag": b"XBTA"},
    "tiny": {"tag": b"LB"},
    "trailing": {"trailing": b"\0\0\0\0"},
    "chunk-below-header": {"ustt_size": 8},
    "chunk-past-end": {"enms_size": 0x7FFFFFF0},
    "unterminated-string": {"strings": b"human\0beast\0debug\0walk\0idle\0dbg_h\0dbg_b\0walk1\0walk2\0walk3\0idle_h"},
    "string-count-past-chunk": {"num_strings": 1000},
    "width-not-cols": {"width": 3, "entries": ENTRIES + [(0, 1)] * 3},
    "height-not-rows": {"height": 2, "entries": ENTRIES[:4]},
    "string-index-past-table": {"cols": [0, 99]},
    "entries-past-chunk": {"table_bytes": 8},
    "clip-past-names": {"entries": [(0, 1), (5, 2)] + ENTRIES[2:]},
    "element-size": {"elm_size": 8},
}

if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(build(FIXTURES[sys.argv[2]]))

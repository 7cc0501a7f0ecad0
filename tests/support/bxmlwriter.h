#pragma once
//------------------------------------------------------------------------------
//  tests/support/bxmlwriter.h
//
//  An independent binary XML writer in Python for the tests of the readers.
//------------------------------------------------------------------------------

namespace TestSupport
{
/// Python source defining write_bxml(tree, path): writes a tree of (name, [(key, value), ...], [child, ...])
/// as a binary XML file, nodes in pre-order and strings in order of first use, and returns the numbers of
/// attributes, nodes and strings
inline const char* BxmlWriterPython = R"PY(
import struct
def write_bxml(tree, path):
    strings, nodes, attrs = [], [], []
    def sid(s):
        if s not in strings:
            strings.append(s)
        return strings.index(s)
    def add(elem, parent):
        name, attributes, children = elem
        me = len(nodes)
        nodes.append([sid(name), 0xFFFF, 0xFFFF, parent, len(attrs), len(attributes)])
        for k, v in attributes:
            attrs.append((sid(k), sid(v)))
        prev = None
        for child in children:
            c = add(child, me)
            if prev is None:
                nodes[me][1] = c
            else:
                nodes[prev][2] = c
            prev = c
        return me
    add(tree, 0xFFFF)
    data = struct.pack("<4I", 0x42584D4C, len(attrs), len(nodes), len(strings))
    data += b"".join(struct.pack("<2H", *a) for a in attrs)
    data += b"".join(struct.pack("<4H2I", *n) for n in nodes)
    data += b"".join(s.encode("utf-8") + b"\0" for s in strings)
    open(path, "wb").write(data)
    return len(attrs), len(nodes), len(strings)
)PY";
} // namespace TestSupport

//------------------------------------------------------------------------------
//  io/util/bxmlloaderutil.cc
//------------------------------------------------------------------------------
#include "io/util/bxmlloaderutil.h"
#include "core/debug.h"
#include "util/fixedarray.h"
#include "util/string.h"

#include <bit>
#include <cstdarg>
#include <cstring>

// the image is read in place, so its little-endian integers must be the host's
static_assert(std::endian::native == std::endian::little, "binary XML is read in place on little-endian hosts only");

namespace IO
{

namespace
{
/// true when a zero-terminated string equals a name range
bool
NameEquals(const char* str, const char* name, size_t nameLength)
{
    // The second test rejects longer names: "item" matches the range "it" for two characters, but
    // its third is not the terminator. It is evaluated only after a match, so it stays within the
    // string.
    return (0 == strncmp(str, name, nameLength)) && (0 == str[nameLength]);
}

/// the next part of a '/'-separated path at or after pos, skipping empty parts; false at the end
bool
NextPathPart(const char*& pos, const char*& partStart, size_t& partLength)
{
    while ('/' == *pos)
    {
        pos++;
    }
    if (0 == *pos)
    {
        return false;
    }
    // The part is not terminated, hence the separate length. For "a/bc" the first call gives "a"
    // and leaves pos on the '/', the second skips it and gives "bc", and the third returns false.
    partStart = pos;
    const char* slash = strchr(pos, '/');
    pos = slash ? slash : pos + strlen(pos);
    partLength = (size_t)(pos - partStart);
    return true;
}
} // namespace

// Until a file is set up, the invalid current index makes the navigation methods fail their
// assertions.
BXmlLoaderUtil::BXmlLoaderUtil() :
    fileBuffer(0),
    fileSize(0),
    header(0),
    attrs(0),
    nodes(0),
    curNodeIndex(InvalidNodeIndex)
{
}

BXmlLoaderUtil::~BXmlLoaderUtil()
{
}

// Asserts the basic form of the image, but reports inconsistent tables by returning false. After a
// failure the object is discarded and can be set up again.
bool
BXmlLoaderUtil::SetupFromFileInMemory(const void* buf, SizeT size)
{
    n_assert(!this->IsValid());
    n_assert(0 != buf);
    n_assert_text((size > 0) && ((size_t)size > sizeof(BXMLFileHeader)), "size > sizeof(BXMLFileHeader)");

    // The node and attribute tables are used inside buf and Discard does not free it, so the
    // caller must keep it alive and unchanged until then.
    this->fileBuffer = (const uchar*)buf;
    this->fileSize = size;
    this->header = (const BXMLFileHeader*)buf;
    n_assert(this->header->magic == 'BXML');
    n_assert(this->header->numStrings > 0);

    // The order matters: SetupTables sets the pointers CheckIndices reads, and CheckTree follows
    // links that CheckIndices has proven to be in range.
    if (!this->SetupTables() || !this->CheckIndices() || !this->CheckTree())
    {
        return false;
    }
    // Node 0 is the root, where navigation starts.
    this->curNodeIndex = 0;
    return true;
}

bool
BXmlLoaderUtil::SetupTables()
{
    const uint32_t numNodes = this->header->numNodes;
    const uint32_t numStrings = this->header->numStrings;
    if (0 == numNodes)
    {
        return this->Reject("the file has no root node");
    }
    // A count equal to InvalidNodeIndex is allowed, since the highest index is then one less and
    // no real node collides with the marker.
    if (numNodes > InvalidNodeIndex)
    {
        return this->Reject("%u nodes exceed the 16-bit node indices", numNodes);
    }

    // 64-bit sums: the table sizes come from the file and may be anything
    const uint64_t size = (uint64_t)this->fileSize;
    const uint64_t nodeTableOffset = sizeof(BXMLFileHeader) + (uint64_t)this->header->numAttrs * sizeof(BXMLAttr);
    const uint64_t stringTableOffset = nodeTableOffset + (uint64_t)numNodes * sizeof(BXMLNode);
    // Has to precede the string count test, whose unsigned subtraction would otherwise wrap. It
    // also comes before any pointer into the tables is formed.
    if (stringTableOffset > size)
    {
        return this->Reject("tables of %u attributes and %u nodes exceed the file size of %d bytes",
                            this->header->numAttrs, numNodes, this->fileSize);
    }
    // every string takes at least its terminator
    if (numStrings > size - stringTableOffset)
    {
        return this->Reject("%u strings do not fit into the %llu bytes behind the tables",
                            numStrings, (unsigned long long)(size - stringTableOffset));
    }

    this->attrs = (const BXMLAttr*)(this->fileBuffer + sizeof(BXMLFileHeader));
    this->nodes = (const BXMLNode*)(this->fileBuffer + nodeTableOffset);
    // The count is now bounded by the file size, so a bogus value cannot demand a huge reservation
    // and the cast keeps its value.
    this->stringTable.Reserve((SizeT)numStrings);
    const char* str = (const char*)this->fileBuffer + stringTableOffset;
    const char* end = (const char*)this->fileBuffer + size;
    for (uint32_t i = 0; i < numStrings; i++)
    {
        // The search is limited to the rest of the file. With the 5 bytes 'a', 0, 'b', 'c', 0 and
        // a count of 3, the third string would start at the end, where nothing is found.
        const char* terminator = (const char*)memchr(str, 0, (size_t)(end - str));
        if (0 == terminator)
        {
            return this->Reject("string %u is not terminated inside the file", i);
        }
        this->stringTable.Append(str);
        str = terminator + 1;
    }
    return true;
}

// Checks each index once at load time, so that lookups such as GetString can use the tables
// without testing again.
bool
BXmlLoaderUtil::CheckIndices()
{
    const uint32_t numStrings = this->header->numStrings;
    const uint32_t numNodes = this->header->numNodes;
    for (uint32_t i = 0; i < this->header->numAttrs; i++)
    {
        const BXMLAttr& attr = this->attrs[i];
        if ((attr.nameIndex >= numStrings) || (attr.valueIndex >= numStrings))
        {
            return this->Reject("attribute %u refers to a string beyond the %u strings", i, numStrings);
        }
    }
    for (uint32_t i = 0; i < numNodes; i++)
    {
        const BXMLNode& node = this->nodes[i];
        if (node.nameIndex >= numStrings)
        {
            return this->Reject("node %u refers to a string beyond the %u strings", i, numStrings);
        }
        for (uint16_t link : { node.firstChildIndex, node.nextSiblingIndex, node.parentIndex })
        {
            // InvalidNodeIndex means "no such node" and is the one value allowed beyond the table.
            if ((InvalidNodeIndex != link) && (link >= numNodes))
            {
                return this->Reject("node %u links to node %u beyond the %u nodes", i, link, numNodes);
            }
        }
        // The 64-bit sum cannot wrap. With 5 attributes in the file, a first index of 3 and a
        // count of 2 just fit.
        if ((uint64_t)node.firstAttrIndex + node.numAttrs > this->header->numAttrs)
        {
            return this->Reject("node %u has attributes beyond the %u attributes", i, this->header->numAttrs);
        }
    }
    return true;
}

// Walks the tree from the root with an explicit stack, so deep nesting costs no call stack.
// Passing it guarantees that sibling loops and climbs to the parent end.
bool
BXmlLoaderUtil::CheckTree()
{
    const BXMLNode& root = this->nodes[0];
    if ((InvalidNodeIndex != root.parentIndex) || (InvalidNodeIndex != root.nextSiblingIndex))
    {
        return this->Reject("the root node has a parent or a sibling");
    }
    // every node must be reached exactly once along the child and sibling links
    const uint32_t numNodes = this->header->numNodes;
    Util::FixedArray<bool> reached((SizeT)numNodes);
    // A node is pushed only when first reached, so the stack never holds more than numNodes
    // entries.
    Util::Array<ushort> open((SizeT)numNodes, 0);
    reached[0] = true;
    open.Append(0);
    uint32_t numReached = 1;
    while (!open.IsEmpty())
    {
        ushort parentIndex = open.Back();
        open.EraseIndex(open.Size() - 1);
        for (ushort i = this->nodes[parentIndex].firstChildIndex; InvalidNodeIndex != i; i = this->nodes[i].nextSiblingIndex)
        {
            // Also stops cycles: if node 1 names 2 as its sibling and 2 names 1, the second visit
            // to 1 is rejected. The root was marked beforehand, so a link back to it is caught
            // too.
            if (reached[i])
            {
                return this->Reject("node %u is linked more than once", i);
            }
            // Ensures that climbing from a child returns to the node whose child list contains it.
            if (this->nodes[i].parentIndex != parentIndex)
            {
                return this->Reject("node %u is a child of node %u but names node %u as its parent",
                                    i, parentIndex, this->nodes[i].parentIndex);
            }
            reached[i] = true;
            numReached++;
            open.Append(i);
        }
    }
    // Nodes without a path from the root show up only in the count, for example 4 reached out of
    // 5.
    if (numReached != numNodes)
    {
        return this->Reject("%u of the %u nodes are not part of the tree", numNodes - numReached, numNodes);
    }
    return true;
}

// Returns false so that a check can report and fail in one statement.
bool
BXmlLoaderUtil::Reject(const char* fmt, ...)
{
    va_list argList;
    va_start(argList, fmt);
    Util::String reason;
    reason.FormatArgList(fmt, argList);
    va_end(argList);
    n_printf("BXmlLoaderUtil::SetupFromFileInMemory(): invalid binary XML file: %s!\n", reason.AsCharPtr());
    // Resets the table pointers, so the calling check must return without touching them again.
    this->Discard();
    return false;
}

void
BXmlLoaderUtil::Discard()
{
    n_assert(this->IsValid());
    this->fileBuffer = 0;
    this->fileSize = 0;
    this->header = 0;
    this->attrs = 0;
    this->nodes = 0;
    this->stringTable.Clear();
    this->curNodeIndex = InvalidNodeIndex;
}

// Resolves a path without moving the current node. From the root "cfg", "/cfg/a/../b" matches the
// root name, enters a, returns to cfg and finds b. A missing name gives InvalidNodeIndex.
ushort
BXmlLoaderUtil::FindNode(const char* path) const
{
    n_assert(0 != path);
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    const bool absolute = ('/' == path[0]);
    ushort nodeIndex = absolute ? 0 : this->curNodeIndex;
    if (0 == strchr(path, '/'))
    {
        // Without a slash the whole text is a child name, which skips the splitting.
        return this->GetFirstChildIndex(nodeIndex, path);
    }

    // an absolute path names the root element first
    bool expectRootName = absolute;
    const char* pos = path;
    const char* part = 0;
    size_t partLength = 0;
    while (NextPathPart(pos, part, partLength))
    {
        if (expectRootName)
        {
            // nodeIndex is already 0 for an absolute path, so the first part is just compared and
            // does not descend.
            if (!NameEquals(this->GetNodeName(0), part, partLength))
            {
                return InvalidNodeIndex;
            }
            expectRootName = false;
        }
        else if (NameEquals(".", part, partLength))
        {
            continue;
        }
        else if (NameEquals("..", part, partLength))
        {
            nodeIndex = this->nodes[nodeIndex].parentIndex;
            if (InvalidNodeIndex == nodeIndex)
            {
                // Climbing above the root is raised as an error, unlike a name that is not found.
                n_error("BXmlLoaderUtil::FindNode(%s): path points above root node!", path);
            }
        }
        else
        {
            // The first child with the name is taken; there is no backtracking to a later sibling
            // of the same name if the rest of the path fails.
            nodeIndex = this->FindInSiblingChain(this->nodes[nodeIndex].firstChildIndex, part, partLength);
            if (InvalidNodeIndex == nodeIndex)
            {
                return InvalidNodeIndex;
            }
        }
    }
    // a path of slashes only names no node
    return expectRootName ? InvalidNodeIndex : nodeIndex;
}

ushort
BXmlLoaderUtil::FindInSiblingChain(ushort nodeIndex, const char* name, size_t nameLength) const
{
    // Ends because CheckTree admits no cyclic sibling links.
    for (ushort i = nodeIndex; InvalidNodeIndex != i; i = this->nodes[i].nextSiblingIndex)
    {
        // An empty name matches any node, which lets callers step through children regardless of
        // name.
        if ((0 == nameLength) || NameEquals(this->GetNodeName(i), name, nameLength))
        {
            return i;
        }
    }
    return InvalidNodeIndex;
}

ushort
BXmlLoaderUtil::GetFirstChildIndex(ushort nodeIndex, const char* childName) const
{
    n_assert_text((0 != this->header) && (nodeIndex < this->header->numNodes) && (0 != childName),
                  "(nodeIndex < this->header->numNodes) && (0 != childName)");
    return this->FindInSiblingChain(this->nodes[nodeIndex].firstChildIndex, childName, strlen(childName));
}

ushort
BXmlLoaderUtil::GetNextSiblingIndex(ushort nodeIndex, const char* sibName) const
{
    n_assert_text((0 != this->header) && (nodeIndex < this->header->numNodes) && (0 != sibName),
                  "(nodeIndex < this->header->numNodes) && (0 != sibName)");
    // Starts behind the given node, so the node itself is never returned.
    return this->FindInSiblingChain(this->nodes[nodeIndex].nextSiblingIndex, sibName, strlen(sibName));
}

ushort
BXmlLoaderUtil::GetParentNodeIndex(ushort nodeIndex) const
{
    n_assert_text((0 != this->header) && (nodeIndex < this->header->numNodes), "nodeIndex < this->header->numNodes");
    return this->nodes[nodeIndex].parentIndex;
}

const char*
BXmlLoaderUtil::GetNodeName(ushort nodeIndex) const
{
    n_assert_text((0 != this->header) && (nodeIndex < this->header->numNodes), "nodeIndex < this->header->numNodes");
    return this->GetString(this->nodes[nodeIndex].nameIndex);
}

void
BXmlLoaderUtil::SetCurrentNodeIndex(ushort i)
{
    // InvalidNodeIndex cannot pass, as numNodes is at most that value.
    n_assert((0 != this->header) && (i < this->header->numNodes));
    this->curNodeIndex = i;
}

const char*
BXmlLoaderUtil::GetCurrentNodeName() const
{
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    return this->GetNodeName(this->curNodeIndex);
}

// Descends on success; on failure the current node stays where it was.
bool
BXmlLoaderUtil::SetToFirstChild(const char* name)
{
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    ushort childIndex = this->GetFirstChildIndex(this->curNodeIndex, name);
    if (InvalidNodeIndex == childIndex)
    {
        return false;
    }
    this->curNodeIndex = childIndex;
    return true;
}

// On failure it climbs to the parent, unlike SetToFirstChild. A loop that enters with
// SetToFirstChild and advances with this method therefore ends on the node it started from, and
// needs no SetToParent of its own.
bool
BXmlLoaderUtil::SetToNextChild(const char* name)
{
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    ushort sibIndex = this->GetNextSiblingIndex(this->curNodeIndex, name);
    if (InvalidNodeIndex == sibIndex)
    {
        this->SetToParent();
        return false;
    }
    this->curNodeIndex = sibIndex;
    return true;
}

bool
BXmlLoaderUtil::SetToParent()
{
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    ushort parentIndex = this->nodes[this->curNodeIndex].parentIndex;
    if (InvalidNodeIndex == parentIndex)
    {
        // At the root the current node is kept.
        return false;
    }
    this->curNodeIndex = parentIndex;
    return true;
}

// Searches linearly and returns the first match. The index counts from the current node's first
// attribute, so it is meaningful only while that node stays current.
IndexT
BXmlLoaderUtil::FindAttrIndex(const char* attrName) const
{
    n_assert((0 != attrName) && (InvalidNodeIndex != this->curNodeIndex));
    const BXMLNode& node = this->nodes[this->curNodeIndex];
    for (uint32_t i = 0; i < node.numAttrs; i++)
    {
        if (0 == strcmp(this->GetString(this->attrs[node.firstAttrIndex + i].nameIndex), attrName))
        {
            return (IndexT)i;
        }
    }
    return InvalidIndex;
}

SizeT
BXmlLoaderUtil::GetNumAttrs() const
{
    n_assert(InvalidNodeIndex != this->curNodeIndex);
    return (SizeT)this->nodes[this->curNodeIndex].numAttrs;
}

const char*
BXmlLoaderUtil::GetAttrName(IndexT attrIndex) const
{
    return this->GetString(this->GetAttr(attrIndex).nameIndex);
}

const char*
BXmlLoaderUtil::GetAttrValue(IndexT attrIndex) const
{
    return this->GetString(this->GetAttr(attrIndex).valueIndex);
}

const BXmlLoaderUtil::BXMLAttr&
BXmlLoaderUtil::GetAttr(IndexT attrIndex) const
{
    // GetNumAttrs also asserts that there is a current node.
    n_assert((attrIndex >= 0) && (attrIndex < this->GetNumAttrs()));
    // Converts the node's own index to the shared table: with a first attribute at 7, index 2
    // reads entry 9.
    return this->attrs[this->nodes[this->curNodeIndex].firstAttrIndex + (uint32_t)attrIndex];
}

const char*
BXmlLoaderUtil::GetString(ushort stringIndex) const
{
    // CheckIndices has already verified the indices stored in nodes and attributes.
    return this->stringTable[stringIndex];
}
} // namespace IO

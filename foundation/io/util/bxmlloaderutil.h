#pragma once
//------------------------------------------------------------------------------
//  IO::BXmlLoaderUtil
//
//  Reads a binary XML image in place: a header, the attribute table, the
//  node table and the string table, all little-endian. The loader checks the
//  image when it is set up and then offers a cursor over the element tree
//  with path lookup and attribute access. The caller owns the image and keeps
//  it alive and unchanged until Discard.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

namespace IO
{
class BXmlLoaderUtil
{
public:
    /// node index meaning "no node"
    static const ushort InvalidNodeIndex = 0xffff;

    /// not set up
    BXmlLoaderUtil();
    /// frees the string table only; the image belongs to the caller
    ~BXmlLoaderUtil();

    /// set up on an image of size bytes; false (and a printed reason) when the image is malformed
    bool SetupFromFileInMemory(const void* buf, SizeT size);
    /// forget the image and return to not set up
    void Discard();
    /// true while an image is set
    bool IsValid() const;

    /// the node at an absolute or relative path, InvalidNodeIndex when none; the cursor stays
    ushort FindNode(const char* path) const;
    /// the first child of a node with the name (any name when empty), InvalidNodeIndex when none
    ushort GetFirstChildIndex(ushort nodeIndex, const char* childName) const;
    /// the next sibling of a node with the name (any name when empty), InvalidNodeIndex when none
    ushort GetNextSiblingIndex(ushort nodeIndex, const char* sibName) const;
    /// the parent of a node, InvalidNodeIndex for the root
    ushort GetParentNodeIndex(ushort nodeIndex) const;
    /// the element name of a node
    const char* GetNodeName(ushort nodeIndex) const;

    /// index of the current node
    ushort GetCurrentNodeIndex() const;
    /// make a node current
    void SetCurrentNodeIndex(ushort i);
    /// element name of the current node
    const char* GetCurrentNodeName() const;
    /// move to the first child with the name (any when empty); false and no move when none
    bool SetToFirstChild(const char* name);
    /// move to the next sibling with the name (any when empty); when none, move to the parent and return false
    bool SetToNextChild(const char* name);
    /// move to the parent; false and no move at the root
    bool SetToParent();

    /// position of the current node's first attribute of the name, -1 when none
    IndexT FindAttrIndex(const char* attrName) const;
    /// number of attributes of the current node
    SizeT GetNumAttrs() const;
    /// name of an attribute of the current node
    const char* GetAttrName(IndexT attrIndex) const;
    /// value of an attribute of the current node
    const char* GetAttrValue(IndexT attrIndex) const;

private:
    /// the first 16 bytes of the image
    struct __attribute__((packed)) BXMLFileHeader
    {
        uint32_t magic;
        uint32_t numAttrs;
        uint32_t numNodes;
        uint32_t numStrings;
    };
    /// one attribute: name and value as string indices
    struct __attribute__((packed)) BXMLAttr
    {
        uint16_t nameIndex;
        uint16_t valueIndex;
    };
    /// one element with its links and its run of attributes
    struct __attribute__((packed)) BXMLNode
    {
        uint16_t nameIndex;
        uint16_t firstChildIndex;
        uint16_t nextSiblingIndex;
        uint16_t parentIndex;
        uint32_t firstAttrIndex;
        uint32_t numAttrs;
    };

    /// point the table pointers into the image and collect the strings; false when they leave the image
    bool SetupTables();
    /// true when every attribute and node refers to existing strings, attributes and nodes
    bool CheckIndices();
    /// true when the child and sibling links form one tree from the root with matching parent links
    bool CheckTree();
    /// print why the image was refused, forget it and return false
    bool Reject(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    /// first node along the sibling chain starting at nodeIndex whose name equals a name range
    ushort FindInSiblingChain(ushort nodeIndex, const char* name, size_t nameLength) const;
    /// string of a string index
    const char* GetString(ushort stringIndex) const;
    /// attribute of the current node
    const BXMLAttr& GetAttr(IndexT attrIndex) const;

    const uchar* fileBuffer;
    SizeT fileSize;
    const BXMLFileHeader* header;
    const BXMLAttr* attrs;
    const BXMLNode* nodes;
    Util::Array<const char*> stringTable;
    ushort curNodeIndex;
};

inline bool
BXmlLoaderUtil::IsValid() const
{
    return 0 != this->fileBuffer;
}

inline ushort
BXmlLoaderUtil::GetCurrentNodeIndex() const
{
    return this->curNodeIndex;
}
} // namespace IO

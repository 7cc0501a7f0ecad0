#pragma once
//------------------------------------------------------------------------------
//  Util::QuadTree
//
//  Quad tree of fixed depth over a box. The nodes of all levels lie in one
//  array, node (level, col, row) at index (4^level - 1) / 3 + (row << level)
//  + col; columns run along x, rows along z, and every node spans the full
//  height of the tree's box. Each node carries one element.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "mathlib/bbox3.h"
#include "util/fixedarray.h"

#include <cstdint>

namespace Util
{
template<class TYPE> class QuadTree
{
public:
    /// one node of the tree
    class Node
    {
    public:
        /// constructor: uninitialised (level -1), a unit box at the origin
        Node();
        /// place the node and, recursively, its children
        void Initialize(QuadTree<TYPE>* tree, uchar _level, ushort _col, ushort _row);
        /// the node's level, -1 before Initialize
        char Level() const;
        /// the node's column
        ushort Column() const;
        /// the node's row
        ushort Row() const;
        /// the node's box
        const bbox3& GetBoundingBox() const;
        /// a child (0: (2c, 2r), 1: (2c + 1, 2r), 2: (2c, 2r + 1), 3: (2c + 1, 2r + 1)), null on the deepest level
        Node* GetChild(int index) const;
        /// set the element
        void SetElement(const TYPE& elm);
        /// the element
        const TYPE& GetElement() const;
        /// the deepest node below or at this one that contains the box, or null
        Node* FindContainmentNode(const bbox3& checkBox);

    private:
        Node* children[4];
        char level;
        ushort col;
        ushort row;
        bbox3 box;
        TYPE element;
    };

    /// constructor: depth 0, no nodes
    QuadTree();
    /// build the nodes over a box
    void Setup(const bbox3& box, uchar depth);
    /// the number of levels
    uchar GetDepth() const;
    /// the covered box
    const bbox3& GetBoundingBox() const;
    /// the size of a node of the deepest level (the y size is the whole height)
    const vector3& GetBaseNodeSize() const;
    /// the number of nodes of all levels
    int GetNumNodes() const;
    /// the number of nodes above a level: (4^level - 1) / 3
    static int GetNumNodes(uchar level);
    /// the index of node (level, col, row)
    int GetNodeIndex(uchar level, ushort col, ushort row) const;
    /// a node by index
    Node& GetNodeByIndex(int index) const;
    /// the deepest node that contains a box, or null
    Node* FindContainmentNode(const bbox3& box);
    /// containment with a strict test at the minimum and an inclusive one at the maximum
    static bool Contains(const bbox3& outer, const bbox3& inner);

private:
    uchar treeDepth;
    bbox3 boundingBox;
    vector3 baseNodeSize;
    Util::FixedArray<Node> nodeArray;
};

//------------------------------------------------------------------------------
template<class TYPE>
QuadTree<TYPE>::Node::Node() :
    children{ nullptr, nullptr, nullptr, nullptr },
    level(-1),
    col(0),
    row(0),
    box(vector3(0.0f, 0.0f, 0.0f), vector3(0.5f, 0.5f, 0.5f)),
    element()
{
}

template<class TYPE>
void
QuadTree<TYPE>::Node::Initialize(QuadTree<TYPE>* tree, uchar _level, ushort _col, ushort _row)
{
    n_assert(tree);
    n_assert(this->level == -1);
    n_assert(_col < (1 << _level));
    n_assert(_row < (1 << _level));
    this->level = (char)_level;
    this->col = _col;
    this->row = _row;

    const float f = (float)(1 << (tree->treeDepth - 1 - _level));
    const float wx = f * tree->baseNodeSize.x;
    const float wz = f * tree->baseNodeSize.z;
    const bbox3& treeBox = tree->boundingBox;
    const vector3 treeSize = treeBox.vmax - treeBox.vmin;
    const vector3 treeCenter = treeBox.Center();
    const vector3 center(((float)_col + 0.5f) * wx - treeSize.x * 0.5f + treeCenter.x, treeCenter.y,
                         ((float)_row + 0.5f) * wz - treeSize.z * 0.5f + treeCenter.z);
    this->box.Set(center, vector3(wx * 0.5f, treeSize.y * 0.5f, wz * 0.5f));

    if ((_level + 1) < tree->treeDepth)
    {
        for (int i = 0; i < 4; i++)
        {
            const ushort childCol = (ushort)(2 * _col + (i & 1));
            const ushort childRow = (ushort)(2 * _row + ((i >> 1) & 1));
            const int childIndex = tree->GetNodeIndex((uchar)(_level + 1), childCol, childRow);
            this->children[i] = &tree->nodeArray[childIndex];
            this->children[i]->Initialize(tree, (uchar)(_level + 1), childCol, childRow);
        }
    }
}

template<class TYPE>
inline char
QuadTree<TYPE>::Node::Level() const
{
    return this->level;
}

template<class TYPE>
inline ushort
QuadTree<TYPE>::Node::Column() const
{
    return this->col;
}

template<class TYPE>
inline ushort
QuadTree<TYPE>::Node::Row() const
{
    return this->row;
}

template<class TYPE>
inline const bbox3&
QuadTree<TYPE>::Node::GetBoundingBox() const
{
    return this->box;
}

template<class TYPE>
inline typename QuadTree<TYPE>::Node*
QuadTree<TYPE>::Node::GetChild(int index) const
{
    n_assert((index >= 0) && (index < 4));
    return this->children[index];
}

template<class TYPE>
inline void
QuadTree<TYPE>::Node::SetElement(const TYPE& elm)
{
    this->element = elm;
}

template<class TYPE>
inline const TYPE&
QuadTree<TYPE>::Node::GetElement() const
{
    return this->element;
}

template<class TYPE>
typename QuadTree<TYPE>::Node*
QuadTree<TYPE>::Node::FindContainmentNode(const bbox3& checkBox)
{
    if (!QuadTree<TYPE>::Contains(this->box, checkBox))
    {
        return nullptr;
    }
    if (nullptr == this->children[0])
    {
        return this;
    }
    for (int i = 0; i < 4; i++)
    {
        Node* found = this->children[i]->FindContainmentNode(checkBox);
        if (found)
        {
            return found;
        }
    }
    return this;
}

//------------------------------------------------------------------------------
template<class TYPE>
QuadTree<TYPE>::QuadTree() :
    treeDepth(0),
    baseNodeSize(0.0f, 0.0f, 0.0f)
{
}

template<class TYPE>
void
QuadTree<TYPE>::Setup(const bbox3& box, uchar depth)
{
    n_assert(depth > 0);
    this->treeDepth = depth;
    this->boundingBox = box;
    const float div = (float)(1 << (depth - 1));
    this->baseNodeSize.Set((box.vmax.x - box.vmin.x) / div, box.vmax.y - box.vmin.y, (box.vmax.z - box.vmin.z) / div);
    this->nodeArray.SetSize(GetNumNodes(depth));
    this->nodeArray[0].Initialize(this, 0, 0, 0);
    for (int i = 0; i < this->nodeArray.Size(); i++)
    {
        n_assert(this->nodeArray[i].Level() >= 0);
    }
}

template<class TYPE>
inline uchar
QuadTree<TYPE>::GetDepth() const
{
    return this->treeDepth;
}

template<class TYPE>
inline const bbox3&
QuadTree<TYPE>::GetBoundingBox() const
{
    return this->boundingBox;
}

template<class TYPE>
inline const vector3&
QuadTree<TYPE>::GetBaseNodeSize() const
{
    return this->baseNodeSize;
}

template<class TYPE>
inline int
QuadTree<TYPE>::GetNumNodes() const
{
    return this->nodeArray.Size();
}

template<class TYPE>
inline int
QuadTree<TYPE>::GetNumNodes(uchar level)
{
    return ((1 << (2 * level)) - 1) / 3;
}

template<class TYPE>
inline int
QuadTree<TYPE>::GetNodeIndex(uchar level, ushort col, ushort row) const
{
    n_assert(col < (1 << level));
    n_assert(row < (1 << level));
    return GetNumNodes(level) + (row << level) + col;
}

template<class TYPE>
inline typename QuadTree<TYPE>::Node&
QuadTree<TYPE>::GetNodeByIndex(int index) const
{
    return this->nodeArray[index];
}

template<class TYPE>
inline typename QuadTree<TYPE>::Node*
QuadTree<TYPE>::FindContainmentNode(const bbox3& box)
{
    n_assert(!this->nodeArray.IsEmpty());
    return this->nodeArray[0].FindContainmentNode(box);
}

template<class TYPE>
inline bool
QuadTree<TYPE>::Contains(const bbox3& outer, const bbox3& inner)
{
    return (outer.vmin.x < inner.vmin.x) && (outer.vmin.y < inner.vmin.y) && (outer.vmin.z < inner.vmin.z) &&
           (inner.vmax.x <= outer.vmax.x) && (inner.vmax.y <= outer.vmax.y) && (inner.vmax.z <= outer.vmax.z);
}
} // namespace Util

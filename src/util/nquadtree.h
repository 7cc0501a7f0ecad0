#pragma once
//------------------------------------------------------------------------------
//  nQuadTree
//
//  A complete quad tree of a fixed depth over an axis-aligned box, split in
//  x and z; every node keeps the box's full height. The nodes lie in one
//  array, level after level, each level row after row, so a node is found
//  from (level, column, row) by arithmetic. Elements live in the smallest
//  node that contains their box, and a visit with a view-projection matrix
//  hands each element the clip status of its node. The debug rendering
//  visits the same way and draws the visible leaves as boxes.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "util/fixedarray.h"
#include "util/nlist.h"
#include "util/nnode.h"

#include <cstdint>

class nQuadTree
{
public:
    class Node;

    /// an object kept in the tree; it must be removed before it is destroyed
    class Element : public nNode
    {
    public:
        /// an element in no tree
        Element();
        /// destructor
        virtual ~Element();

        /// called by Visit with the clip status of the element's node
        virtual void OnVisit(const matrix44& viewProjection, bbox3::ClipStatus clipStatus);
        /// called by RenderDebug with the clip status of the element's node
        virtual void OnRenderDebug(const matrix44& viewProjection, bbox3::ClipStatus clipStatus);
        /// the node the element is in, null when in no tree
        Node* GetNode() const;

    private:
        friend class Node;
        friend class nQuadTree;

        Node* node;
    };

    /// one cell of the tree
    class Node
    {
    public:
        /// an uninitialised node (level -1)
        Node();

        /// level, 0 for the root, -1 before initialisation
        int Level() const;
        /// column within the level
        ushort Col() const;
        /// row within the level
        ushort Row() const;
        /// the node's box
        const bbox3& Box() const;

    private:
        friend class nQuadTree;

        /// set position and box, then initialise the children
        void Initialize(nQuadTree* tree, int _level, int _col, int _row);
        /// link an element into this node
        void AddElement(Element* elm);
        /// unlink an element of this node
        void RemoveElement(Element* elm);
        /// the smallest node of this subtree containing the box, null when none
        Node* FindContainmentNode(const bbox3& checkBox);
        /// hand the elements of this subtree their clip status; for debug rendering, also draw the visible leaves
        void Visit(const matrix44& viewProjection, bbox3::ClipStatus clipStatus, bool renderDebug);
        /// draw the node's box as a shape coloured by its clip status
        void DrawBox(bbox3::ClipStatus clipStatus) const;

        Node* children[4];
        int8_t level;
        ushort col;
        ushort row;
        bbox3 box;
        nList elementList;
    };

    /// an empty tree, Initialize must follow
    nQuadTree();

    /// build all nodes of a tree of depth levels over a box
    void Initialize(uchar depth, const bbox3& box);
    /// number of levels
    int GetDepth() const;
    /// the box the tree covers
    const bbox3& GetBoundingBox() const;
    /// number of nodes in the tree
    int GetNumNodes() const;
    /// index of the node at (level, column, row)
    int GetNodeIndex(int level, int col, int row) const;
    /// the node at an index
    const Node& GetNodeByIndex(int index) const;

    /// put an element into the smallest node containing its box (the root when none does)
    void AddElement(Element* elm, const bbox3& box);
    /// take an element out of the tree
    void RemoveElement(Element* elm);
    /// move an element to the node of its new box
    void UpdateElement(Element* elm, const bbox3& box);
    /// hand every element in view its node's clip status
    void Visit(const matrix44& viewProjection);
    /// visit for debug rendering and draw each visible leaf as a box shape (red inside, yellow clipped)
    void RenderDebug(const matrix44& viewProjection);

private:
    nQuadTree(const nQuadTree&) = delete;
    nQuadTree& operator=(const nQuadTree&) = delete;

    /// number of nodes of the levels above a level: (4^level - 1) / 3
    static int NodesAbove(int level);

    uchar treeDepth;
    bbox3 boundingBox;
    vector3 baseNodeSize;
    Util::FixedArray<Node> nodeArray;
};

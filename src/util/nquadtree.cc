//------------------------------------------------------------------------------
//  util/nquadtree.cc
//------------------------------------------------------------------------------
#include "util/nquadtree.h"
#include "core/debug.h"
#include "gfx2/ngfxserver2.h"

// A null node means that the element is in no tree node; Node::AddElement and Node::RemoveElement
// keep the pointer in step with the list.
nQuadTree::Element::Element() :
    node(nullptr)
{
}

nQuadTree::Element::~Element()
{
}

void
nQuadTree::Element::OnVisit(const matrix44&, bbox3::ClipStatus)
{
}

void
nQuadTree::Element::OnRenderDebug(const matrix44&, bbox3::ClipStatus)
{
}

nQuadTree::Node*
nQuadTree::Element::GetNode() const
{
    return this->node;
}

//------------------------------------------------------------------------------
nQuadTree::Node::Node() :
    children{ nullptr, nullptr, nullptr, nullptr },
    level(-1),
    col(0),
    row(0)
{
}

int
nQuadTree::Node::Level() const
{
    return this->level;
}

ushort
nQuadTree::Node::Col() const
{
    return this->col;
}

ushort
nQuadTree::Node::Row() const
{
    return this->row;
}

const bbox3&
nQuadTree::Node::Box() const
{
    return this->box;
}

void
nQuadTree::Node::Initialize(nQuadTree* tree, int _level, int _col, int _row)
{
    n_assert(tree);
    // Level -1 marks a node that is not set up yet, so this stops a second setup of the same node.
    n_assert(this->level == -1);
    n_assert((_col >= 0) && (_col < (1 << _level)));
    n_assert((_row >= 0) && (_row < (1 << _level)));
    this->level = (int8_t)_level;
    this->col = (ushort)_col;
    this->row = (ushort)_row;

    const vector3 treeSize = tree->boundingBox.Size();
    const vector3 treeCenter = tree->boundingBox.Center();
    const vector3& base = tree->baseNodeSize;
    // The number of leaf cells the node spans along x and z: at depth 4, a level 1 node spans 1 <<
    // 2 = 4.
    const float f = (float)(1 << (tree->treeDepth - _level - 1));
    // The cell's middle is measured from the tree's low edge and then moved to the tree's centre.
    // For a tree 8 wide around x = 0 with depth 3, base.x is 2; column 1 of level 1 has f = 2 and
    // centre 1.5 * 2 * 2 - 4 = 2, so it covers x from 0 to 4.
    vector3 center(((float)_col + 0.5f) * f * base.x - treeSize.x * 0.5f + treeCenter.x,
                   treeCenter.y,
                   f * ((float)_row + 0.5f) * base.z - treeSize.z * 0.5f + treeCenter.z);
    // Extents are half sizes. The height is that of the whole tree at every level, as only x and z
    // are divided.
    vector3 extents(f * base.x * 0.5f, treeSize.y * 0.5f, f * base.z * 0.5f);
    this->box.Set(center, extents);

    if ((_level + 1) < tree->treeDepth)
    {
        for (int i = 0; i < 4; i++)
        {
            // Bit 0 of i picks the column and bit 1 the row: child 3 of column 1, row 0 is column
            // 3, row 1.
            int childCol = (i & 1) | (_col * 2);
            int childRow = ((i >> 1) & 1) | (_row * 2);
            // Children point into the tree's node array, which owns them, so the array must not be
            // resized while the nodes are in use.
            this->children[i] = &tree->nodeArray[tree->GetNodeIndex(_level + 1, childCol, childRow)];
            this->children[i]->Initialize(tree, _level + 1, childCol, childRow);
        }
    }
}

void
nQuadTree::Node::AddElement(Element* elm)
{
    n_assert(elm);
    elm->node = this;
    this->elementList.AddTail(elm);
}

void
nQuadTree::Node::RemoveElement(Element* elm)
{
    n_assert(elm && (elm->node == this));
    elm->node = nullptr;
    elm->Remove();
}

nQuadTree::Node*
nQuadTree::Node::FindContainmentNode(const bbox3& checkBox)
{
    // Finds the deepest node that holds the whole box. A box crossing a border between children is
    // refused by all four and stays with the parent; null means that it does not fit in this node
    // either.
    if (!this->box.Contains(checkBox))
    {
        return nullptr;
    }
    if (nullptr == this->children[0])
    {
        return this;
    }
    for (int i = 0; i < 4; i++)
    {
        Node* containedIn = this->children[i]->FindContainmentNode(checkBox);
        if (containedIn)
        {
            return containedIn;
        }
    }
    return this;
}

void
nQuadTree::Node::Visit(const matrix44& viewProjection, bbox3::ClipStatus clipStatus, bool renderDebug)
{
    n_assert(clipStatus != bbox3::Outside);
    if (bbox3::Clipped == clipStatus)
    {
        // an Inside node's subtree is inside as well and is not tested again
        clipStatus = this->box.GetClipStatus(viewProjection);
        if (bbox3::Outside == clipStatus)
        {
            return;
        }
    }
    // The successor is read after the callback, so a callback must not unlink its element or move
    // it to another node.
    for (nNode* n = this->elementList.GetHead(); n; n = n->GetSucc())
    {
        Element* elm = static_cast<Element*>(n);
        if (renderDebug)
        {
            elm->OnRenderDebug(viewProjection, clipStatus);
        }
        else
        {
            elm->OnVisit(viewProjection, clipStatus);
        }
    }
    // The four children are set together, so testing the first one is enough to tell a leaf.
    if (this->children[0])
    {
        for (int i = 0; i < 4; i++)
        {
            this->children[i]->Visit(viewProjection, clipStatus, renderDebug);
        }
    }
    else if (renderDebug)
    {
        this->DrawBox(clipStatus);
    }
}

void
nQuadTree::Node::DrawBox(bbox3::ClipStatus clipStatus) const
{
    // the unit box scaled to the node's size and moved to its centre
    const vector3 size = this->box.Size();
    matrix44 model;
    model.m[0][0] = size.x;
    model.m[1][1] = size.y;
    model.m[2][2] = size.z;
    model.SetPosition(this->box.Center());
    // Red marks a leaf box wholly inside the view, yellow one that is clipped.
    const vector4 color = (bbox3::Inside == clipStatus) ? vector4(1.0f, 0.0f, 0.0f, 0.2f)
                                                        : vector4(1.0f, 1.0f, 0.0f, 0.2f);
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, model, color);
}

//------------------------------------------------------------------------------
nQuadTree::nQuadTree() :
    treeDepth(0)
{
}

int
nQuadTree::NodesAbove(int level)
{
    // The sum 1 + 4 + 16 and so on, taken as a mask of every second bit: level 3 gives 63 &
    // 0x55555555 = 21. The 64-bit shift keeps level 16 defined, where the shift is by 32.
    return (int)((((uint64_t)1 << (2 * level)) - 1) & 0x55555555);
}

void
nQuadTree::Initialize(uchar depth, const bbox3& box)
{
    n_assert(depth > 0);
    this->treeDepth = depth;
    this->boundingBox = box;
    // The leaf level has 2 to the power depth - 1 cells on a side, so depth 1 leaves the root as
    // the only leaf.
    const float leafDivisor = (float)(1 << (depth - 1));
    const vector3 size = box.Size();
    this->baseNodeSize.Set(size.x / leafDivisor, size.y, size.z / leafDivisor);

    // The depth, box and base size above and the full array must be in place before the root is
    // set up, as its recursion reads them and takes addresses of array slots.
    this->nodeArray.SetSize(NodesAbove(depth));
    this->nodeArray[0].Initialize(this, 0, 0, 0);
    // Checks that the recursion from the root reached every slot.
    for (int i = 0; i < this->nodeArray.Size(); i++)
    {
        n_assert(this->nodeArray[i].Level() >= 0);
    }
}

int
nQuadTree::GetDepth() const
{
    return this->treeDepth;
}

const bbox3&
nQuadTree::GetBoundingBox() const
{
    return this->boundingBox;
}

int
nQuadTree::GetNumNodes() const
{
    return this->nodeArray.Size();
}

int
nQuadTree::GetNodeIndex(int level, int col, int row) const
{
    n_assert((col >= 0) && (col < (1 << level)));
    n_assert((row >= 0) && (row < (1 << level)));
    // Levels lie one after another, row by row: level 2, column 3, row 1 is 5 + 4 + 3 = 12.
    return NodesAbove(level) + (row << level) + col;
}

const nQuadTree::Node&
nQuadTree::GetNodeByIndex(int index) const
{
    return this->nodeArray[index];
}

void
nQuadTree::AddElement(Element* elm, const bbox3& box)
{
    n_assert(elm && (!elm->IsLinked()));
    Node* node = this->nodeArray[0].FindContainmentNode(box);
    if (nullptr == node)
    {
        // A box that the root does not fully contain is still accepted and is kept at the root.
        node = &this->nodeArray[0];
    }
    node->AddElement(elm);
}

void
nQuadTree::RemoveElement(Element* elm)
{
    n_assert(elm && elm->IsLinked());
    n_assert(0 != elm->node);
    // The element's own node pointer leads straight to its list, so no search by box is needed.
    elm->node->RemoveElement(elm);
}

void
nQuadTree::UpdateElement(Element* elm, const bbox3& box)
{
    n_assert(elm && elm->IsLinked());
    // The element is filed again from the root even when its node stays the same, which puts it at
    // the end of that node's list.
    this->RemoveElement(elm);
    this->AddElement(elm, box);
}

void
nQuadTree::Visit(const matrix44& viewProjection)
{
    // Starting as Clipped makes the root test its own box; Inside would skip the test for the
    // whole tree.
    this->nodeArray[0].Visit(viewProjection, bbox3::Clipped, false);
}

void
nQuadTree::RenderDebug(const matrix44& viewProjection)
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    gfxServer->BeginShapes();
    // The leaf boxes are drawn during this visit, so it has to run between BeginShapes and
    // EndShapes.
    this->nodeArray[0].Visit(viewProjection, bbox3::Clipped, true);
    gfxServer->EndShapes();
}

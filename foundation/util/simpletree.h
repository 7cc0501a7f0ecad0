#pragma once
//------------------------------------------------------------------------------
//  Util::SimpleTree
//
//  A tree of values. The root node lives in the tree; every other node is
//  created as the child of a node, which holds it by Ptr in insertion order.
//  Nodes count their own references and die with the last one; a node's
//  parent pointer is not a reference, and a child that outlives its parent's
//  hold on it (another Ptr keeps it) loses its parent.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/ptr.h"
#include "core/types.h"
#include "util/array.h"

namespace Util
{
template<class VALUETYPE> class SimpleTree
{
public:
    class Node
    {
    public:
        /// a root node: no parent, a default value
        Node();
        /// a child node of parent with a copy of a value
        Node(Node* parent, const VALUETYPE& val);
        /// destructor, releases the children
        ~Node();

        /// add a reference
        void AddRef();
        /// give up a reference, destroying the node with the last one
        void Release();
        /// number of references held
        int GetRefCount() const;

        /// true when the node has a parent
        bool HasParent() const;
        /// the parent node
        Node& Parent() const;
        /// the value
        VALUETYPE& Value();
        /// the value
        const VALUETYPE& Value() const;

        /// append a new child node holding a copy of a value
        void Append(const VALUETYPE& val);
        /// number of children
        SizeT Size() const;
        /// child at index
        Node& operator[](IndexT index) const;
        /// the first child
        Node& Front() const;
        /// the last child
        Node& Back() const;
        /// release every child
        void Clear();

    private:
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        /// clear the parent pointer of every child before the children are released
        void DetachChildren();

        int refCount;
        Node* parent;
        VALUETYPE value;
        Array<Ptr<Node>> children;
    };

    /// a tree of a root node only
    SimpleTree();

    /// the root node
    Node& Root();
    /// the root node
    const Node& Root() const;

private:
    SimpleTree(const SimpleTree&) = delete;
    SimpleTree& operator=(const SimpleTree&) = delete;

    Node root;
};

template<class VALUETYPE>
SimpleTree<VALUETYPE>::Node::Node() :
    refCount(0),
    parent(nullptr),
    value()
{
}

template<class VALUETYPE>
SimpleTree<VALUETYPE>::Node::Node(Node* p, const VALUETYPE& val) :
    refCount(0),
    parent(p),
    value(val)
{
    n_assert(0 != this->parent);
}

template<class VALUETYPE>
SimpleTree<VALUETYPE>::Node::~Node()
{
    n_assert(0 == this->refCount);
    this->DetachChildren();
}

template<class VALUETYPE>
void
SimpleTree<VALUETYPE>::Node::AddRef()
{
    this->refCount++;
}

template<class VALUETYPE>
void
SimpleTree<VALUETYPE>::Node::Release()
{
    n_assert(this->refCount > 0);
    if (--this->refCount == 0)
    {
        delete this;
    }
}

template<class VALUETYPE>
int
SimpleTree<VALUETYPE>::Node::GetRefCount() const
{
    return this->refCount;
}

template<class VALUETYPE>
bool
SimpleTree<VALUETYPE>::Node::HasParent() const
{
    return 0 != this->parent;
}

template<class VALUETYPE>
typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Node::Parent() const
{
    n_assert(0 != this->parent);
    return *this->parent;
}

template<class VALUETYPE>
VALUETYPE&
SimpleTree<VALUETYPE>::Node::Value()
{
    return this->value;
}

template<class VALUETYPE>
const VALUETYPE&
SimpleTree<VALUETYPE>::Node::Value() const
{
    return this->value;
}

template<class VALUETYPE>
void
SimpleTree<VALUETYPE>::Node::Append(const VALUETYPE& val)
{
    this->children.Append(Ptr<Node>(new Node(this, val)));
}

template<class VALUETYPE>
SizeT
SimpleTree<VALUETYPE>::Node::Size() const
{
    return this->children.Size();
}

template<class VALUETYPE>
typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Node::operator[](IndexT index) const
{
    return *this->children[index];
}

template<class VALUETYPE>
typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Node::Front() const
{
    return *this->children.Front();
}

template<class VALUETYPE>
typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Node::Back() const
{
    return *this->children.Back();
}

template<class VALUETYPE>
void
SimpleTree<VALUETYPE>::Node::Clear()
{
    this->DetachChildren();
    this->children.Clear();
}

template<class VALUETYPE>
void
SimpleTree<VALUETYPE>::Node::DetachChildren()
{
    for (const Ptr<Node>& child : this->children)
    {
        child.GetRaw()->parent = nullptr;
    }
}

template<class VALUETYPE>
SimpleTree<VALUETYPE>::SimpleTree()
{
}

template<class VALUETYPE>
typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Root()
{
    return this->root;
}

template<class VALUETYPE>
const typename SimpleTree<VALUETYPE>::Node&
SimpleTree<VALUETYPE>::Root() const
{
    return this->root;
}
} // namespace Util

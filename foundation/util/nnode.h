#pragma once
//------------------------------------------------------------------------------
//  nNode
//
//  Node of the intrusive doubly linked nList, embedded in the object it links
//  and carrying an untyped pointer to it. While linked, both neighbours are
//  set (the list's sentinels stand at the ends); an unlinked node has neither.
//  A node must be removed from its list before it is destroyed.
//------------------------------------------------------------------------------
#include "core/debug.h"

class nNode
{
public:
    /// unlinked node with an optional payload
    explicit nNode(void* ptr = nullptr);
    /// destructor; the node must be unlinked
    ~nNode();

    /// the next node, null at the end of the list
    nNode* GetSucc() const;
    /// the previous node, null at the start of the list
    nNode* GetPred() const;
    /// link this unlinked node in front of a linked one
    void InsertBefore(nNode* succ);
    /// link this unlinked node behind a linked one
    void InsertAfter(nNode* pred);
    /// unlink this node from its list
    void Remove();
    /// set the payload
    void SetPtr(void* p);
    /// the payload
    void* GetPtr() const;
    /// true while the node is in a list
    bool IsLinked() const;

private:
    friend class nList;

    nNode(const nNode&) = delete;
    nNode& operator=(const nNode&) = delete;

    nNode* succ;
    nNode* pred;
    void* ptr;
};

inline
nNode::nNode(void* p) :
    succ(nullptr),
    pred(nullptr),
    ptr(p)
{
}

inline
nNode::~nNode()
{
    n_assert(!this->succ);
}

inline nNode*
nNode::GetSucc() const
{
    n_assert(this->succ);
    return this->succ->succ ? this->succ : nullptr;
}

inline nNode*
nNode::GetPred() const
{
    n_assert(this->pred);
    return this->pred->pred ? this->pred : nullptr;
}

inline void
nNode::InsertBefore(nNode* succ)
{
    n_assert(succ->pred);
    n_assert(!this->succ);
    nNode* pred = succ->pred;
    this->pred = pred;
    this->succ = succ;
    pred->succ = this;
    succ->pred = this;
}

inline void
nNode::InsertAfter(nNode* pred)
{
    n_assert(pred->succ);
    n_assert(!this->succ);
    nNode* succ = pred->succ;
    this->pred = pred;
    this->succ = succ;
    pred->succ = this;
    succ->pred = this;
}

inline void
nNode::Remove()
{
    n_assert(this->succ);
    this->succ->pred = this->pred;
    this->pred->succ = this->succ;
    this->succ = nullptr;
    this->pred = nullptr;
}

inline void
nNode::SetPtr(void* p)
{
    this->ptr = p;
}

inline void*
nNode::GetPtr() const
{
    return this->ptr;
}

inline bool
nNode::IsLinked() const
{
    return this->succ != nullptr;
}

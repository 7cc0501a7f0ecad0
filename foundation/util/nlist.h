#pragma once
//------------------------------------------------------------------------------
//  nList
//
//  Intrusive doubly linked list of nNode. Two sentinel nodes bracket the
//  members, so every linked node has both neighbours and a walk stops at the
//  sentinel whose outer link is null. The list never frees its nodes and must
//  be empty when it is destroyed.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "util/nnode.h"

class nList
{
public:
    /// empty list
    nList();
    /// destructor; the list must be empty
    ~nList();

    /// true when the list holds no node
    bool IsEmpty() const;
    /// the first node, null when empty
    nNode* GetHead() const;
    /// the last node, null when empty
    nNode* GetTail() const;
    /// link a node at the front
    void AddHead(nNode* n);
    /// link a node at the back
    void AddTail(nNode* n);
    /// unlink and return the first node, null when empty
    nNode* RemHead();
    /// unlink and return the last node, null when empty
    nNode* RemTail();

private:
    nList(const nList&) = delete;
    nList& operator=(const nList&) = delete;

    nNode headSentinel;
    nNode tailSentinel;
};

inline
nList::nList()
{
    this->headSentinel.succ = &this->tailSentinel;
    this->tailSentinel.pred = &this->headSentinel;
}

inline
nList::~nList()
{
    n_assert_text(0 == this->headSentinel.succ->succ, "0 == this->head->succ");
    this->headSentinel.succ = nullptr;
    this->tailSentinel.pred = nullptr;
}

inline bool
nList::IsEmpty() const
{
    return this->headSentinel.succ == &this->tailSentinel;
}

inline nNode*
nList::GetHead() const
{
    return this->IsEmpty() ? nullptr : this->headSentinel.succ;
}

inline nNode*
nList::GetTail() const
{
    return this->IsEmpty() ? nullptr : this->tailSentinel.pred;
}

inline void
nList::AddHead(nNode* n)
{
    n->InsertAfter(&this->headSentinel);
}

inline void
nList::AddTail(nNode* n)
{
    n->InsertBefore(&this->tailSentinel);
}

inline nNode*
nList::RemHead()
{
    nNode* n = this->GetHead();
    if (n)
    {
        n->Remove();
    }
    return n;
}

inline nNode*
nList::RemTail()
{
    nNode* n = this->GetTail();
    if (n)
    {
        n->Remove();
    }
    return n;
}

#pragma once
//------------------------------------------------------------------------------
//  nHashNode
//
//  A list node whose name is also entered in a hash table bucket.
//------------------------------------------------------------------------------
#include "util/nhashtable.h"

class nHashNode : public nNode
{
public:
    /// unnamed node
    nHashNode();
    /// named node
    explicit nHashNode(const char* name);

    /// rename; a node entered in a table moves to its new bucket
    void SetName(const char* name);
    /// the name, null when empty
    const char* GetName() const;
    /// the next node, null at the end of the list
    nHashNode* GetSucc() const;
    /// the previous node, null at the start of the list
    nHashNode* GetPred() const;
    /// unlink from the list and from the bucket
    void Remove();

private:
    friend class nHashList;

    nStrNode str_node;
    nHashTable* h_table;
};

inline
nHashNode::nHashNode() :
    str_node(nullptr, this),
    h_table(nullptr)
{
}

inline
nHashNode::nHashNode(const char* name) :
    str_node(name, this),
    h_table(nullptr)
{
}

inline void
nHashNode::SetName(const char* name)
{
    n_assert(this->h_table);
    this->str_node.Remove();
    this->str_node.SetName(name);
    this->h_table->Add(&this->str_node);
}

inline const char*
nHashNode::GetName() const
{
    return this->str_node.GetName();
}

inline nHashNode*
nHashNode::GetSucc() const
{
    return static_cast<nHashNode*>(nNode::GetSucc());
}

inline nHashNode*
nHashNode::GetPred() const
{
    return static_cast<nHashNode*>(nNode::GetPred());
}

inline void
nHashNode::Remove()
{
    nNode::Remove();
    if (this->h_table)
    {
        this->str_node.Remove();
        this->h_table = nullptr;
    }
}

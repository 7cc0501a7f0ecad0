#pragma once
//------------------------------------------------------------------------------
//  nStrNode
//
//  A list node with a name.
//------------------------------------------------------------------------------
#include "util/nnode.h"
#include "util/nstring.h"

class nStrNode : public nNode
{
public:
    /// unnamed node
    nStrNode();
    /// named node
    explicit nStrNode(const char* name);
    /// named node with a payload
    nStrNode(const char* name, void* ptr);

    /// rename the node
    void SetName(const char* name);
    /// the name, null when the name is empty
    const char* GetName() const;
    /// the next node, null at the end of the list
    nStrNode* GetSucc() const;
    /// the previous node, null at the start of the list
    nStrNode* GetPred() const;

private:
    nString name;
};

inline
nStrNode::nStrNode()
{
}

inline
nStrNode::nStrNode(const char* str) :
    name(str)
{
}

inline
nStrNode::nStrNode(const char* str, void* ptr) :
    nNode(ptr),
    name(str)
{
}

inline void
nStrNode::SetName(const char* str)
{
    this->name = str;
}

inline const char*
nStrNode::GetName() const
{
    return this->name.IsEmpty() ? nullptr : this->name.Get();
}

inline nStrNode*
nStrNode::GetSucc() const
{
    return static_cast<nStrNode*>(nNode::GetSucc());
}

inline nStrNode*
nStrNode::GetPred() const
{
    return static_cast<nStrNode*>(nNode::GetPred());
}

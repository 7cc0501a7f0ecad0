// Minimal: the group stack only; opening, the frame, buckets, sorting and rendering come with the scene server.
#pragma once
//------------------------------------------------------------------------------
//  nSceneServer
//
//  Collects the scene graph's visible nodes each frame and renders them.
//  Transform nodes open groups on its hierarchy stack while they attach;
//  each group records its node, render context and world matrix.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/fixedarray.h"

class nRenderContext;
class nSceneNode;

class nSceneServer : public nRoot
{
public:
    /// deepest nesting of groups
    static const int MaxHierarchyDepth = 64;

    /// one attached node
    struct Group
    {
        /// the parent group, -1 for a group begun at depth 0
        int parentIndex = -1;
        /// how often the shape was drawn lit this frame
        int renderCount = 0;
        nRenderContext* renderContext = nullptr;
        nSceneNode* sceneNode = nullptr;
        /// the node's world matrix
        matrix44 modelTransform;
    };

    /// an empty group stack
    nSceneServer();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// open a group for a node and let it compute its world matrix
    virtual bool BeginGroup(nSceneNode* sceneNode, nRenderContext* renderContext);
    /// close the innermost group
    virtual void EndGroup();
    /// the group begun last
    Group& GetCurrentGroup() const;
    /// number of groups
    int GetNumGroups() const;
    /// the group at an index
    Group& GetGroupAt(int index) const;

private:
    int stackDepth;
    Util::FixedArray<int> groupStack;
    Util::Array<Group> groupArray;
};

inline nSceneServer::Group&
nSceneServer::GetCurrentGroup() const
{
    return this->groupArray.Back();
}

inline int
nSceneServer::GetNumGroups() const
{
    return this->groupArray.Size();
}

inline nSceneServer::Group&
nSceneServer::GetGroupAt(int index) const
{
    return this->groupArray[index];
}

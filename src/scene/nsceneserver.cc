//------------------------------------------------------------------------------
//  scene/nsceneserver.cc
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "kernel/nclassmodule.h"
#include "scene/nrendercontext.h"

// Keeps the hierarchy of groups while nodes attach: BeginGroup appends a Group record and pushes
// its index, EndGroup pops the index but leaves the record in groupArray. Every BeginGroup needs
// its EndGroup, even when it returned false.
nImplementEngineClass(nSceneServer, "nroot");

nSceneServer::nSceneServer() :
    stackDepth(0),
    groupStack(MaxHierarchyDepth),
    groupArray(0, 8)
{
    this->groupStack.Fill(0);
}

bool
nSceneServer::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

bool
nSceneServer::BeginGroup(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    n_assert(sceneNode);
    n_assert(renderContext);
    n_assert(this->stackDepth < MaxHierarchyDepth);
    Group group;
    // With A open at index 0, a nested B gets index 1 and parent 0; after B's EndGroup, a sibling
    // C gets index 2 and again parent 0.
    group.parentIndex = (this->stackDepth > 0) ? this->groupStack[this->stackDepth - 1] : -1;
    group.renderContext = renderContext;
    group.sceneNode = sceneNode;
    this->groupArray.Append(group);
    this->groupStack[this->stackDepth] = this->groupArray.Size() - 1;
    this->stackDepth++;
    // the parent's matrix is copied: the append above may move the records
    const matrix44 parentMatrix = (group.parentIndex >= 0) ? this->groupArray[group.parentIndex].modelTransform
                                                           : renderContext->GetTransform();
    return sceneNode->RenderTransform(this, renderContext, parentMatrix);
}

void
nSceneServer::EndGroup()
{
    n_assert(this->stackDepth > 0);
    this->stackDepth--;
}

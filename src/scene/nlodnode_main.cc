//------------------------------------------------------------------------------
//  scene/nlodnode_main.cc
//------------------------------------------------------------------------------
#include "scene/nlodnode.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/npersistserver.h"
#include "scene/nrendercontext.h"

// Picks one child of the LOD node by the viewer's distance and attaches only that one. Attach
// checks the active state and the distance limits, lets FillThresholds complete the list, then
// walks the children against it. The filled-in thresholds stay in the node, so a later SaveCmds
// writes them along with the authored ones.
nImplementEngineClassWithCmds(nLodNode, "ntransformnode");

nLodNode::nLodNode() :
    maxDistance(5000.0f),
    minDistance(-5000.0f),
    transformNodeClass(kernelServer->FindClass("ntransformnode"))
{
}

float
nLodNode::GetThreshold(int index) const
{
    if ((index < 0) || (index >= this->thresholds.Size()))
    {
        n_printf("WARNING: nLodNode::GetThreshold(): index %d out of range in object '%s'\n", index, this->GetName());
        return 0.0f;
    }
    return this->thresholds[index];
}

bool
nLodNode::IsTransformNode(nRoot* child) const
{
    // If the class lookup in the constructor gave null, no child counts as a transform node and
    // Attach stays with the first child.
    return this->transformNodeClass && child->IsA(this->transformNodeClass);
}

void
nLodNode::FillThresholds()
{
    int count = 0;
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        if (this->IsTransformNode(child))
        {
            count++;
        }
    }
    // Back() below needs at least one element, so an empty list gets its first value here, even
    // when the node has no children.
    if (this->thresholds.IsEmpty())
    {
        this->thresholds.Append(100.0f);
    }
    // Four transform children need three thresholds: an empty list becomes 100, 200, 400, and a
    // list holding only 50 becomes 50, 100, 200.
    while (this->thresholds.Size() < count - 1)
    {
        this->thresholds.Append(this->thresholds.Back() * 2.0f);
    }
}

bool
nLodNode::Attach(nSceneServer* sceneServer, nRenderContext* renderContext)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    if (!this->IsActive())
    {
        return false;
    }
    const vector3 viewer = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvView).GetPosition();
    const float dist = (viewer - renderContext->GetTransform().GetPosition()).Length();
    // Both limits are exclusive, and the negated form also rejects a NaN distance. A length is
    // never negative, so the default minimum of -5000 rejects nothing.
    if (!((this->minDistance < dist) && (dist < this->maxDistance)))
    {
        return false;
    }
    this->FillThresholds();
    nRoot* selected = this->GetHead();
    if (!selected)
    {
        return false;
    }
    // the index advances for every following child; past the last threshold no child is chosen
    int index = 0;
    for (nRoot* child = selected->GetSucc(); child && (index < this->thresholds.Size()); child = child->GetSucc(), index++)
    {
        // The last child whose threshold is reached wins. With thresholds 100 and 200, a distance
        // of 150 selects the second child, 200 the third, and 99 leaves the first.
        if (this->IsTransformNode(child) && (this->thresholds[index] <= dist))
        {
            selected = child;
        }
    }
    return static_cast<nSceneNode*>(selected)->Attach(sceneServer, renderContext);
}

bool
nLodNode::SaveCmds(nPersistServer* ps)
{
    if (!nSceneNode::SaveCmds(ps))
    {
        return false;
    }
    nCmd* cmd;
    // Written in list order, because 'ATHR' appends and the position decides which child a
    // threshold belongs to.
    for (float threshold : this->thresholds)
    {
        cmd = ps->GetCmd(this, 'ATHR');
        cmd->In()->SetFloat(threshold);
        ps->PutCmd(cmd);
    }
    cmd = ps->GetCmd(this, 'SMID');
    cmd->In()->SetFloat(this->minDistance);
    ps->PutCmd(cmd);
    cmd = ps->GetCmd(this, 'SMAD');
    cmd->In()->SetFloat(this->maxDistance);
    ps->PutCmd(cmd);
    return true;
}

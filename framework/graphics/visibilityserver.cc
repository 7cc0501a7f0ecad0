//------------------------------------------------------------------------------
//  graphics/visibilityserver.cc
//------------------------------------------------------------------------------
#include "graphics/visibilityserver.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"

namespace Graphics
{
// Keeps two separate sets, boxes and clusters, each filled between its Begin and End calls, and
// marks both anew on each UpdateVisibility. EndAttachBoxes links the boxes to their neighbours,
// and UpdateVisibility follows those links, so the box phase has to end first. Results are kept as
// flags on the boxes and clusters, as a bit set of cluster indices and as counters that
// RenderDebug prints. A filled set must be emptied by its Clear method or by Close before its next
// Begin call.
FrameworkImplementClass(Graphics::VisibilityServer, Foundation::RefCounted);
ImplementSingleton(Graphics::VisibilityServer);

/// the cluster indices fit a 64-bit set
static const int MaxNumClusters = 64;

VisibilityServer::VisibilityServer() :
    visBoxes(0, 8),
    visClusters(0, 8),
    isOpen(false),
    inBeginAttachBoxes(false),
    inBeginAttachClusters(false),
    numVisibleBoxes(0),
    numCameraBoxes(0),
    numAcceptedVisChecks(0),
    numRejectedVisChecks(0)
{
    ConstructSingleton;
}

VisibilityServer::~VisibilityServer()
{
    // An open server is closed first, so boxes and clusters are let go while the singleton still
    // exists.
    if (this->isOpen)
    {
        this->Close();
    }
    DestructSingleton;
}

void
VisibilityServer::Open()
{
    n_assert(!this->isOpen);
    n_assert(this->visBoxes.IsEmpty());
    this->isOpen = true;
}

void
VisibilityServer::Close()
{
    n_assert(this->isOpen);
    this->ClearBoxes();
    this->ClearClusters();
    this->isOpen = false;
}

bool
VisibilityServer::IsOpen() const
{
    return this->isOpen;
}

void
VisibilityServer::ClearBoxes()
{
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        this->visBoxes[i]->DetachFromServer();
    }
    this->visBoxes.Clear();
}

void
VisibilityServer::ClearClusters()
{
    for (int i = 0; i < this->visClusters.Size(); i++)
    {
        // Discard undoes Setup, so the cluster needs a new Setup before AttachCluster accepts it
        // again.
        this->visClusters[i]->Discard();
    }
    this->visClusters.Clear();
}

void
VisibilityServer::BeginAttachBoxes()
{
    n_assert(this->isOpen);
    n_assert(!this->inBeginAttachBoxes);
    n_assert(this->visBoxes.IsEmpty());
    this->inBeginAttachBoxes = true;
}

void
VisibilityServer::AttachBox(const Ptr<VisibilityBox>& box)
{
    n_assert(this->isOpen);
    n_assert(this->inBeginAttachBoxes);
    box->AttachToServer();
    this->visBoxes.Append(box);
}

void
VisibilityServer::EndAttachBoxes()
{
    n_assert(this->isOpen);
    n_assert(this->inBeginAttachBoxes);
    this->inBeginAttachBoxes = false;
    // Linking waits until the set is complete, because a box can border one attached after it.
    // Both orders of a pair are tested, so 3 boxes need 6 calls of IsNeighbour, and each box fills
    // its own list.
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        VisibilityBox* visBox = this->visBoxes[i];
        n_assert(visBox->GetNeighbours().Size() == 0);
        for (int j = 0; j < this->visBoxes.Size(); j++)
        {
            VisibilityBox* other = this->visBoxes[j];
            if ((other != visBox) && visBox->IsNeighbour(other))
            {
                visBox->AddNeighbour(other);
            }
        }
    }
}

void
VisibilityServer::BeginAttachClusters()
{
    n_assert(!this->inBeginAttachClusters);
    n_assert(this->isOpen);
    n_assert(this->visClusters.IsEmpty());
    this->inBeginAttachClusters = true;
}

void
VisibilityServer::AttachCluster(const Ptr<VisibilityCluster>& visCluster)
{
    n_assert(this->inBeginAttachClusters);
    n_assert(this->isOpen);
    n_assert(visCluster->IsValid());
    // The first cluster gets index 0 and the 64th gets 63, the last bit of the set. With 64
    // attached, another would need bit 64, so it ends in n_error.
    if (this->visClusters.Size() >= MaxNumClusters)
    {
        n_error("VisibilityServer: too many visibility clusters in level (max=64)!");
    }
    visCluster->SetIndex(this->visClusters.Size());
    this->visClusters.Append(visCluster);
}

void
VisibilityServer::EndAttachClusters()
{
    n_assert(this->inBeginAttachClusters);
    n_assert(this->isOpen);
    this->inBeginAttachClusters = false;
}

void
VisibilityServer::UpdateVisibility(const vector3& cameraPos, const Frustum& frustum)
{
    // Clusters are done before the boxes, so the early return below for a camera outside the boxes
    // still leaves their flags and bits up to date.
    this->visibleClusterBits.Clear();
    for (int i = 0; i < this->visClusters.Size(); i++)
    {
        VisibilityCluster* cluster = this->visClusters[i];
        const bool inside = cluster->Contains(cameraPos);
        cluster->SetVisible(inside);
        if (inside)
        {
            this->visibleClusterBits.SetBit(cluster->GetIndex());
        }
    }

    this->numVisibleBoxes = 0;
    this->numCameraBoxes = 0;
    // CountVisCheck adds to these two counters between updates; zeroing them here starts the count
    // for the new view.
    this->numAcceptedVisChecks = 0;
    this->numRejectedVisChecks = 0;
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        VisibilityBox* box = this->visBoxes[i];
        box->SetVisible(false);
        box->SetTested(false);
        box->SetCameraBox(box->Contains(cameraPos));
        if (box->IsCameraBox())
        {
            this->numCameraBoxes++;
        }
    }
    // Without a camera box the neighbour search has no starting point, so all boxes become visible
    // without a view volume test.
    if (0 == this->numCameraBoxes)
    {
        for (int i = 0; i < this->visBoxes.Size(); i++)
        {
            this->visBoxes[i]->SetVisible(true);
        }
        this->numVisibleBoxes = this->visBoxes.Size();
        return;
    }
    // Visibility spreads one step only. With the camera in A, neighbours B and C of which only B
    // is in the view volume, and D linked to B alone, A and B become visible and numVisibleBoxes
    // is 2.
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        VisibilityBox* box = this->visBoxes[i];
        if (!box->IsCameraBox())
        {
            continue;
        }
        box->SetVisible(true);
        box->SetTested(true);
        const Util::Array<Ptr<VisibilityBox>>& neighbours = box->GetNeighbours();
        for (int j = 0; j < neighbours.Size(); j++)
        {
            VisibilityBox* neighbour = neighbours[j];
            // The tested flag spares a neighbour shared by several camera boxes a second test. A
            // camera box reached here before its own turn may fail the test, but the outer loop
            // still makes it visible.
            if (!neighbour->IsTested())
            {
                neighbour->SetTested(true);
                if (neighbour->IsInViewVolume(frustum))
                {
                    neighbour->SetVisible(true);
                }
            }
        }
    }
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        if (this->visBoxes[i]->IsVisible())
        {
            this->numVisibleBoxes++;
        }
    }
}

int
VisibilityServer::GetVisibilityBoxes(const bbox3& box, Util::Array<Ptr<VisibilityBox>>& outBoxes) const
{
    // The array has to come in empty, so that its size at the end is the number of boxes found
    // here.
    n_assert(outBoxes.IsEmpty());
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        if (this->visBoxes[i]->Intersects(box))
        {
            outBoxes.Append(this->visBoxes[i]);
        }
    }
    return outBoxes.Size();
}

void
VisibilityServer::RenderDebug()
{
    nString text;
    text.Format("Visibility Box System:\nNum Boxes: %d\nNum Visible Boxes: %d\nNum Camera Boxes: %d\nNum Accepted Vis Checks: %d\nNum Rejected Vis Checks: %d",
                this->visBoxes.Size(), this->numVisibleBoxes, this->numCameraBoxes, this->numAcceptedVisChecks, this->numRejectedVisChecks);
    const uint flags = nFont2::Left | nFont2::VCenter | nFont2::NoClip | nFont2::ExpandTabs;
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->DrawText(text, vector4(1.0f, 1.0f, 0.0f, 1.0f), rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)), flags, false);
    gfx->BeginShapes();
    for (int i = 0; i < this->visClusters.Size(); i++)
    {
        this->visClusters[i]->RenderDebug();
    }
    for (int i = 0; i < this->visBoxes.Size(); i++)
    {
        this->visBoxes[i]->RenderDebug();
    }
    gfx->EndShapes();
}

const Util::Array<Ptr<VisibilityBox>>&
VisibilityServer::GetBoxes() const
{
    return this->visBoxes;
}

const Util::Array<Ptr<VisibilityCluster>>&
VisibilityServer::GetClusters() const
{
    return this->visClusters;
}
} // namespace Graphics

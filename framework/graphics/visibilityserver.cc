//------------------------------------------------------------------------------
//  graphics/visibilityserver.cc
//------------------------------------------------------------------------------
#include "graphics/visibilityserver.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::VisibilityServer, Foundation::RefCounted);
ImplementSingleton(Graphics::VisibilityServer);

/// the cluster indices fit a 64-bit set
static const int MaxNumClusters = 64;

VisibilityServer::VisibilityServer() :
    visBoxes(0, 8),
    visClusters(0, 8),
    isOpen(false),
    inBeginAttachBoxes(false),
    inBeginAttachClusters(false)
{
    ConstructSingleton;
}

VisibilityServer::~VisibilityServer()
{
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
    n_assert(this->visClusters.Size() < MaxNumClusters);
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
VisibilityServer::UpdateVisibility(const vector3& /*cameraPos*/, const Frustum& /*frustum*/)
{
}

void
VisibilityServer::RenderDebug()
{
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

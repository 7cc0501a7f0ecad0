#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityServer
//
//  Holds the level's visibility boxes and clusters and decides each frame
//  which clusters hold the camera and which boxes the camera sees: the boxes
//  that hold the camera and those of their neighbours in the view volume.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "graphics/frustum.h"
#include "graphics/visibilitybox.h"
#include "graphics/visibilitycluster.h"
#include "util/array.h"
#include "util/bitfield.h"

namespace Graphics
{
class VisibilityServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(VisibilityServer);
    DeclareSingleton(VisibilityServer);

public:
    /// constructor
    VisibilityServer();

    /// open the server
    void Open();
    /// drop boxes and clusters and close the server
    void Close();
    /// true while open
    bool IsOpen() const;
    /// detach and drop every box
    void ClearBoxes();
    /// discard and drop every cluster
    void ClearClusters();

    /// begin attaching the level's boxes
    void BeginAttachBoxes();
    /// attach a box
    void AttachBox(const Ptr<VisibilityBox>& box);
    /// end attaching boxes
    void EndAttachBoxes();
    /// begin attaching the level's clusters
    void BeginAttachClusters();
    /// attach a set-up cluster; its index is its position
    void AttachCluster(const Ptr<VisibilityCluster>& cluster);
    /// end attaching clusters
    void EndAttachClusters();

    /// find what is visible from a camera position and view volume
    void UpdateVisibility(const vector3& cameraPos, const Frustum& frustum);
    /// queue the statistics text and draw the clusters, then the boxes
    void RenderDebug();
    /// append every box whose hull reaches into a box; the number appended
    int GetVisibilityBoxes(const bbox3& box, Util::Array<Ptr<VisibilityBox>>& outBoxes) const;
    /// the clusters holding the camera this frame
    const Util::BitField<64>& GetVisibleClusterBits() const;
    /// count a visibility check as accepted or rejected
    void CountVisCheck(bool accepted);
    /// boxes seen this frame
    int GetNumVisibleBoxes() const;
    /// boxes holding the camera this frame
    int GetNumCameraBoxes() const;
    /// checks accepted this frame
    int GetNumAcceptedVisChecks() const;
    /// checks rejected this frame
    int GetNumRejectedVisChecks() const;

    /// the boxes in attach order
    const Util::Array<Ptr<VisibilityBox>>& GetBoxes() const;
    /// the clusters in attach order
    const Util::Array<Ptr<VisibilityCluster>>& GetClusters() const;

protected:
    /// destructor
    virtual ~VisibilityServer();

private:
    Util::Array<Ptr<VisibilityBox>> visBoxes;
    Util::Array<Ptr<VisibilityCluster>> visClusters;
    bool isOpen;
    bool inBeginAttachBoxes;
    bool inBeginAttachClusters;
    Util::BitField<64> visibleClusterBits;
    int numVisibleBoxes;
    int numCameraBoxes;
    int numAcceptedVisChecks;
    int numRejectedVisChecks;
};

//------------------------------------------------------------------------------
inline const Util::BitField<64>&
VisibilityServer::GetVisibleClusterBits() const
{
    return this->visibleClusterBits;
}

inline void
VisibilityServer::CountVisCheck(bool accepted)
{
    if (accepted)
    {
        this->numAcceptedVisChecks++;
    }
    else
    {
        this->numRejectedVisChecks++;
    }
}

inline int
VisibilityServer::GetNumVisibleBoxes() const
{
    return this->numVisibleBoxes;
}

inline int
VisibilityServer::GetNumCameraBoxes() const
{
    return this->numCameraBoxes;
}

inline int
VisibilityServer::GetNumAcceptedVisChecks() const
{
    return this->numAcceptedVisChecks;
}

inline int
VisibilityServer::GetNumRejectedVisChecks() const
{
    return this->numRejectedVisChecks;
}
} // namespace Graphics

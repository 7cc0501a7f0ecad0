// Minimal: opening and the attachment of boxes and clusters; no neighbour links, and the per-frame visibility and the debug drawing do nothing yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityServer
//
//  Holds the level's visibility boxes and clusters and decides each frame
//  which of them the camera sees.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "graphics/frustum.h"
#include "graphics/visibilitybox.h"
#include "graphics/visibilitycluster.h"
#include "util/array.h"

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
    /// draw the boxes and clusters
    void RenderDebug();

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
};
} // namespace Graphics

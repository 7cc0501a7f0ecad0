#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityCluster
//
//  A group of oriented boxes bound to graphics entities: the entities are
//  seen only while the camera is inside one of the boxes.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/entity.h"
#include "graphics/frustum.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "util/array.h"

namespace Graphics
{
class VisibilityCluster : public Foundation::RefCounted
{
    FrameworkDeclareClass(VisibilityCluster);

public:
    /// constructor
    VisibilityCluster();

    /// build the cluster from its boxes and entities and attach it to the visibility server
    void Setup(const Util::Array<matrix44>& boxTransforms, const Util::Array<Ptr<Entity>>& entities);
    /// true after Setup
    bool IsValid() const;
    /// undo Setup
    void Discard();
    /// true when the camera at a point is inside one of the boxes
    bool Contains(const vector3& p) const;
    /// frame result: the camera is inside the cluster
    void SetVisible(bool b);
    /// frame result: the camera is inside the cluster
    bool IsVisible() const;

    /// set the cluster index (by the visibility server)
    void SetIndex(int i);
    /// the cluster index
    int GetIndex() const;
    /// the box transforms
    const Util::Array<matrix44>& GetBoxTransforms() const;
    /// the entities
    const Util::Array<Ptr<Entity>>& GetEntities() const;
    /// the bounds of every box
    const bbox3& GetBoundingBox() const;
    /// draw the boxes, yellow when the camera is inside, else cyan
    void RenderDebug() const;

protected:
    /// destructor
    virtual ~VisibilityCluster();

private:
    bbox3 bbox;
    Util::Array<matrix44> boxTransforms;
    Util::Array<Frustum> boxHulls;
    Util::Array<Ptr<Entity>> entities;
    int index;
    bool isValid;
    bool isVisible;
};
} // namespace Graphics

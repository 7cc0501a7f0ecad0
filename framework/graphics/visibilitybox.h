// Minimal: the transform and the attachment to the server; no hull, neighbours or visibility tests yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityBox
//
//  A hand-placed visibility volume: the unit cube under a transform.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"

namespace Graphics
{
class VisibilityBox : public Foundation::RefCounted
{
    FrameworkDeclareClass(VisibilityBox);

public:
    /// constructor, identity transform
    VisibilityBox();

    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// called by the visibility server when the box is attached
    void AttachToServer();
    /// called by the visibility server when the box is dropped
    void DetachFromServer();
    /// true while attached to the server
    bool IsAttachedToServer() const;

protected:
    /// destructor
    virtual ~VisibilityBox();

private:
    matrix44 transform;
    bool isAttachedToServer;
};
} // namespace Graphics

#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeBillboardGraphicsEntity
//
//  The one entity of the tree billboards in an open level: its box is the
//  level's root cell, so the camera always sees it, and its render tells
//  the billboard renderer which directional light lights this frame's
//  billboards. It loads no resource of its own.
//------------------------------------------------------------------------------
#include "graphics/entity.h"

namespace Forest2
{
class TreeBillboardGraphicsEntity : public Graphics::Entity
{
    FrameworkDeclareClass(TreeBillboardGraphicsEntity);

public:
    /// constructor
    TreeBillboardGraphicsEntity();
    /// a shape entity
    Type GetType() const override;
    /// activate with the box of the level's root cell
    void OnActivate() override;
    /// hand the first linked directional light to the billboard renderer
    void Render() override;

protected:
    /// destructor
    virtual ~TreeBillboardGraphicsEntity();
    /// nothing to load: the box comes from the level
    void ValidateResource() override;
};
} // namespace Forest2

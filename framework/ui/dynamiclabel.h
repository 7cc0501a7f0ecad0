#pragma once
//------------------------------------------------------------------------------
//  UI::DynamicLabel
//
//  A label whose scene node comes from a GUI resource of its own, loaded
//  and drawn by a graphics entity on GUI time. Without its resource file,
//  or without a resource name, it stays node-less and does nothing.
//------------------------------------------------------------------------------
#include "ui/label.h"

namespace Graphics
{
class Entity;
}

namespace UI
{
class DynamicLabel : public Label
{
    FrameworkDeclareClass(DynamicLabel);

public:
    /// constructor
    DynamicLabel();

    /// load the resource and build the label from its first label node
    void OnCreate(Element* parent) override;
    /// release the entity, then destroy
    void OnDestroy() override;
    /// the label frame, when loaded
    void OnFrame() override;
    /// push the node state and hand the entity to the window's render list
    void OnRender() override;
    /// recompute the screen rectangle, when loaded
    void UpdateScreenRect(bool force) override;
    /// the entity transform times the label node's ancestors
    matrix44 GetTransform() override;
    /// set the entity transform so that GetTransform gives the matrix
    void SetTransform(const matrix44& m) override;

    /// set the GUI resource holding the label node ("gfxlib:<name>.hx2")
    void SetResourceName(const nString& n);
    /// the GUI resource name
    const nString& GetResourceName() const;
    /// the entity drawing the resource, null when nothing is loaded
    Graphics::Entity* GetGraphicsEntity() const;

protected:
    /// destructor
    virtual ~DynamicLabel();

private:
    /// the first "Label" node of a tree, depth first through transform nodes
    nTransformNode* FindLabelNode(nSceneNode* node) const;

    nString resourceName;
    Ptr<Graphics::Entity> graphicsEntity;
};

//------------------------------------------------------------------------------
inline void
DynamicLabel::SetResourceName(const nString& n)
{
    this->resourceName = n;
}

inline const nString&
DynamicLabel::GetResourceName() const
{
    return this->resourceName;
}
} // namespace UI

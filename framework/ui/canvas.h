#pragma once
//------------------------------------------------------------------------------
//  UI::Canvas
//
//  The root element of a window: holds the window's scene resource in a
//  graphics entity on GUI time, binds itself to the resource's canvas node,
//  fits the 4:3 layout to the display's aspect ratio and feeds the window's
//  fade into the scene's shaders.
//------------------------------------------------------------------------------
#include "ui/element.h"

namespace Graphics
{
class Entity;
}

namespace UI
{
class Canvas : public Element
{
    FrameworkDeclareClass(Canvas);

public:
    /// constructor
    Canvas();

    /// load the resource, bind the canvas node and build the element tree
    void OnCreate(Element* parent) override;
    /// release the graphics entity and destroy the tree
    void OnDestroy() override;
    /// pass the fade factor to the shaders, then the element frame
    void OnFrame() override;
    /// the element pass, then hand the graphics entity to the window
    void OnRender() override;
    /// copy the settings and the resource name
    void CopyTo(Element* target) override;

    /// set the GUI resource name
    void SetResourceName(const nString& n);
    /// the GUI resource name
    const nString& GetResourceName() const;
    /// set the aspect-fit alignments: 0 automatic, 1 left (top), 2 centred, 3 right (bottom)
    void SetAlignment(int horizontal, int vertical);
    /// the graphics entity, null while not created
    Graphics::Entity* GetGraphicsEntity() const;

    /// true when a GUI resource contains a canvas node
    static bool IsCanvasResource(const nString& resName);
    /// the first node of kind "Canvas", depth first, or null
    static nTransformNode* FindCanvasNode(nSceneNode* root);

protected:
    /// destructor
    virtual ~Canvas();

private:
    /// squeeze the 4:3 layout to the display's aspect ratio
    void FitToAspect();
    /// move along x after a horizontal squeeze
    void FitHorizontally(const rectangle& r0, const rectangle& r1);
    /// move along y after a vertical squeeze
    void FitVertically(const rectangle& r0, const rectangle& r1);

    nString resourceName;
    Ptr<Graphics::Entity> graphicsEntity;
    int horizontalAlignment;
    int verticalAlignment;
};

//------------------------------------------------------------------------------
inline const nString&
Canvas::GetResourceName() const
{
    return this->resourceName;
}
} // namespace UI

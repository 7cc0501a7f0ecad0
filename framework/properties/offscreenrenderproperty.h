#pragma once
//------------------------------------------------------------------------------
//  Properties::OffscreenRenderProperty
//
//  Makes its entity a camera that renders the current graphics level into a
//  named render target, at most once per update interval of system time.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"

namespace Graphics
{
class OffscreenLevelRenderer;
}

namespace Properties
{
class OffscreenRenderProperty : public Game::Property
{
    FrameworkDeclareClass(OffscreenRenderProperty);

public:
    /// constructor
    OffscreenRenderProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add the render target attributes after the inherited ones
    void SetupCategoryAttrs() override;
    /// register for Render
    void SetupCallbacks() override;
    /// open the renderer from the attributes
    void OnActivate() override;
    /// close and release the renderer
    void OnDeactivate() override;
    /// render from the entity's transform once the interval has passed
    void OnRender() override;

    /// the renderer, null while inactive
    Graphics::OffscreenLevelRenderer* GetRenderer() const;

protected:
    /// destructor
    virtual ~OffscreenRenderProperty();

private:
    Ptr<Graphics::OffscreenLevelRenderer> renderer;
    double updateInterval = 0.0;
    double lastUpdateTime = 0.0;
};
FrameworkRegisterClass(OffscreenRenderProperty);
} // namespace Properties

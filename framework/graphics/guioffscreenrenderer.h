#pragma once
//------------------------------------------------------------------------------
//  Graphics::GuiOffscreenRenderer
//
//  Renders a list of graphics entities with the GUI's 2D set-up into the
//  texture: the device camera's projection is the viewer of the scene. The
//  list is consumed by every render; the owner hands it over again before
//  the next one.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/entity.h"
#include "graphics/offscreenrendererbase.h"
#include "util/array.h"

namespace Graphics
{
class GuiOffscreenRenderer : public OffscreenRendererBase
{
    FrameworkDeclareClass(GuiOffscreenRenderer);

public:
    /// constructor
    GuiOffscreenRenderer();

    /// render the entities into the texture and empty the list
    void Render() override;
    /// give back what BeginRender changed
    void EndRender() override;

    /// replace the entities to draw in the next render
    void SetEntities(const Util::Array<Ptr<Entity>>& list);
    /// add an entity to draw in the next render
    void AddEntity(Entity* entity);
    /// the entities to draw in the next render
    const Util::Array<Ptr<Entity>>& GetEntities() const;

protected:
    /// destructor
    virtual ~GuiOffscreenRenderer();

private:
    Util::Array<Ptr<Entity>> entities;
};

//------------------------------------------------------------------------------
inline void
GuiOffscreenRenderer::SetEntities(const Util::Array<Ptr<Entity>>& list)
{
    this->entities = list;
}

inline const Util::Array<Ptr<Entity>>&
GuiOffscreenRenderer::GetEntities() const
{
    return this->entities;
}
} // namespace Graphics

//------------------------------------------------------------------------------
//  forest2/treebillboardgraphicsentity.cc
//------------------------------------------------------------------------------
#include "forest2/treebillboardgraphicsentity.h"
#include "forest2/treebillboardrenderer.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "graphics/server.h"

namespace Forest2
{
FrameworkImplementClass(Forest2::TreeBillboardGraphicsEntity, Graphics::Entity);

TreeBillboardGraphicsEntity::TreeBillboardGraphicsEntity()
{
}

TreeBillboardGraphicsEntity::~TreeBillboardGraphicsEntity()
{
}

Graphics::Entity::Type
TreeBillboardGraphicsEntity::GetType() const
{
    return Shape;
}

void
TreeBillboardGraphicsEntity::OnActivate()
{
    n_assert_text(!this->IsActive(), "!this->active");
    Graphics::Entity::OnActivate();
    this->localBox = Graphics::Server::Instance()->GetLevel()->GetRootCell()->GetBox();
    this->globalBoxDirty = true;
}

void
TreeBillboardGraphicsEntity::ValidateResource()
{
}

void
TreeBillboardGraphicsEntity::Render()
{
    if (!this->GetVisible())
    {
        return;
    }
    nRenderContext* lightLink = 0;
    const int numLights = this->GetNumLinks(LightLink);
    for (int i = 0; (i < numLights) && (0 == lightLink); i++)
    {
        Graphics::Entity* linked = this->GetLinkAt(LightLink, i);
        if ((linked->GetRtti() == &Graphics::LightEntity::RTTI) &&
            (nLight::Directional == static_cast<Graphics::LightEntity*>(linked)->GetLight().GetType()))
        {
            lightLink = &linked->GetRenderContext();
        }
    }
    TreeBillboardRenderer::Instance()->SetLightLink(lightLink);
}
} // namespace Forest2

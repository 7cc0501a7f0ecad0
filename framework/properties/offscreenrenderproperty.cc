//------------------------------------------------------------------------------
//  properties/offscreenrenderproperty.cc
//------------------------------------------------------------------------------
#include "properties/offscreenrenderproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/systemtimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/offscreenlevelrenderer.h"
#include "managers/categorymanager.h"

namespace Properties
{
// Renders the graphics level from the entity's position into an offscreen target at a limited
// rate. OnActivate configures and opens a renderer from the entity's render target attributes,
// OnRender copies the entity's transform to the renderer's camera and draws when the interval is
// over, and OnDeactivate closes the renderer. The attributes are read on activation alone, so
// later changes to them have no effect until the property is activated again.
FrameworkImplementClass(Properties::OffscreenRenderProperty, Game::Property);

namespace
{
/// the attributes of the render target
struct TargetAttrs
{
    Attr::StringAttrId section{nString("RenderTargetSection")};
    Attr::StringAttrId name{nString("RenderTargetName")};
    Attr::IntAttrId width{nString("RenderTargetWidth")};
    Attr::IntAttrId height{nString("RenderTargetHeight")};
    Attr::FloatAttrId updateTime{nString("RenderTargetUpdateTime")};
};

const TargetAttrs&
Attrs()
{
    // Built on the first call and shared by all instances of the property.
    static const TargetAttrs attrs;
    return attrs;
}
} // namespace

OffscreenRenderProperty::OffscreenRenderProperty()
{
}

OffscreenRenderProperty::~OffscreenRenderProperty()
{
}

int
OffscreenRenderProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
OffscreenRenderProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    const TargetAttrs& a = Attrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(a.section);
    categoryManager->AddCategoryAttr(a.name);
    categoryManager->AddCategoryAttr(a.width);
    categoryManager->AddCategoryAttr(a.height);
    categoryManager->AddCategoryAttr(a.updateTime);
}

void
OffscreenRenderProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::Render);
}

void
OffscreenRenderProperty::OnActivate()
{
    Game::Property::OnActivate();
    const TargetAttrs& a = Attrs();
    Game::Entity* entity = this->GetEntity();
    this->renderer = Graphics::OffscreenLevelRenderer::Create();
    const nString& name = entity->GetString(a.name);
    // The name is optional: when it is empty, SetName is not called. The section name is passed on
    // in either case.
    if (name.IsValid())
    {
        this->renderer->SetName(name);
    }
    this->renderer->SetSectionName(entity->GetString(a.section));
    this->renderer->SetWidth(entity->GetInt(a.width));
    this->renderer->SetHeight(entity->GetInt(a.height));
    // Name, section and size are set before Open, so the renderer has its whole configuration when
    // it opens.
    this->renderer->Open();
    this->updateInterval = entity->GetFloat(a.updateTime);
    // the first render pass in which the system time advances renders
    this->lastUpdateTime = Game::SystemTimeSource::Instance()->GetTime() - this->updateInterval;
}

void
OffscreenRenderProperty::OnDeactivate()
{
    // There is no null check, so this relies on OnActivate having run before.
    this->renderer->Close();
    this->renderer = nullptr;
    Game::Property::OnDeactivate();
}

void
OffscreenRenderProperty::OnRender()
{
    const double now = Game::SystemTimeSource::Instance()->GetTime();
    // The comparison is strict. With an interval of 0.5 and activation at 10.0, lastUpdateTime
    // starts at 9.5; a pass at 10.0 is skipped and one at 10.02 renders. An interval of 0 renders
    // in every pass in which the time has advanced.
    if (now - this->lastUpdateTime > this->updateInterval)
    {
        // Restarts the interval from the current time, so a late pass is not made up for by extra
        // renders.
        this->lastUpdateTime = now;
        // The camera follows the entity only in passes that render; movement in between is not
        // copied.
        this->renderer->GetCameraEntity()->SetTransform(this->GetEntity()->GetTransform());
        this->renderer->Render();
    }
}

Graphics::OffscreenLevelRenderer*
OffscreenRenderProperty::GetRenderer() const
{
    return this->renderer.GetRaw();
}
} // namespace Properties

//------------------------------------------------------------------------------
//  properties/cameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

#include "attr/typedattrid.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "managers/focusmanager.h"
#include "posteffects/posteffectsserver.h"

namespace Properties
{
// Ties the camera focus to an entity through two separate records: its CameraFocus attribute and
// the focus manager's current entity. OnStart and OnDeactivate go by the attribute to claim or
// give up the focus, while OnRender asks the manager, so only the current focus entity touches the
// camera, listener and points of interest.
FrameworkImplementClass(Properties::CameraProperty, Game::Property);

namespace
{
/// the attribute CameraFocus
const Attr::BoolAttrId&
CameraFocusAttr()
{
    static const Attr::BoolAttrId id(nString("CameraFocus"));
    return id;
}
} // namespace

CameraProperty::CameraProperty()
{
    this->shakeMixer.SetMaxDisplacement(vector3(0.5f, 0.5f, 0.25f));
    this->shakeMixer.SetMaxTumble(vector3(5.0f, 5.0f, 5.0f));
}

CameraProperty::~CameraProperty()
{
}

int
CameraProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
CameraProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(CameraFocusAttr());
}

void
CameraProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::Render);
}

void
CameraProperty::OnDeactivate()
{
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetCameraFocusEntity(nullptr);
    }
    Game::Property::OnDeactivate();
}

void
CameraProperty::OnStart()
{
    Game::Property::OnStart();
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetCameraFocusEntity(this->GetEntity());
    }
}

bool
CameraProperty::IsCameraFocusEntity() const
{
    return Managers::FocusManager::Instance()->GetCameraFocusEntity() == this->GetEntity();
}

void
CameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera != 0);
    // The mixer starts from the camera's current transform, so it must be set before Update, and
    // the shaken result read after it.
    this->shakeMixer.SetTransform(camera->GetTransform());
    this->shakeMixer.Update();
    const matrix44& shaken = this->shakeMixer.GetShakeTransform();
    camera->SetTransform(shaken);

    Audio::Listener* listener = Audio::AudioServer::Instance()->GetListener();
    n_assert(listener);
    const vector3 entityPos = this->GetEntity()->GetTransform().GetPosition();
    // A copy, since shaken refers to the mixer's own matrix. Row 3 holds the translation: with the
    // camera at (0, 10, 20) and the entity at (0, 0, 5), the listener sits at (0, 0, 5) but keeps
    // the camera's shaken orientation.
    matrix44 listenerTransform = shaken;
    listenerTransform.m[3][0] = entityPos.x;
    listenerTransform.m[3][1] = entityPos.y;
    listenerTransform.m[3][2] = entityPos.z;
    listener->SetTransform(listenerTransform);

    // Uses the entity's position, which the shake does not affect.
    Graphics::Server::Instance()->SetShadowPointOfInterest(entityPos);
    PostEffects::PostEffectsServer::Instance()->SetPointOfInterest(entityPos);
}

void
CameraProperty::OnObtainFocus()
{
    // Entities without the attribute are skipped, so gaining focus does not write to a missing
    // one.
    if (this->GetEntity()->HasAttr(CameraFocusAttr()))
    {
        this->GetEntity()->SetBool(CameraFocusAttr(), true);
    }
}

void
CameraProperty::OnLoseFocus()
{
    if (this->GetEntity()->HasAttr(CameraFocusAttr()))
    {
        this->GetEntity()->SetBool(CameraFocusAttr(), false);
    }
}

bool
CameraProperty::HasFocus() const
{
    // The attribute is tested first, so a missing one counts as no focus and is not read.
    return this->GetEntity()->HasAttr(CameraFocusAttr()) && this->GetEntity()->GetBool(CameraFocusAttr());
}

void
CameraProperty::SetShakeVector(const vector3& v)
{
    // Replaces the displacement limits set in the constructor; the tumble limits stay as they are.
    this->shakeMixer.SetMaxDisplacement(v);
}

const vector3&
CameraProperty::GetShakeVector() const
{
    return this->shakeMixer.GetMaxDisplacement();
}
} // namespace Properties

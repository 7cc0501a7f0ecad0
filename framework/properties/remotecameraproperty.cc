//------------------------------------------------------------------------------
//  properties/remotecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/remotecameraproperty.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"

namespace Properties
{
// Hands the entity's transform to the graphics camera during rendering, with no smoothing or input
// between them, so the view is exactly as current as the entity.
FrameworkImplementClass(Properties::RemoteCameraProperty, Properties::CameraProperty);

RemoteCameraProperty::RemoteCameraProperty()
{
}

RemoteCameraProperty::~RemoteCameraProperty()
{
}

void
RemoteCameraProperty::OnRender()
{
    if (this->IsCameraFocusEntity())
    {
        Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
        n_assert_text(camera, "camera != 0");
        camera->SetTransform(this->GetEntity()->GetTransform());
    }
    // Runs after the camera has been placed, and also for entities without the camera focus.
    CameraProperty::OnRender();
}
} // namespace Properties

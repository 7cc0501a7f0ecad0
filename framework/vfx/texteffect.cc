//------------------------------------------------------------------------------
//  vfx/texteffect.cc
//------------------------------------------------------------------------------
#include "vfx/texteffect.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "mathlib/rectangle.h"
#include "resource/nresourceserver.h"

namespace VFX
{
// Projects the effect's place onto the screen in every playing frame and draws the text there.
// Play must run first, since it resolves the font name into the reference that DrawTextAt hands to
// the graphics server; a name set later counts from the next Play. OnFrame finds the relative
// screen point and DrawTextAt centres the text on it.
FrameworkImplementClass(VFX::TextEffect, VFX::Effect);

TextEffect::TextEffect() :
    text("No Text!"),
    fontName("GuiDefault"),
    color(1.0f, 1.0f, 1.0f, 1.0f)
{
}

void
TextEffect::Play()
{
    Effect::Play();
    this->refFont = static_cast<nFont2*>(nResourceServer::Instance()->FindResource(this->fontName, nResource::Font));
    n_assert(this->refFont.isvalid());
}

void
TextEffect::OnFrame()
{
    Effect::OnFrame();
    if (!this->IsPlaying())
    {
        return;
    }
    Graphics::CameraEntity* cameraEntity = Graphics::Server::Instance()->GetLevel()->GetCamera();
    n_assert(cameraEntity);
    vector3 position = this->GetTransform().GetPosition();
    vector3 viewPos = cameraEntity->GetView().TransformCoord(position);
    // View space looks along negative z, so a point at z -5 is ahead. The others are dropped
    // before the projection, which could mirror them onto the screen.
    if (viewPos.z >= 0.0f)
    {
        // not in front of the camera
        return;
    }
    vector3 screenPos = cameraEntity->GetViewProjection().TransformCoord(position);
    // Maps -1..1 to 0..1 and flips y to grow downwards: (0.5, 0.5) becomes (0.75, 0.25).
    this->DrawTextAt(screenPos.x * 0.5f + 0.5f, -screenPos.y * 0.5f + 0.5f);
}

void
TextEffect::DrawTextAt(float x, float y)
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    gfxServer->SetFont(this->refFont.get());
    vector2 extent = gfxServer->GetTextExtent(this->text);
    float halfWidth = extent.x * 0.5f;
    float halfHeight = extent.y * 0.5f;
    rectangle rect(vector2(x - halfWidth, y - halfHeight), vector2(x + halfWidth, y + halfHeight));
    const uint flags = 10;
    gfxServer->DrawText(this->text, this->color, vector4(0.0f, 0.0f, 0.0f, 0.5f), rect, flags, false);
}
} // namespace VFX

//------------------------------------------------------------------------------
//  audio/audioentity.cc
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "audio3/naudioserver3.h"
#include "audio3/nsound3.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "mathlib/rectangle.h"
#include "resource/nresourceserver.h"

namespace Audio
{
// Drives one engine sound through its life: created and loaded on activation, started and stopped
// on request, unloaded and released on deactivation. The entity's own fields keep settings that
// outlast the sound, and UpdateSound hands them over before starting it. Methods that work on the
// sound either skip the engine call or assert when the pointer is null. OnActivate and
// OnDeactivate must alternate, which their asserts check.
FrameworkImplementClass(Audio::AudioEntity, Foundation::RefCounted);

AudioEntity::AudioEntity() :
    active(false),
    ambient(false),
    streaming(false),
    volume(1.0f),
    defaultVolume(1.0f),
    sound(nullptr),
    playing(false),
    useCue(true)
{
}

// A virtual call inside a destructor reaches this class's own OnDeactivate, not an override in a
// derived class, whose part is already destroyed by then.
AudioEntity::~AudioEntity()
{
    if (this->active)
    {
        this->OnDeactivate();
    }
}

void
AudioEntity::OnActivate()
{
    n_assert(!this->active);
    n_assert(0 == this->sound);
    n_assert(!this->resourceName.IsEmpty());
    this->sound = AudioServer::Instance()->CreateSound(this->resourceName, this->useCue);
    // A sound that is already valid is not loaded again. For the others the ambient flag goes in
    // first, so that it is set when Load runs.
    if (nResource::Valid != this->sound->GetState())
    {
        this->sound->SetAmbient(this->ambient);
        bool success = this->sound->Load();
        n_assert(success);
    }
    // The volume the sound has now becomes both the default and the current one, so a value passed
    // to SetVolume before activation is replaced here.
    this->defaultVolume = this->sound->GetVolume();
    this->volume = this->defaultVolume;
    this->active = true;
}

void
AudioEntity::OnDeactivate()
{
    n_assert(this->active);
    if (this->sound)
    {
        if (this->sound->IsPlaying())
        {
            this->sound->Stop();
        }
        this->sound->Unload();
        this->sound->Remove();
        // Release gives up the entity's reference, so the pointer is cleared right after; the
        // other methods read null as having no sound.
        this->sound->Release();
        this->sound = nullptr;
    }
    this->active = false;
}

void
AudioEntity::UpdateSound()
{
    if (this->sound)
    {
        this->sound->SetVolume(this->volume);
        this->sound->SetAmbient(this->ambient);
        this->sound->SetStreaming(this->streaming);
        if (!this->ambient)
        {
            this->sound->SetTransform(this->PositionOnly());
        }
        // Variables stored while there was no sound exist only in the dictionary; this loop brings
        // them to the sound before it starts.
        for (IndexT i = 0; i < this->audioVariables.Size(); i++)
        {
            this->sound->SetAudioVariable(this->audioVariables.KeyAtIndex(i), this->audioVariables.ValueAtIndex(i));
        }
        nAudioServer3::Instance()->StartSound(this->sound);
    }
    // The flag records the request, not the engine's state: it turns true even without a sound and
    // stays true when a cue ends by itself, until Stop.
    this->playing = true;
}

void
AudioEntity::Stop()
{
    if (this->sound)
    {
        nAudioServer3::Instance()->StopSound(this->sound);
    }
    this->playing = false;
}

void
AudioEntity::UpdatePosition()
{
    if (this->sound && !this->ambient)
    {
        this->sound->SetTransform(this->PositionOnly());
    }
}

matrix44
AudioEntity::PositionOnly() const
{
    matrix44 m;
    m.SetPosition(this->transform.GetPosition());
    return m;
}

// Without a sound the value is dropped, not stored, so a category has to be set after activation.
// Valid values run from 0 to NumCategorys - 1.
void
AudioEntity::SetCategory(int c)
{
    if (this->sound)
    {
        n_assert(c >= 0 && c < nAudioServer3::NumCategorys);
        this->sound->SetCategory(c);
    }
}

int
AudioEntity::GetCategory() const
{
    n_assert(this->sound != 0);
    return this->sound->GetCategory();
}

void
AudioEntity::Pause()
{
    n_assert(this->sound != 0);
    this->sound->Pause();
}

void
AudioEntity::SetAudioVariable(const nString& name, float value)
{
    // A known name is overwritten in place, so the dictionary holds one value per name, the
    // latest.
    IndexT index = this->audioVariables.FindIndex(name);
    if (InvalidIndex == index)
    {
        this->audioVariables.Add(name, value);
    }
    else
    {
        this->audioVariables.ValueAtIndex(index) = value;
    }
    if (this->sound)
    {
        this->sound->SetAudioVariable(name, value);
    }
}

void
AudioEntity::SetTransform(const matrix44& m)
{
    this->transform = m;
    if (this->sound)
    {
        this->sound->SetTransform(m);
    }
}

void
AudioEntity::SetVolume(float v)
{
    this->volume = v;
    if (this->sound)
    {
        this->sound->SetVolume(v * this->defaultVolume);
    }
}

//------------------------------------------------------------------------------
//  Debug display
//------------------------------------------------------------------------------
bool
AudioEntity::IsSoundPlaying() const
{
    return this->sound && this->sound->IsPlaying();
}

void
AudioEntity::RenderDebug()
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    nFont2* font = static_cast<nFont2*>(nResourceServer::Instance()->FindResource("FontVeryTiny", nResource::Font));
    if (font)
    {
        gfxServer->SetFont(font);
    }
    // Green means the sound is playing now; red covers a stopped or ended sound as well as a
    // missing one.
    const vector4 color = this->IsSoundPlaying() ? vector4(0.2f, 0.5f, 0.2f, 0.5f) : vector4(0.8f, 0.0f, 0.0f, 0.5f);
    gfxServer->DrawShape(nGfxServer2::Sphere, this->transform, color);
    // without the font there is nothing to draw the texts with
    if (font)
    {
        this->RenderDebugTexts();
    }
}

void
AudioEntity::RenderDebugTexts()
{
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    const vector3 position = this->transform.GetPosition();
    const vector3 screen = gfxServer->GetTransform(nGfxServer2::ViewProjection).TransformCoord(position);
    // Maps projected coordinates from -1..1 to screen coordinates 0..1 and turns y over, since
    // screen y grows downwards: a projected (0.5, 0.5) becomes x = 0.75 and y = 0.25.
    const float x = (screen.x + 1.0f) * 0.5f;
    const float y = 1.0f - (screen.y + 1.0f) * 0.5f;
    const vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    const uint flags = nFont2::Left | nFont2::VCenter;

    const vector2 extent = gfxServer->GetTextExtent(this->resourceName);
    // The rectangle reaches one text extent to each side of the point. With x = 0.5 and a width of
    // 0.1 it spans 0.4 to 0.6, and the left-aligned name starts at 0.4.
    rectangle rect(vector2(x - extent.x, y - extent.y), vector2(x + extent.x, y + extent.y));
    gfxServer->DrawText(this->resourceName, white, rect, flags, false);

    // The distance stays 0 when there is no graphics server, level or camera.
    float distance = 0.0f;
    Graphics::Level* level = Graphics::Server::HasInstance() ? Graphics::Server::Instance()->GetLevel() : nullptr;
    if (level && level->GetCamera())
    {
        distance = (level->GetCamera()->GetTransform().GetPosition() - position).Length();
    }
    nString text;
    text.Format("d = %f", distance);
    rect.v0.y += 0.02f;
    rect.v1.y += 0.02f;
    gfxServer->DrawText(text, white, rect, flags, false);
}
} // namespace Audio

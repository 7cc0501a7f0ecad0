//------------------------------------------------------------------------------
//  vfx/vfxserver.cc
//------------------------------------------------------------------------------
#include "vfx/vfxserver.h"
#include "foundation/calllog.h"
#include "game/entity.h"

namespace VFX
{
FrameworkImplementClass(VFX::VfxServer, Foundation::RefCounted);
ImplementSingleton(VFX::VfxServer);

VfxServer::VfxServer() :
    isOpen(false),
    time(0.0),
    nextEffectId(1)
{
    ConstructSingleton;
}

VfxServer::~VfxServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

void
VfxServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("VFX::VfxServer::Open");
    this->isOpen = true;
}

void
VfxServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("VFX::VfxServer::Close");
    this->effectBankName.Clear();
    this->activeEffects.clear();
    this->isOpen = false;
}

bool
VfxServer::IsOpen() const
{
    return this->isOpen;
}

void
VfxServer::LoadEffectBank(const nString& fileName)
{
    n_assert(this->effectBankName.IsEmpty());
    Foundation::CallLog::Record("VFX::VfxServer::LoadEffectBank", fileName);
    this->effectBankName = fileName;
}

const nString&
VfxServer::GetEffectBankName() const
{
    return this->effectBankName;
}

void
VfxServer::OnFrame()
{
    Foundation::CallLog::Record("VFX::VfxServer::OnFrame");
}

void
VfxServer::StartEffect(const nString& name, const matrix44& transform)
{
    nString arg;
    arg.Format("%s %g %g %g", name.Get(), transform.m[3][0], transform.m[3][1], transform.m[3][2]);
    Foundation::CallLog::Record("VFX::VfxServer::StartEffect", arg);
}

void
VfxServer::StartSoundEffect(const nString& soundName, Game::Entity* entity)
{
    n_assert(0 != entity);
    Foundation::CallLog::Record("VFX::VfxServer::StartSoundEffect", soundName);
}

int
VfxServer::StartTextEffect(Game::Entity* entity, const nString& text, const nString& fontName, const vector4& color)
{
    n_assert(0 != entity);
    nString arg;
    arg.Format("%s %s %g %g %g %g", text.Get(), fontName.Get(), color.x, color.y, color.z, color.w);
    Foundation::CallLog::Record("VFX::VfxServer::StartTextEffect", arg);
    int id = this->nextEffectId++;
    this->activeEffects.insert(id);
    return id;
}

bool
VfxServer::HasEffect(int id) const
{
    return this->activeEffects.count(id) > 0;
}

void
VfxServer::RemoveEffect(int id)
{
    n_assert(this->HasEffect(id));
    Foundation::CallLog::Record("VFX::VfxServer::RemoveEffect");
    this->activeEffects.erase(id);
}

void
VfxServer::SetTime(double t)
{
    this->time = t;
}

double
VfxServer::GetTime() const
{
    return this->time;
}
} // namespace VFX

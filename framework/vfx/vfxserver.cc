//------------------------------------------------------------------------------
//  vfx/vfxserver.cc
//------------------------------------------------------------------------------
#include "vfx/vfxserver.h"
#include "foundation/calllog.h"

namespace VFX
{
FrameworkImplementClass(VFX::VfxServer, Foundation::RefCounted);
ImplementSingleton(VFX::VfxServer);

VfxServer::VfxServer() :
    isOpen(false),
    time(0.0)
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

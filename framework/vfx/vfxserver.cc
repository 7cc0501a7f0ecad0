//------------------------------------------------------------------------------
//  vfx/vfxserver.cc
//------------------------------------------------------------------------------
#include "vfx/vfxserver.h"
#include "foundation/calllog.h"
#include "vfx/bank.h"
#include "vfx/graphicseffect.h"

namespace VFX
{
// Runs the life of the effects from attachment to release. AttachEffect starts an effect and
// stores a counted reference, EndScene updates the list and then sweeps out what has finished, and
// Close stops whatever is left. The inUpdate flag guards the list while EndScene walks it: a
// removal then only stops the effect, and the sweep erases it. New effects come from the bank's
// templates or, for shakes, straight from parameters, and do nothing here until attached.
FrameworkImplementClass(VFX::VfxServer, Foundation::RefCounted);
ImplementSingleton(VFX::VfxServer);

VfxServer::VfxServer() :
    isOpen(false),
    inUpdate(false),
    time(0.0),
    activeEffects(256, 256),
    watchNumEffects("vfxNumEffects", nArg::Int)
{
    ConstructSingleton;
}

VfxServer::~VfxServer()
{
    if (this->isOpen)
    {
        this->Close();
    }
    // Comes after Close, so the instance is still registered while the effects stop.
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
    for (IndexT i = 0; i < this->activeEffects.Size(); i++)
    {
        if (!this->activeEffects[i]->IsFinished())
        {
            // Stopped explicitly, because clearing the list only drops this server's references
            // and others may still hold the effect.
            this->activeEffects[i]->Stop();
        }
    }
    this->activeEffects.Clear();
    this->UnloadEffectBank();
    this->isOpen = false;
}

void
VfxServer::AttachEffect(Effect* effect)
{
    n_assert(0 != effect);
    effect->Start();
    this->activeEffects.Append(effect);
}

void
VfxServer::RemoveEffect(Effect* effect)
{
    n_assert(0 != effect);
    // Erasing now would shift the entries under the loop in EndScene and make it skip one.
    if (this->inUpdate)
    {
        effect->Stop();
        return;
    }
    for (IndexT i = 0; i < this->activeEffects.Size(); i++)
    {
        if (this->activeEffects[i].GetRaw() == effect)
        {
            if (!effect->IsFinished())
            {
                effect->Stop();
            }
            // The index is not used after the erase, as the method returns. An effect that is not
            // in the list is left untouched.
            this->activeEffects.EraseIndex(i);
            return;
        }
    }
}

Effect*
VfxServer::FindEffect(const nString& name)
{
    return this->effectBank.isvalid() ? this->effectBank->FindEffect(name) : nullptr;
}

Ptr<Effect>
VfxServer::CreateEffect(const nString& name, const matrix44& transform)
{
    if (!this->effectBank.isvalid())
    {
        return Ptr<Effect>();
    }
    return this->effectBank->CreateEffect(name, transform);
}

Ptr<ShakeEffect>
VfxServer::CreateShakeEffect(const matrix44& transform, float range, float duration, float intensity)
{
    Ptr<ShakeEffect> shake = ShakeEffect::Create();
    shake->SetTransform(transform);
    shake->SetRange(range);
    shake->SetDuration(duration);
    shake->SetIntensity(intensity);
    return shake;
}

void
VfxServer::BeginScene()
{
    Foundation::CallLog::Record("VFX::VfxServer::BeginScene");
}

void
VfxServer::EndScene()
{
    Foundation::CallLog::Record("VFX::VfxServer::EndScene");
    this->inUpdate = true;
    // effects attached by an OnFrame are appended and visited in the same pass
    for (IndexT i = 0; i < this->activeEffects.Size(); i++)
    {
        // Points to the effect, not to its slot: an append during OnFrame may move the array's
        // storage, but the effect stays alive through its counted reference.
        Effect* effect = this->activeEffects[i].GetRaw();
        if (!effect->IsFinished())
        {
            effect->OnFrame();
        }
    }
    // Runs after the whole pass, so effects that finished or were removed during it leave in the
    // same frame.
    this->SweepFinishedEffects();
    this->watchNumEffects.SetI(this->activeEffects.Size());
    this->inUpdate = false;
}

void
VfxServer::SweepFinishedEffects()
{
    // Slots below kept hold the survivors found so far. For A, finished B, C: A stays, C moves
    // from slot 2 to slot 1, and the last slot is erased.
    IndexT kept = 0;
    const SizeT num = this->activeEffects.Size();
    for (IndexT i = 0; i < num; i++)
    {
        if (!this->activeEffects[i]->IsFinished())
        {
            // Skips moving an entry onto itself while nothing has been dropped yet.
            if (kept != i)
            {
                this->activeEffects[kept] = std::move(this->activeEffects[i]);
            }
            kept++;
        }
    }
    // Trims from the end, so no survivor has to shift.
    while (this->activeEffects.Size() > kept)
    {
        this->activeEffects.EraseIndex(this->activeEffects.Size() - 1);
    }
}

void
VfxServer::LoadEffectBank(const nString& fileName)
{
    // A loaded bank must be unloaded before another is loaded.
    n_assert(!this->effectBank.isvalid());
    Foundation::CallLog::Record("VFX::VfxServer::LoadEffectBank", fileName);
    this->effectBank = Bank::Create();
    this->effectBank->SetFilename(fileName);
    this->effectBank->Open();
}

void
VfxServer::UnloadEffectBank()
{
    if (this->effectBank.isvalid())
    {
        this->effectBank->Close();
        this->effectBank = nullptr;
    }
}

Bank*
VfxServer::GetEffectBank() const
{
    return this->effectBank.GetRaw();
}

float
VfxServer::ComputeShakeIntensity(const vector3& position) const
{
    float sum = 0.0f;
    for (IndexT i = 0; i < this->activeEffects.Size(); i++)
    {
        Effect* effect = this->activeEffects[i].GetRaw();
        // The type test is what makes the static_cast below valid.
        if (effect->IsPlaying() && effect->GetRtti()->IsDerivedFrom(ShakeEffect::RTTI))
        {
            ShakeEffect* shake = static_cast<ShakeEffect*>(effect);
            float dist = vector3(position - shake->GetTransform().GetPosition()).Length();
            float range = shake->GetRange();
            // As a distance is not negative, this also rules out a range of zero before the
            // division.
            if (range > dist)
            {
                // Linear falloff: range 10, distance 4 and current intensity 0.5 add 0.6 * 0.5 =
                // 0.3. Overlapping shakes add up without an upper limit.
                sum += (1.0f - Math::Saturate(dist / range)) * shake->GetCurrentIntensity();
            }
        }
    }
    return sum;
}
} // namespace VFX

#pragma once
//------------------------------------------------------------------------------
//  VFX::VfxServer
//
//  The visual-effects server: owns the effect bank and every running effect.
//  Attached effects are started at once, updated in every EndScene until
//  they finish and then dropped. Created once; opened for each state that
//  runs a world. The system time source sets its time every frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "kernel/nwatched.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/nstring.h"
#include "vfx/shakeeffect.h"

namespace VFX
{
class Bank;

class VfxServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(VfxServer);
    DeclareSingleton(VfxServer);

public:
    /// constructor, closed
    VfxServer();

    /// open the server
    virtual void Open();
    /// stop and drop the running effects, unload the effect bank, close the server
    virtual void Close();
    /// start an effect and keep it until it has finished
    virtual void AttachEffect(Effect* effect);
    /// stop an effect and drop it (only stop it during EndScene)
    virtual void RemoveEffect(Effect* effect);
    /// the bank's template of a name, or null (also without a bank)
    virtual Effect* FindEffect(const nString& name);
    /// a new, unattached effect made from the bank's template of a name, or null (also without a bank)
    virtual Ptr<Effect> CreateEffect(const nString& name, const matrix44& transform);
    /// a new, unattached camera shake
    virtual Ptr<ShakeEffect> CreateShakeEffect(const matrix44& transform, float range, float duration, float intensity);
    /// begin of the frame
    virtual void BeginScene();
    /// update the running effects and drop the finished ones
    virtual void EndScene();

    /// true while open
    bool IsOpen() const;
    /// load the effect bank from a spreadsheet
    void LoadEffectBank(const nString& fileName);
    /// close and release the effect bank, when one is loaded
    void UnloadEffectBank();
    /// the effect bank, null when none is loaded
    Bank* GetEffectBank() const;
    /// the running effects, in the order they were attached
    const Util::Array<Ptr<Effect>>& GetActiveEffects() const;
    /// the shake intensity that the playing shakes give a world position
    float ComputeShakeIntensity(const vector3& position) const;

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~VfxServer();

private:
    /// drop the finished effects, keeping the others in order
    void SweepFinishedEffects();

    bool isOpen;
    bool inUpdate;
    double time;
    Ptr<Bank> effectBank;
    Util::Array<Ptr<Effect>> activeEffects;
    nWatched watchNumEffects;
};

//------------------------------------------------------------------------------
inline bool
VfxServer::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<Ptr<Effect>>&
VfxServer::GetActiveEffects() const
{
    return this->activeEffects;
}

inline void
VfxServer::SetTime(double t)
{
    this->time = t;
}

inline double
VfxServer::GetTime() const
{
    return this->time;
}
} // namespace VFX

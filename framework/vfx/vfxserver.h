// Minimal: open, close, time, the effect bank's file name, the journaled frame and journaled effect starts by name (effect, sound, text) kept as ids; no effect objects, bank templates or playing yet.
#pragma once
//------------------------------------------------------------------------------
//  VFX::VfxServer
//
//  The visual-effects server: the effect bank and the running effects.
//  Created once; opened for each state that runs a world.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/nstring.h"

#include <set>

namespace Game
{
class Entity;
}

namespace VFX
{
class VfxServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(VfxServer);
    DeclareSingleton(VfxServer);

public:
    /// constructor, closed
    VfxServer();

    /// open the server
    virtual void Open();
    /// drop the running effects and the effect bank, close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// load the effect bank from a spreadsheet
    virtual void LoadEffectBank(const nString& fileName);
    /// the loaded effect bank's file name, empty when none
    const nString& GetEffectBankName() const;
    /// update the running effects
    virtual void OnFrame();

    /// start the effect of a name at a transform
    void StartEffect(const nString& name, const matrix44& transform);
    /// start a sound effect playing a named sound at an entity
    void StartSoundEffect(const nString& soundName, Game::Entity* entity);
    /// start a text effect over an entity; returns its id
    int StartTextEffect(Game::Entity* entity, const nString& text, const nString& fontName, const vector4& color);
    /// true while the effect of an id is active
    bool HasEffect(int id) const;
    /// stop and remove the effect of an id
    void RemoveEffect(int id);

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~VfxServer();

private:
    bool isOpen;
    nString effectBankName;
    double time;
    std::set<int> activeEffects;
    int nextEffectId;
};
} // namespace VFX

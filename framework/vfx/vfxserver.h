// Minimal: open, close, time, the effect bank's file name and the journaled frame; no effects play yet.
#pragma once
//------------------------------------------------------------------------------
//  VFX::VfxServer
//
//  The visual-effects server: the effect bank and the running effects.
//  Created once; opened for each state that runs a world.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/nstring.h"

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
};
} // namespace VFX

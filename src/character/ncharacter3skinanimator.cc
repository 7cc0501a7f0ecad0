//------------------------------------------------------------------------------
//  character/ncharacter3skinanimator.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3skinanimator.h"
#include "kernel/nclassmodule.h"

// Registers the class under the name "nskinanimator"; saving is left wholly to nSkinAnimator,
// whose result SaveCmds passes on unchanged.
nImplementEngineClass(nCharacter3SkinAnimator, "nskinanimator");

bool
nCharacter3SkinAnimator::SaveCmds(nPersistServer* ps)
{
    return nSkinAnimator::SaveCmds(ps);
}

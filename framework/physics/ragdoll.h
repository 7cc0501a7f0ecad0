#pragma once
//------------------------------------------------------------------------------
//  Physics::Ragdoll
//
//  A composite whose rigid bodies stand for the joints of an animated
//  character. Each body names a character joint; once bound, the bodies'
//  simulated transforms are written into the character's skeleton in place
//  of its animation. Its bodies let the library put them to sleep on their
//  own.
//------------------------------------------------------------------------------
#include "physics/composite.h"

class nCharacter2;

namespace Physics
{
class Ragdoll : public Composite
{
    FrameworkDeclareClass(Ragdoll);

public:
    /// constructor: no character
    Ragdoll();

    /// attach as a composite, then give every body automatic disabling
    void Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace) override;
    /// detach as a composite, then let the character animate again
    void Detach() override;

    /// keep a character, releasing the previous one
    void SetCharacter(nCharacter2* character);
    /// the bound character, null when none
    nCharacter2* GetCharacter() const;
    /// link every body to the character joint it names
    void Bind();
    /// pose the character's joints from the bodies, switching its animation off
    void WriteJoints();
    /// read the character's joints into the bodies (nothing to do)
    void ReadJoints();

protected:
    /// destructor: releases the character
    virtual ~Ragdoll();

private:
    nCharacter2* halCharacter;
};

//------------------------------------------------------------------------------
inline nCharacter2*
Ragdoll::GetCharacter() const
{
    return this->halCharacter;
}
} // namespace Physics

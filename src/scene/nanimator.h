#pragma once
//------------------------------------------------------------------------------
//  nAnimator
//
//  Base of the scene nodes that animate other nodes once per frame from the
//  time held in a render context variable (the channel). A node runs the
//  animators of the type it asks for; the loop type tells the key animators
//  what to do past the ends of their keys.
//------------------------------------------------------------------------------
#include "scene/nscenenode.h"
#include "variable/nvariable.h"

class nAnimator : public nSceneNode
{
public:
    /// what an animator animates
    enum Type
    {
        InvalidType = 0,
        Transform = 1,
        Shader = 2,
    };
    /// behaviour past the ends of the keys
    enum LoopType
    {
        Loop = 0,
        Clamp = 1,
    };

    /// channel "time", loop type Loop; needs the variable server
    nAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// the type of the animator, InvalidType here
    virtual Type GetAnimatorType() const;
    /// animate a node for a render context; nothing here
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext);

    /// set the channel variable by name
    void SetChannel(const char* name);
    /// the channel variable's name, null when none
    const char* GetChannel() const;
    /// set the loop type
    void SetLoopType(LoopType t);
    /// the loop type
    LoopType GetLoopType() const;

    /// "loop" gives Loop, every other text Clamp
    static LoopType StringToLoopType(const char* str);
    /// Loop gives "loop", every other value "clamp"
    static const char* LoopTypeToString(LoopType t);

protected:
    /// read the channel time of a render context; false when it has no such variable
    bool GetChannelTime(nSceneNode* sceneNode, nRenderContext* renderContext, float& time) const;
    /// the channel time of a render context; without the variable a warning and time 0
    float GetChannelTimeOrZero(nSceneNode* sceneNode, nRenderContext* renderContext) const;

    LoopType loopType;
    nVariable::Handle channelVarHandle;
};

inline void
nAnimator::SetLoopType(LoopType t)
{
    this->loopType = t;
}

inline nAnimator::LoopType
nAnimator::GetLoopType() const
{
    return this->loopType;
}

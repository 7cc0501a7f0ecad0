#pragma once
//------------------------------------------------------------------------------
//  nInputState
//
//  A named input state: a button that is set in a frame in which one of
//  its mappings fired and a slider in 0..1, both rebuilt every frame, and
//  the number of mappings bound to it.
//------------------------------------------------------------------------------
#include "util/nhashnode.h"

class nInputState : public nHashNode
{
public:
    /// a state of a name, unbound, button clear and slider 0
    explicit nInputState(const char* name);

    /// a mapping binds the state
    void AddRef();
    /// a mapping lets go; returns the remaining count
    int Release();
    /// the number of mappings bound
    int GetRefCount() const;

    /// clear the button and the slider
    void Reset();
    /// set the button and add 1 to the slider
    void Fire();
    /// add to the slider, clamped to 0..1
    void AddSlider(float value);

    bool GetButton() const;
    float GetSlider() const;

private:
    int refCount;
    bool button;
    float slider;
};

//------------------------------------------------------------------------------
inline bool
nInputState::GetButton() const
{
    return this->button;
}

//------------------------------------------------------------------------------
inline float
nInputState::GetSlider() const
{
    return this->slider;
}

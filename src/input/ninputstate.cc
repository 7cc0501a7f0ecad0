//------------------------------------------------------------------------------
//  input/ninputstate.cc
//------------------------------------------------------------------------------
#include "input/ninputstate.h"

nInputState::nInputState(const char* name) :
    nHashNode(name),
    refCount(0),
    button(false),
    slider(0.0f)
{
}

void
nInputState::AddRef()
{
    this->refCount++;
}

int
nInputState::Release()
{
    n_assert(this->refCount > 0);
    return --this->refCount;
}

int
nInputState::GetRefCount() const
{
    return this->refCount;
}

void
nInputState::Reset()
{
    this->button = false;
    this->slider = 0.0f;
}

void
nInputState::Fire()
{
    this->button = true;
    this->AddSlider(1.0f);
}

void
nInputState::AddSlider(float value)
{
    this->slider += value;
    if (this->slider < 0.0f)
    {
        this->slider = 0.0f;
    }
    else if (this->slider > 1.0f)
    {
        this->slider = 1.0f;
    }
}

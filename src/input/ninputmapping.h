#pragma once
//------------------------------------------------------------------------------
//  nInputMapping
//
//  Maps the events that match a filter to an input state or a script
//  command. Its button bits say whether the filter's button is held, went
//  down or went up this frame; it fires when they meet its modifier mask.
//  Axis and mouse-move events feed its slider, which keeps its value until
//  the next such event or a focus change.
//------------------------------------------------------------------------------
#include "util/nhashnode.h"
#include "util/nstring.h"

class nInputEvent;
class nInputServer;
class nInputState;

class nInputMapping : public nHashNode
{
public:
    /// button bits and modifier mask bits
    enum
    {
        Pressed = (1 << 0),
        Down = (1 << 1),
        Up = (1 << 2),
    };

    /// a mapping of a name that owns its filter
    nInputMapping(nInputServer* server, const char* name, nInputEvent* filter, int modMask);
    /// releases the filter and lets go of the state
    ~nInputMapping();

    /// bind a state, dropping the command; another state first sees an up when pressed
    void SetState(nInputState* state);
    /// bind a command, dropping the state
    void SetCommand(const char* cmd);
    /// the bound state, null when none
    nInputState* GetState() const;
    /// the bound command, empty when none
    const nString& GetCommand() const;
    /// the event filter
    const nInputEvent* GetFilter() const;

    /// start a frame: only the pressed bit kept, the state cleared
    void BeginUpdate();
    /// note a matching event
    void Feed(const nInputEvent* event);
    /// turn this frame's notes into button bits
    void EndUpdate();
    /// true when the button bits meet the modifier mask
    bool Fires() const;
    /// note an up for the next update
    void NoteUp();
    /// note an up when pressed, for the next update
    void NoteUpWhenPressed();
    /// forget the notes and the button bits
    void Clear();

    /// the last axis value seen
    float GetSlider() const;
    /// set the slider
    void SetSlider(float value);
    /// mark as not named since the last BeginMap
    void SetStale(bool stale);
    /// true when not named since the last BeginMap
    bool IsStale() const;

private:
    /// pending bits
    enum
    {
        Stale = (1 << 0),
        UpSeen = (1 << 1),
        DownSeen = (1 << 2),
    };

    /// drop the state and the command
    void Unbind();

    nInputServer* server;
    nInputEvent* filter;
    nInputState* state;
    nString command;
    float slider;
    bool state_valid;
    int buttonBits;
    int modMask;
    int pending;
};

//------------------------------------------------------------------------------
inline nInputState*
nInputMapping::GetState() const
{
    return this->state;
}

//------------------------------------------------------------------------------
inline const nString&
nInputMapping::GetCommand() const
{
    return this->command;
}

//------------------------------------------------------------------------------
inline const nInputEvent*
nInputMapping::GetFilter() const
{
    return this->filter;
}

//------------------------------------------------------------------------------
inline float
nInputMapping::GetSlider() const
{
    return this->slider;
}

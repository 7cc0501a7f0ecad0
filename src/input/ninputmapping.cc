//------------------------------------------------------------------------------
//  input/ninputmapping.cc
//------------------------------------------------------------------------------
#include "input/ninputmapping.h"
#include "input/ninputevent.h"
#include "input/ninputserver.h"
#include "input/ninputstate.h"

nInputMapping::nInputMapping(nInputServer* s, const char* name, nInputEvent* f, int mask) :
    nHashNode(name),
    server(s),
    filter(f),
    state(nullptr),
    slider(0.0f),
    state_valid(false),
    buttonBits(0),
    modMask(mask),
    pending(0)
{
    n_assert(s && f);
}

nInputMapping::~nInputMapping()
{
    this->Unbind();
    this->server->ReleaseEvent(this->filter);
    this->filter = nullptr;
}

void
nInputMapping::Unbind()
{
    this->command.Clear();
    if (this->state)
    {
        this->server->ReleaseState(this->state);
        this->state = nullptr;
    }
}

void
nInputMapping::SetState(nInputState* s)
{
    n_assert(s);
    this->command.Clear();
    if (s == this->state)
    {
        return;
    }
    this->NoteUpWhenPressed();
    this->Unbind();
    s->AddRef();
    this->state = s;
}

void
nInputMapping::SetCommand(const char* cmd)
{
    n_assert(cmd);
    this->Unbind();
    this->command = cmd;
}

void
nInputMapping::BeginUpdate()
{
    this->state_valid = false;
    if (this->state)
    {
        this->state->Reset();
    }
    this->buttonBits &= Pressed;
}

void
nInputMapping::Feed(const nInputEvent* event)
{
    switch (event->type)
    {
        case nInputEvent::KeyDown:
        case nInputEvent::ButtonDown:
            this->pending |= DownSeen;
            break;
        case nInputEvent::KeyUp:
        case nInputEvent::ButtonUp:
            this->pending |= UpSeen;
            break;
        case nInputEvent::AxisMove:
        case nInputEvent::MouseMove:
            this->slider = event->axisValue;
            break;
        default:
            break;
    }
}

void
nInputMapping::EndUpdate()
{
    if ((this->pending & DownSeen) && !(this->buttonBits & Pressed))
    {
        this->buttonBits |= (Pressed | Down);
    }
    if (this->pending & UpSeen)
    {
        this->buttonBits = (this->buttonBits & ~Pressed) | Up;
    }
    this->pending &= ~(DownSeen | UpSeen);
    this->state_valid = true;
}

bool
nInputMapping::Fires() const
{
    n_assert(this->state_valid);
    return 0 != (this->buttonBits & this->modMask);
}

void
nInputMapping::NoteUp()
{
    this->pending |= UpSeen;
}

void
nInputMapping::NoteUpWhenPressed()
{
    if (this->buttonBits & Pressed)
    {
        this->NoteUp();
    }
}

void
nInputMapping::Clear()
{
    this->pending &= Stale;
    this->buttonBits = 0;
}

void
nInputMapping::SetSlider(float value)
{
    this->slider = value;
}

void
nInputMapping::SetStale(bool stale)
{
    this->pending = stale ? (this->pending | Stale) : (this->pending & ~Stale);
}

bool
nInputMapping::IsStale() const
{
    return 0 != (this->pending & Stale);
}

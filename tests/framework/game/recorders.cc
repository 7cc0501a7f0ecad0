//------------------------------------------------------------------------------
//  tests/framework/game/recorders.cc
//------------------------------------------------------------------------------
#include "recorders.h"
#include "message/msg.h"

namespace GameTest
{
FrameworkImplementClass(GameTest::Recorder, Game::Property);
FrameworkImplementClass(GameTest::SubRecorder, GameTest::Recorder);

std::string Recorder::Journal;

void
Recorder::Note(const char* call)
{
    // The space goes before each entry but the first, so expected strings such as "A.Load A.Start"
    // have none at the end.
    if (!Journal.empty())
    {
        Journal += ' ';
    }
    Journal += this->tag;
    Journal += '.';
    Journal += call;
}

void
Recorder::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Msg::Id);
    Property::SetupAcceptedMessages();
}

void
Recorder::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::Msg::Id))
    {
        this->Note("Msg");
    }
    Property::HandleMessage(msg);
}

int
Recorder::GetActiveEntityPools() const
{
    return this->pools;
}

void
Recorder::SetupCallbacks()
{
    this->Note("Setup");
    // Runs again on each conversion that keeps the property active, so the hooks are registered
    // anew. A type listed twice is passed on twice; the entity keeps it once.
    for (Game::Entity::CallbackType type : this->hooks)
    {
        this->GetEntity()->RegisterPropertyCallback(this, type);
    }
}

void
Recorder::OnActivate()
{
    // The base call comes first, which puts the Setup entry before Activate.
    Property::OnActivate();
    this->Note("Activate");
}

void
Recorder::OnDeactivate()
{
    Property::OnDeactivate();
    this->Note("Deactivate");
}

void
Recorder::OnLoad()
{
    this->Note("Load");
}

void
Recorder::OnStart()
{
    this->Note("Start");
}

void
Recorder::OnSave()
{
    this->Note("Save");
}

void
Recorder::OnBeginFrame()
{
    this->Note("BeginFrame");
    // An empty std::function throws when called, so recorders without an action must skip it. The
    // entry is already written, so whatever the action causes follows it, as in "A.BeginFrame
    // A.Setup B.Deactivate".
    if (this->beginFrameAction)
    {
        this->beginFrameAction();
    }
}

void
Recorder::OnHeartbeat()
{
    this->Note("Heartbeat");
}

void
Recorder::OnConvertToLive()
{
    this->Note("ToLive");
}

void
Recorder::OnConvertToSleeping()
{
    this->Note("ToSleeping");
}
} // namespace GameTest

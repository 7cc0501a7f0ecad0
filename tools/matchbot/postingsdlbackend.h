#pragma once
//------------------------------------------------------------------------------
//  MatchBot::PostingSdlBackend
//
//  SDL windows whose message queue also takes messages posted by the bot's
//  script: the posted ones come first, then SDL's own, so that a script
//  step and the X server's input reach the game the same way.
//------------------------------------------------------------------------------
#include "window/sdlbackend.h"

#include <deque>

namespace MatchBot
{
class PostingSdlBackend : public Window::SdlBackend
{
public:
    /// queue a message before SDL's
    void Post(const Window::Message& msg);

protected:
    bool TakeMessage(Window::Message* msg) override;

private:
    std::deque<Window::Message> posted;
};
} // namespace MatchBot

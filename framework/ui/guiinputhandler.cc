//------------------------------------------------------------------------------
//  ui/guiinputhandler.cc
//------------------------------------------------------------------------------
#include "ui/guiinputhandler.h"
#include "ui/server.h"

namespace UI
{
FrameworkImplementClass(UI::GuiInputHandler, Foundation::RefCounted);

GuiInputHandler::GuiInputHandler() :
    capture(false)
{
}

GuiInputHandler::~GuiInputHandler()
{
}

void
GuiInputHandler::ObtainCapture()
{
    this->capture = true;
}

void
GuiInputHandler::ReleaseCapture()
{
    this->capture = false;
}

bool
GuiInputHandler::OnEvent(const Input2::InputEvent& event)
{
    return Server::Instance()->HandleInput(event);
}
} // namespace UI

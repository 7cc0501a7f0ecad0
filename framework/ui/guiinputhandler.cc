//------------------------------------------------------------------------------
//  ui/guiinputhandler.cc
//------------------------------------------------------------------------------
#include "ui/guiinputhandler.h"
#include "input2/inputserver.h"
#include "ui/server.h"

namespace UI
{
// Capture is split in two: ObtainCapture and ReleaseCapture only pass this handler to the input
// server, while OnObtainCapture and OnReleaseCapture wrap the base class's handling with a typed
// event. Events themselves go straight to the GUI server, whose answer is returned unchanged.
FrameworkImplementClass(UI::GuiInputHandler, Input2::InputHandler);

GuiInputHandler::GuiInputHandler()
{
}

GuiInputHandler::~GuiInputHandler()
{
    n_assert(!this->IsAttached());
}

void
GuiInputHandler::ObtainCapture()
{
    Input2::InputServer::Instance()->ObtainMouseCapture(this);
}

void
GuiInputHandler::ReleaseCapture()
{
    Input2::InputServer::Instance()->ReleaseMouseCapture(this);
}

void
GuiInputHandler::OnObtainCapture()
{
    Input2::InputHandler::OnObtainCapture();
    PutTypedEvent(Input2::InputEvent::MouseCaptureGained);
}

void
GuiInputHandler::OnReleaseCapture()
{
    // The reverse order of OnObtainCapture: both events are put between the two base class calls.
    PutTypedEvent(Input2::InputEvent::MouseCaptureLost);
    Input2::InputHandler::OnReleaseCapture();
}

bool
GuiInputHandler::OnEvent(const Input2::InputEvent& event)
{
    return Server::Instance()->HandleInput(event);
}
} // namespace UI

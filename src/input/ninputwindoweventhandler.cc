//------------------------------------------------------------------------------
//  input/ninputwindoweventhandler.cc
//------------------------------------------------------------------------------
#include "input/ninputwindoweventhandler.h"
#include "core/debug.h"
#include "gfx2/nwin32windowhandler.h"
#include "input/ninputserver.h"
#include "kernel/nkernelserver.h"
#include "window/backend.h"

nInputWindowEventHandler::nInputWindowEventHandler(nWin32WindowHandler* handler) :
    windowHandler(handler)
{
    n_assert(handler);
}

void
nInputWindowEventHandler::SetCapture(bool capture)
{
    nWin32WindowHandler::GetBackend()->SetMouseCapture(this->windowHandler->GetHwnd(), capture);
}

void
nInputWindowEventHandler::Post(nInputServer* input, const nWindowEvent& event, int type, int device, int value, bool withPosition)
{
    nInputEvent* e = input->NewEvent();
    n_assert(e);
    e->type = (nInputEvent::Type)type;
    e->deviceId = device;
    e->value = value;
    if (withPosition)
    {
        e->absX = (int)event.absX;
        e->absY = (int)event.absY;
        e->relX = event.relX;
        e->relY = event.relY;
    }
    input->LinkEvent(e);
}

void
nInputWindowEventHandler::OnEvent(const nWindowEvent& event)
{
    nInputServer* input = static_cast<nInputServer*>(nKernelServer::Instance()->Lookup("/sys/servers/input"));
    if (!input)
    {
        return;
    }
    switch (event.type)
    {
        case nWindowEvent::SetFocus:
            input->ObtainFocus();
            this->SetCapture(false);
            break;
        case nWindowEvent::KillFocus:
            input->LoseFocus();
            this->SetCapture(false);
            break;
        case nWindowEvent::WindowMinimized:
        case nWindowEvent::WindowRestored:
            this->SetCapture(false);
            break;
        case nWindowEvent::KeyDown:
            this->Post(input, event, nInputEvent::KeyDown, nInputEvent::KeyboardDevice, event.key, false);
            break;
        case nWindowEvent::KeyUp:
            this->Post(input, event, nInputEvent::KeyUp, nInputEvent::KeyboardDevice, event.key, false);
            break;
        case nWindowEvent::Char:
            this->Post(input, event, nInputEvent::Char, nInputEvent::KeyboardDevice, event.character, false);
            break;
        case nWindowEvent::MouseMove:
            this->Post(input, event, nInputEvent::MouseMove, nInputEvent::MouseDevice, 0, true);
            break;
        case nWindowEvent::ButtonDown:
            this->SetCapture(true);
            this->Post(input, event, nInputEvent::ButtonDown, nInputEvent::MouseDevice, event.button, true);
            break;
        case nWindowEvent::ButtonUp:
            this->SetCapture(false);
            this->Post(input, event, nInputEvent::ButtonUp, nInputEvent::MouseDevice, event.button, true);
            break;
        case nWindowEvent::DoubleClick:
            this->Post(input, event, nInputEvent::ButtonDoubleClick, nInputEvent::MouseDevice, event.button, true);
            break;
        default:
            break;
    }
}

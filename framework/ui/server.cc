//------------------------------------------------------------------------------
//  ui/server.cc
//------------------------------------------------------------------------------
#include "ui/server.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "managers/debugmanager.h"
#include "ui/canvas.h"
#include "ui/element.h"
#include "ui/event.h"
#include "ui/factorymanager.h"
#include "ui/guiinputhandler.h"
#include "ui/guilayer.h"
#include "ui/tooltip.h"
#include "ui/window.h"

namespace UI
{
// Keeps the GUI's windows, layers, focus and tooltip together and decides who sees each input
// event. The windows array doubles as the input order, its last entry being on top, while each
// window also belongs to a layer found by id. Open creates the input handler and layers that the
// window and input calls rely on, and Close takes them down in reverse. Within a frame, controls
// ask for the tooltip through ShowTooltip, and a later UpdateTooltip hides it if nobody asked.
// Methods that reorder or close windows hold a Ptr, so that leaving the array does not free a
// window still in use.
FrameworkImplementClass(UI::Server, Foundation::RefCounted);
ImplementSingleton(UI::Server);

/// the debug flag of the GUI's element boxes
static const int GuiDebugFlag = 0x40;

Server::Server() :
    isOpen(false),
    time(0.0),
    frameTime(0.0),
    referenceScreenWidth(1024),
    referenceScreenHeight(768),
    layersRedrew(false),
    viewProjection(0.5f, 0.0f, 0.0f, 0.0f,
                   0.0f, 0.6667f, 0.0f, 0.0f,
                   0.0f, 0.0f, -0.5f, 0.0f,
                   0.0f, 0.0f, 0.5f, 1.0f),
    tooltipRequested(false),
    tooltipsEnabled(true),
    tooltipFading(true),
    tooltipFadeTime(0.15),
    windowsHidden(false),
    inputEnabled(true)
{
    ConstructSingleton;
    // The matrix scales x by 0.5 and y by 0.6667, so the view spans -2 to 2 across and about -1.5
    // to 1.5 in height, a 4:3 shape. ScreenToView relies on this cached inverse, so a change to
    // viewProjection has to be followed by a new inversion.
    this->invViewProjection = this->viewProjection;
    this->invViewProjection.Invert();
}

Server::~Server()
{
    if (this->isOpen)
    {
        // A virtual call in a destructor stops at the class being destroyed, so this runs
        // Server::Close even when the object was built as a subclass.
        this->Close();
    }
    n_assert(Singleton);
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("UI::Server::Open");
    this->factoryManager = FactoryManager::Create();
    this->inputHandler = GuiInputHandler::Create();
    // The GUI can open without an input server; the handler then stays unattached, which Close
    // checks before it removes it.
    if (Input2::InputServer::HasInstance())
    {
        Input2::InputServer::Instance()->AttachInputHandler(0, this->inputHandler);
    }
    // Each layer takes its index from the number of layers already present, so this order gives
    // Back 0, Default 1 and Front 2.
    this->CreateGuiLayer("Back", "GuiLayer1");
    this->CreateGuiLayer("Default", "GuiLayer2");
    this->CreateGuiLayer("Front", "GuiLayer3");
    this->isOpen = true;
    return true;
}

void
Server::CreateGuiLayer(const char* id, const char* renderTargetName)
{
    Ptr<GuiLayer> guiLayer = GuiLayer::Create();
    guiLayer->SetId(id);
    guiLayer->Setup(renderTargetName);
    this->AddGuiLayer(guiLayer);
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("UI::Server::Close");
    // The focus goes first, while the windows are still open, so that the element can react in
    // OnLoseFocus.
    if (this->focusElement.isvalid())
    {
        this->focusElement->OnLoseFocus();
        this->focusElement = nullptr;
    }
    for (IndexT i = 0; i < this->windows.Size();)
    {
        // The local Ptr keeps the window alive through Close, which may drop the array's own
        // reference.
        Ptr<Window> window = this->windows[i];
        if (window.isvalid() && window->IsOpen())
        {
            window->Close();
            // Closing may take the window out of the array, and the next one then slides into slot
            // i. With A, B, C and i = 0, removing A puts B in slot 0, so i stays; if A is still
            // there, i moves on and the loop cannot hang on it.
            if ((i < this->windows.Size()) && (this->windows[i] == window))
            {
                i++;
            }
        }
        else
        {
            i++;
        }
    }
    this->windows.Clear();
    while (!this->layer.IsEmpty())
    {
        // Taking the last layer each time leaves the indices of the remaining ones correct.
        this->RemoveGuiLayer(this->layer.ValueAtIndex(this->layer.Size() - 1));
    }
    if (this->inputHandler->IsAttached())
    {
        Input2::InputServer::Instance()->RemoveInputHandler(this->inputHandler);
    }
    this->inputHandler = nullptr;
    this->factoryManager = nullptr;
    this->isOpen = false;
}

void
Server::OnFrame()
{
    Foundation::CallLog::Record("UI::Server::OnFrame");
    Ptr<Window> topWindow = this->GetTopWindow();
    this->layersRedrew = false;
    for (IndexT i = 0; i < this->layer.Size(); i++)
    {
        // The |= operator does not short-circuit, so every layer is updated even after an earlier
        // one has reported a redraw.
        this->layersRedrew |= this->layer.ValueAtIndex(i)->Update();
    }
    // Empty slots are squeezed out here. After an erase the next entry sits at i, so the index
    // advances past valid windows only.
    for (IndexT i = 0; i < this->windows.Size();)
    {
        if (this->windows[i].isvalid())
        {
            i++;
        }
        else
        {
            this->windows.EraseIndex(i);
        }
    }
}

void
Server::UpdateTooltip()
{
    Foundation::CallLog::Record("UI::Server::UpdateTooltip");
    if (this->tooltipsEnabled && this->tooltip.isvalid() && this->tooltip->IsVisible() && !this->tooltipRequested)
    {
        this->HideTooltipInternal();
    }
    // The request lasts for one round, so this has to run after the controls had their chance to
    // call ShowTooltip; run earlier, it would hide a tooltip that is still wanted.
    this->tooltipRequested = false;
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("UI::Server::RenderDebug");
    // The test comes before BeginShapes, so the early return leaves no shape block open.
    if (0 == (Managers::DebugManager::Instance()->GetDebugFlags() & GuiDebugFlag))
    {
        return;
    }
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    gfxServer->BeginShapes();
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        Window* window = this->windows[i];
        if (window && window->IsOpen())
        {
            window->GetCanvas()->RenderDebug();
        }
    }
    gfxServer->EndShapes();
}

//------------------------------------------------------------------------------
//  Windows and layers
//------------------------------------------------------------------------------
void
Server::AttachWindow(Window* window)
{
    n_assert(window);
    // A window may be attached once; a second entry would offer it the same input twice.
    n_assert(this->windows.Find(window) == 0);
    this->windows.Append(window);
    // The layer id of the window has to name a layer that was added before.
    this->layer[window->GetGuiLayer()]->AttachWindow(window);
}

void
Server::RemoveWindow(Window* window)
{
    n_assert(window);
    IndexT index = this->windows.FindIndex(window);
    // The layer lets go before the array does, because the array's entry may be the last reference
    // that keeps the window alive.
    this->layer[window->GetGuiLayer()]->RemoveWindow(window);
    if (InvalidIndex != index)
    {
        this->windows[index] = nullptr;
        this->windows.EraseIndex(index);
    }
}

void
Server::BringToFront(Window* window)
{
    IndexT index = this->windows.FindIndex(window);
    if (InvalidIndex != index)
    {
        // Erasing drops the array's reference, so this one carries the window over to its new
        // slot. Only the input order changes here; the layer is not told.
        Ptr<Window> keep = window;
        this->windows.EraseIndex(index);
        this->windows.Append(keep);
    }
}

void
Server::SendToBack(Window* window)
{
    IndexT index = this->windows.FindIndex(window);
    if (InvalidIndex != index)
    {
        Ptr<Window> keep = window;
        this->windows.EraseIndex(index);
        this->windows.Insert(0, keep);
    }
}

Window*
Server::GetTopWindow() const
{
    for (IndexT i = this->windows.Size() - 1; i >= 0; i--)
    {
        if (this->windows[i].isvalid())
        {
            return this->windows[i];
        }
    }
    return nullptr;
}

void
Server::SetModalWindow(Window* window)
{
    this->modalWindow = window;
}

Window*
Server::GetModalWindow() const
{
    return this->modalWindow.GetRaw();
}

void
Server::AddGuiLayer(GuiLayer* guiLayer)
{
    n_assert(guiLayer);
    n_assert(this->layer.FindIndex(guiLayer->GetId()) == InvalidIndex);
    this->layer.Add(guiLayer->GetId(), guiLayer);
    // The index is the layer count before the add. RemoveGuiLayer sets the removed layer to -1 and
    // does not renumber the others.
    guiLayer->SetIndex(this->layer.Size() - 1);
}

void
Server::RemoveGuiLayer(GuiLayer* guiLayer)
{
    n_assert(guiLayer);
    IndexT index = this->layer.FindIndex(guiLayer->GetId());
    n_assert(index != InvalidIndex);
    Ptr<GuiLayer> keep = guiLayer;
    guiLayer->SetIndex(-1);
    this->layer.EraseAtIndex(index);
}

GuiLayer*
Server::GetGuiLayer(const nString& id) const
{
    return this->layer[id];
}

void
Server::ToggleWindowsHidden()
{
    this->windowsHidden = !this->windowsHidden;
    // The loop walks a copy, so Hide and Show may change the windows array without upsetting the
    // iteration, and the copied Ptrs keep the windows alive.
    Util::Array<Ptr<Window>> openWindows = this->windows;
    for (IndexT i = 0; i < openWindows.Size(); i++)
    {
        if (openWindows[i].isvalid() && openWindows[i]->IsOpen())
        {
            if (this->windowsHidden)
            {
                openWindows[i]->Hide();
            }
            else
            {
                openWindows[i]->Show();
            }
        }
    }
}

void
Server::CloseFadingWindows()
{
    // Close can remove a window from the array, so a copy is walked here as well; otherwise a
    // removal would make the loop skip the next window.
    Util::Array<Ptr<Window>> openWindows = this->windows;
    for (IndexT i = 0; i < openWindows.Size(); i++)
    {
        if (openWindows[i].isvalid() && openWindows[i]->IsOpen() && openWindows[i]->IsFadingOut())
        {
            openWindows[i]->Close();
        }
    }
}

//------------------------------------------------------------------------------
//  Input, focus, events
//------------------------------------------------------------------------------
bool
Server::HandleInput(const Input2::InputEvent& event)
{
    // True means that the event travels on. While input is disabled, the stored mouse position is
    // not updated either.
    if (!this->inputEnabled)
    {
        return true;
    }
    Input2::InputEvent::Type type = event.GetType();
    if (Input2::InputEvent::MouseMove == type)
    {
        // The position is stored before any test, since IsMouseOverGui and the controls read it
        // while this same event is handled.
        this->mousePosition = event.GetRelMousePos();
        this->mousePixelPosition = event.GetAbsMousePos();
    }
    bool guiTook = false;
    // The release that ends a captured press belongs to the GUI even when the mouse has left the
    // windows, so the game does not see half a click.
    if (this->inputHandler->HasCapture() && (Input2::InputEvent::ButtonUp == type))
    {
        this->inputHandler->ReleaseCapture();
        guiTook = true;
    }
    // The range test relies on the order of the enum values from ButtonDown to WheelBackward; a
    // new type placed between them counts as a mouse event.
    bool mouseType = (Input2::InputEvent::MouseMove == type) || (Input2::InputEvent::MouseMotion == type) ||
        ((type >= Input2::InputEvent::ButtonDown) && (type <= Input2::InputEvent::WheelBackward));
    if (mouseType && this->IsMouseOverGui())
    {
        if (Input2::InputEvent::ButtonDown == type)
        {
            this->inputHandler->ObtainCapture();
        }
        guiTook = true;
    }
    bool handled = this->DispatchInput(event);
    // A click on an inert part of a window gives guiTook true and handled false, and the result is
    // false: the event stops although no element used it.
    return !(guiTook || handled);
}

bool
Server::DispatchInput(const Input2::InputEvent& event)
{
    if (this->focusElement.isvalid() && this->focusElement->HandleInput(event))
    {
        return true;
    }
    if (this->modalWindow.isvalid())
    {
        // The modal window's answer is final. If it declines the event, the windows beneath are
        // still not asked.
        return this->modalWindow->HandleInput(event);
    }
    for (IndexT i = this->windows.Size() - 1; i >= 0; i--)
    {
        if (this->windows[i].isvalid() && this->windows[i]->HandleInput(event))
        {
            return true;
        }
    }
    return false;
}

bool
Server::IsMouseOverGui() const
{
    for (IndexT i = 0; i < this->windows.Size(); i++)
    {
        if (this->windows[i].isvalid() && this->windows[i]->Inside(this->mousePosition))
        {
            return true;
        }
    }
    return false;
}

void
Server::SetFocusElement(Element* focus, bool obtain)
{
    // An element is required even when obtain is false, but in that case it is not compared with
    // the holder: whichever element has the focus loses it.
    n_assert(0 != focus);
    if (this->focusElement.isvalid())
    {
        if (this->inputHandler->HasCapture())
        {
            this->inputHandler->ReleaseCapture();
        }
        this->focusElement->OnLoseFocus();
        this->focusElement = nullptr;
    }
    if (obtain)
    {
        // The focus is stored before the callback, so GetFocusElement already returns the new
        // element inside OnObtainFocus.
        this->focusElement = focus;
        focus->OnObtainFocus();
        if (!this->inputHandler->HasCapture())
        {
            this->inputHandler->ObtainCapture();
        }
    }
}

Element*
Server::GetFocusElement() const
{
    return this->focusElement.GetRaw();
}

void
Server::PutEvent(Event* guiEvent)
{
    n_assert(0 != guiEvent);
    Window* window = guiEvent->GetSender()->GetWindow();
    // An event whose sender belongs to no window is dropped.
    if (window)
    {
        window->HandleEvent(guiEvent);
    }
}

vector3
Server::ScreenToView(const vector2& screenPos) const
{
    // Maps 0..1 to -1..1, undoes the projection and flips y. The centre (0.5, 0.5) gives (0, 0,
    // 0), and (1, 1) gives about (2, -1.5, 0).
    vector3 v((screenPos.x - 0.5f) * 2.0f, (screenPos.y - 0.5f) * 2.0f, 1.0f);
    v = this->invViewProjection.TransformCoord(v);
    return vector3(v.x, -v.y, 0.0f);
}

GuiInputHandler*
Server::GetInputHandler() const
{
    return this->inputHandler.GetRaw();
}

//------------------------------------------------------------------------------
//  Tooltip
//------------------------------------------------------------------------------
void
Server::SetTooltip(Tooltip* t)
{
    // Hiding acts on the held tooltip, so it has to happen before the pointer is replaced;
    // afterwards the old one could no longer be reached from here.
    if (this->IsTooltipShown())
    {
        this->HideTooltip();
    }
    this->tooltip = t;
}

Tooltip*
Server::GetTooltip() const
{
    return this->tooltip.GetRaw();
}

bool
Server::IsTooltipShown() const
{
    return this->tooltip.isvalid() && this->tooltip->IsVisible() && this->tooltip->IsShown();
}

void
Server::ShowTooltip(const nString& text)
{
    if (this->tooltipRequested)
    {
        return;
    }
    if (!this->tooltipsEnabled)
    {
        if (this->tooltip.isvalid())
        {
            this->tooltip->SetVisible(false);
        }
        return;
    }
    if (!this->tooltip.isvalid())
    {
        return;
    }
    // Set before the text is compared, so that an unchanged tooltip also counts as wanted and
    // survives UpdateTooltip.
    this->tooltipRequested = true;
    bool shown = this->tooltip->IsVisible() && this->tooltip->IsShown();
    // The same text leaves the tooltip as it is, instead of hiding and showing it again in every
    // frame.
    if (shown && (this->tooltip->GetText() == text))
    {
        return;
    }
    if (shown)
    {
        // HideTooltip would also clear the request made above, and UpdateTooltip would then hide
        // the new text at once.
        this->HideTooltipInternal();
    }
    this->tooltip->SetText(text);
    this->tooltip->SetShown(true);
    this->tooltip->SetVisible(true);
}

void
Server::HideTooltipInternal()
{
    if (this->tooltip.isvalid() && this->tooltip->IsShown())
    {
        this->tooltip->Hide();
    }
}

void
Server::HideTooltip()
{
    // Clearing the request lets another control show its text later in the same frame.
    this->tooltipRequested = false;
    this->HideTooltipInternal();
}
} // namespace UI

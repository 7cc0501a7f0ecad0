//------------------------------------------------------------------------------
//  tools/matchbot/scriptrunner.cc
//------------------------------------------------------------------------------
#include "scriptrunner.h"
#include "gfx2/nd3d9server.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "input2/key.h"
#include "input2/mouse.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/server.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/window.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace MatchBot
{
namespace
{
struct VerbName
{
    const char* name;
    int verb;
};

/// the first word of a text and the rest after one blank
void
SplitWord(const std::string& text, std::string& word, std::string& rest)
{
    const size_t blank = text.find(' ');
    word = text.substr(0, blank);
    rest = (std::string::npos == blank) ? std::string() : text.substr(blank + 1);
}

/// a frame count of at least one, or 0 when the text is none
long
FrameCount(const std::string& text)
{
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    return (!text.empty() && (*end == '\0') && (count > 0)) ? count : 0;
}

void
PutKey(Input2::Key::Code key)
{
    for (Input2::InputEvent::Type type : { Input2::InputEvent::KeyDown, Input2::InputEvent::KeyUp })
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetKey(key);
        Input2::InputServer::Instance()->PutEvent(event);
    }
}

void
PutCharacters(const std::string& text)
{
    for (char c : text)
    {
        Input2::InputEvent event;
        event.SetType(Input2::InputEvent::Character);
        event.SetChar(c);
        Input2::InputServer::Instance()->PutEvent(event);
    }
}
/// the key of a name, or InvalidKey
Input2::Key::Code
KeyCode(const std::string& name)
{
    for (int code = Input2::Key::InvalidKey + 1; code < Input2::Key::NumKeyCodes; code++)
    {
        if (name == Input2::Key::ToString(static_cast<Input2::Key::Code>(code)).AsCharPtr())
        {
            return static_cast<Input2::Key::Code>(code);
        }
    }
    return Input2::Key::InvalidKey;
}

/// the mouse button of a name, or InvalidButton
Input2::MouseButton::Code
ButtonCode(const std::string& name)
{
    if (name == "left")
    {
        return Input2::MouseButton::LeftButton;
    }
    if (name == "middle")
    {
        return Input2::MouseButton::MiddleButton;
    }
    return (name == "right") ? Input2::MouseButton::RightButton : Input2::MouseButton::InvalidButton;
}

/// three coordinates, false unless the text holds exactly three numbers
bool
ParsePoint(const std::string& text, float point[3])
{
    std::istringstream in(text);
    std::string rest;
    return (in >> point[0] >> point[1] >> point[2]) && !(in >> rest);
}

/// a button event at the mouse's position, which the event moves it to
void
PutButton(Input2::InputEvent::Type type, const std::string& name)
{
    const Input2::Mouse* mouse = Input2::InputServer::Instance()->GetDefaultMouse();
    Input2::InputEvent event;
    event.SetType(type);
    event.SetButton(ButtonCode(name));
    event.SetAbsMousePos(mouse->GetPixelPosition());
    event.SetRelMousePos(mouse->GetScreenPosition());
    Input2::InputServer::Instance()->PutEvent(event);
}

/// the mouse at a screen position, 0 to 1
void
PutMouse(const vector2& screen)
{
    const nDisplayMode2& mode = nD3D9Server::Instance()->GetDisplayMode();
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetRelMousePos(screen);
    event.SetAbsMousePos(vector2(screen.x * mode.GetWidth(), screen.y * mode.GetHeight()));
    Input2::InputServer::Instance()->PutEvent(event);
}

/// the mouse over the screen position of a world point seen by the graphics server's camera: the inverse of
/// its world mouse ray; the position and how far the ray passes from the point
vector2
PutPoint(const float point[3], float& miss)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    const vector3 p(point[0], point[1], point[2]);
    vector3 v = gfx->GetTransform(nGfxServer2::View).TransformCoord(p);
    v.y = -v.y;
    const vector3 s = gfx->GetCamera().GetProjection().TransformCoord(v);
    const vector2 screen(s.x * 0.5f + 0.5f, s.y * 0.5f + 0.5f);
    const line3 ray = gfx->ComputeWorldMouseRay(screen, 1000.0f);
    miss = ray.Distance(p);
    PutMouse(screen);
    return screen;
}
} // namespace

bool
ScriptRunner::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    std::string text;
    for (int number = 1; std::getline(in, text); number++)
    {
        if (text.empty() || (text[0] == '#'))
        {
            continue;
        }
        Line line;
        if (!Parse(text, line))
        {
            error = "script line " + std::to_string(number) + " is unusable: " + text;
            return false;
        }
        this->lines.push_back(line);
    }
    return true;
}

bool
ScriptRunner::Parse(const std::string& text, Line& line)
{
    static const VerbName verbs[] = {
        { "state", State }, { "screen", Screen }, { "text", Text },     { "checked", Checked },   { "frames", Frames },
        { "key", Key },     { "type", Type },     { "set", Set },     { "click", Click },
        { "raise", Raise },   { "show", Show },   { "point", Point },     { "mouse", Mouse },       { "press", Press },       { "release", Release },
        { "wheel", Wheel },
    };
    std::string word, rest;
    SplitWord(text, word, rest);
    SplitWord(rest, line.name, line.value);
    line.text = text;
    for (const VerbName& v : verbs)
    {
        if (word == v.name)
        {
            line.verb = static_cast<Verb>(v.verb);
            if (line.name.empty())
            {
                return false;
            }
            if (Type == line.verb)
            {
                line.name = rest;
            }
            if (Frames == line.verb)
            {
                return FrameCount(line.name) > 0;
            }
            if (Point == line.verb)
            {
                return ParsePoint(rest, line.point);
            }
            if (Mouse == line.verb)
            {
                return ParsePoint(rest + " 0", line.point);
            }
            if ((Press == line.verb) || (Release == line.verb))
            {
                return Input2::MouseButton::InvalidButton != ButtonCode(line.name);
            }
            if (Wheel == line.verb)
            {
                return (line.name == "forward") || (line.name == "backward");
            }
            if (Key == line.verb)
            {
                return Input2::Key::InvalidKey != KeyCode(line.name);
            }
            return true;
        }
    }
    return false;
}

bool
ScriptRunner::Step(const std::string& state)
{
    if (this->IsDone())
    {
        return false;
    }
    const Line& line = this->lines[this->current];
    this->note.clear();
    const bool done = (line.verb <= Frames) ? this->Holds(line, state) : Act(line);
    if (done)
    {
        this->current++;
        this->framesWaited = 0;
    }
    return done;
}

bool
ScriptRunner::IsDone() const
{
    return this->current >= this->lines.size();
}

std::string
ScriptRunner::CurrentLine() const
{
    return this->IsDone() ? std::string() : this->lines[this->current].text;
}

const std::string&
ScriptRunner::GetNote() const
{
    return this->note;
}

bool
ScriptRunner::Holds(const Line& line, const std::string& state)
{
    UI::Element* element = nullptr;
    switch (line.verb)
    {
        case State:
            return line.name == state;
        case Screen:
            return IsScreenOpen(line.name);
        case Text:
            return (nullptr != FindElement(line.name)) && (ElementText(line.name) == line.value);
        case Checked:
            element = FindElement(line.name);
            return element && element->IsA(UI::CheckButton::RTTI) && static_cast<UI::CheckButton*>(element)->IsChecked();
        default:
            return ++this->framesWaited >= FrameCount(line.name);
    }
}

bool
ScriptRunner::Act(const Line& line)
{
    UI::Element* element = nullptr;
    switch (line.verb)
    {
        case Key:
            PutKey(KeyCode(line.name));
            return true;
        case Type:
            PutCharacters(line.name);
            return true;
        case Point:
        {
            float miss = 0.0f;
            const vector2 screen = PutPoint(line.point, miss);
            char text[96];
            std::snprintf(text, sizeof(text), "%.3f %.3f miss %.2f", screen.x, screen.y, miss);
            this->note = text;
            return true;
        }
        case Mouse:
            PutMouse(vector2(line.point[0], line.point[1]));
            return true;
        case Wheel:
        {
            Input2::InputEvent event;
            event.SetType((line.name == "forward") ? Input2::InputEvent::WheelForward : Input2::InputEvent::WheelBackward);
            Input2::InputServer::Instance()->PutEvent(event);
            return true;
        }
        case Show:
            if (FindElement(line.name))
            {
                this->note = ElementText(line.name);
                return true;
            }
            return false;
        case Press:
            PutButton(Input2::InputEvent::ButtonDown, line.name);
            return true;
        case Release:
            PutButton(Input2::InputEvent::ButtonUp, line.name);
            return true;
        case Set:
            element = FindElement(line.name);
            if (element && element->IsA(UI::TextEntry::RTTI))
            {
                static_cast<UI::TextEntry*>(element)->SetText(line.value.c_str());
                return true;
            }
            return false;
        case Click:
            element = FindElement(line.name);
            if (element && element->IsA(UI::Button::RTTI))
            {
                element->PutEvent(static_cast<UI::Button*>(element)->GetEventName());
                return true;
            }
            return false;
        default:
        {
            const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
            for (IndexT i = windows.Size() - 1; i >= 0; i--)
            {
                if (windows[i]->IsOpen())
                {
                    windows[i]->GetCanvas()->PutEvent(line.name.c_str());
                    return true;
                }
            }
            return false;
        }
    }
}

UI::Element*
ScriptRunner::FindElement(const std::string& name)
{
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = windows.Size() - 1; i >= 0; i--)
    {
        UI::Canvas* canvas = windows[i]->IsOpen() ? windows[i]->GetCanvas() : nullptr;
        UI::Element* element = canvas ? canvas->FindElement(name.c_str()) : nullptr;
        if (element)
        {
            return element;
        }
    }
    return nullptr;
}

std::string
ScriptRunner::ElementText(const std::string& name)
{
    UI::Element* element = FindElement(name);
    if (element && element->IsA(UI::TextEntry::RTTI))
    {
        return static_cast<UI::TextEntry*>(element)->GetText().Get();
    }
    if (element && element->IsA(UI::TextLabel::RTTI))
    {
        return static_cast<UI::TextLabel*>(element)->GetText().Get();
    }
    return std::string();
}

bool
ScriptRunner::IsScreenOpen(const std::string& resource)
{
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = 0; i < windows.Size(); i++)
    {
        if (windows[i]->IsOpen() && (resource == windows[i]->GetResource().Get()))
        {
            return true;
        }
    }
    return false;
}
} // namespace MatchBot

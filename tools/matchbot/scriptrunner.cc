//------------------------------------------------------------------------------
//  tools/matchbot/scriptrunner.cc
//------------------------------------------------------------------------------
#include "scriptrunner.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ntexture2.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "input2/key.h"
#include "net/gameclient.h"
#include "net/netmessageheader.h"
#include "input2/mouse.h"
#include "managers/entitymanager.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "properties/towerproperty.h"
#include "towerhud.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/list.h"
#include "ui/server.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/window.h"
#include "window/messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace MatchBot
{
namespace
{
// Degrees in a radian, 180 / pi: a quarter turn of 1.5708 radians gives 90.
const float Degrees = 57.29578f;

struct VerbName
{
    const char* name;
    int verb;
};

/// the first word of a text and the rest after one blank
void
SplitWord(const std::string& text, std::string& word, std::string& rest)
{
    // Without a blank, find gives npos and substr takes the whole text as the word. Only one blank
    // is dropped, so a second one starts the rest.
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
    // The end test refuses trailing characters: "30" gives 30, while "30x", "0" and "-2" give 0,
    // which Parse takes as unusable.
    return (!text.empty() && (*end == '\0') && (count > 0)) ? count : 0;
}

/// a hold's seconds, more than none and at most a minute, or 0 when the text is none
double
HoldSeconds(const std::string& text)
{
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // Written as conditions that must hold, so that a NaN fails them and gives 0 as well; "0.5"
    // gives 0.5 and "61" gives 0.
    return (!text.empty() && (*end == '\0') && (seconds > 0.0) && (seconds <= 60.0)) ? seconds : 0.0;
}

void
PutKey(Input2::Key::Code key)
{
    // Down and up are put in one call, so a script step cannot leave the key held.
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
    // One event a byte: a character encoded in several bytes arrives as several events.
    for (char c : text)
    {
        Input2::InputEvent event;
        event.SetType(Input2::InputEvent::Character);
        event.SetChar(c);
        Input2::InputServer::Instance()->PutEvent(event);
    }
}
/// the virtual-key code of a key name for the keys a player presses in the world, 0 for others
uint32_t
VirtualKey(const std::string& name)
{
    // "Key5" gives Vk0 + 5. The casts to unsigned char matter because the character tests are
    // undefined for negative values.
    if ((name.size() == 4) && (name.compare(0, 3, "Key") == 0) && std::isdigit((unsigned char)name[3]))
    {
        return Window::Vk0 + (uint32_t)(name[3] - '0');
    }
    // "W_Key" gives VkA + 22, W being 22 letters after A; a lower-case letter is refused.
    if ((name.size() == 5) && (name.compare(1, 4, "_Key") == 0) && std::isupper((unsigned char)name[0]))
    {
        return Window::VkA + (uint32_t)(name[0] - 'A');
    }
    return (name == "Space") ? (uint32_t)Window::VkSpace : 0u;
}

/// true when a trace file holds "<frame> <text>"
bool
TraceHolds(const std::string& path, const std::string& text)
{
    // The file is opened and read from its start on each call, so lines another process has added
    // since are found. A file that does not exist yet reads as empty and gives false, which keeps
    // the caller waiting.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t blank = line.find(' ');
        // The frame number is skipped and the rest must match in full: "120 state Lobby" holds
        // "state Lobby" but not "state". A line written before the wait began counts too.
        if ((std::string::npos != blank) && (line.compare(blank + 1, std::string::npos, text) == 0))
        {
            return true;
        }
    }
    return false;
}

/// true for a picture's file name: letters, digits, '_' and '-', so that it stays in its folder
bool
IsPictureName(const std::string& name)
{
    return !name.empty() && (name.size() <= 64) && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum((unsigned char)c) || (c == '_') || (c == '-');
           });
}

/// the largest record a bot sends
const long MaxRecordSize = 1024;

/// a record type and size, false unless the text holds exactly two integers, the size from a header to
/// MaxRecordSize
bool
ParseRecord(const std::string& text, long& type, long& size)
{
    std::istringstream in(text);
    std::string rest;
    // Reading a third word has to fail, so "7 64 1" is refused. The lower bound on the size leaves
    // room for the header that SendRecord copies in.
    return (in >> type >> size) && !(in >> rest) && (type >= 0) && (size >= (long)sizeof(NetMessageHeader)) &&
           (size <= MaxRecordSize);
}

/// send a record of a type and size with a zeroed body from the match client
void
SendRecord(const std::string& text)
{
    long type = 0;
    long size = 0;
    // The result is not tested because Parse accepted the same two numbers when the script was
    // loaded; the size is thus at least a header, and the copy below stays inside the record.
    ParseRecord(text, type, size);
    std::vector<uint8_t> record(size, 0);
    NetMessageHeader header((int32_t)type, (int32_t)size);
    header.clientId = GameClient::Instance()->GetOwnClientId();
    std::memcpy(record.data(), &header, sizeof(header));
    GameClient::Instance()->Send(record.data());
}

/// the key of a name, or InvalidKey
Input2::Key::Code
KeyCode(const std::string& name)
{
    // Compares against the names the input library gives its keys, so a script spells a key as
    // ToString does. The search starts past InvalidKey, which is left to mean that nothing
    // matched.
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
    // Exactly three numbers are needed, and callers with fewer append zeros: a mouse line "0.5
    // 0.5" is parsed as "0.5 0.5 0", while "0.5" or "0.5 0.5 1" then has two or four numbers and
    // is refused.
    return (in >> point[0] >> point[1] >> point[2]) && !(in >> rest);
}

/// the text of a label without the line feeds it ends in
std::string
LabelText(UI::Element* element)
{
    std::string text = static_cast<UI::TextLabel*>(element)->GetText().Get();
    // For a text of line feeds alone the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased.
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

/// the texts of a list's label items, joined by '|'
std::string
ListText(UI::List* list)
{
    std::string text;
    for (int i = 0; i < list->GetNumItems(); i++)
    {
        UI::Element* item = list->GetItem(i);
        if (item && item->IsA(UI::TextLabel::RTTI))
        {
            // The separator depends on the text so far, not on the index: labels "Ann", "Bob" give
            // "Ann|Bob", but an empty first label leaves no mark. Items that are not labels are
            // passed over.
            text += (text.empty() ? "" : "|") + LabelText(item);
        }
    }
    return text;
}

/// the window message of a mouse button going down or up at the mouse's position
void
PostButton(const ScriptRunner::Poster& post, bool down, const std::string& name)
{
    const Input2::MouseButton::Code button = ButtonCode(name);
    // Middle is the starting choice and the tests below replace it for left and right; other names
    // were refused by Parse.
    uint32_t message = down ? Window::WmMButtonDown : Window::WmMButtonUp;
    if (Input2::MouseButton::LeftButton == button)
    {
        message = down ? Window::WmLButtonDown : Window::WmLButtonUp;
    }
    else if (Input2::MouseButton::RightButton == button)
    {
        message = down ? Window::WmRButtonDown : Window::WmRButtonUp;
    }
    const vector2 pixel = Input2::InputServer::Instance()->GetDefaultMouse()->GetPixelPosition();
    post(Window::Message{ nD3D9Server::Instance()->GetWindowHandler().GetHwnd(), message, 0,
                          Window::MakePointParam((int)pixel.x, (int)pixel.y) });
}

/// the mouse at a screen position, 0 to 1
void
PutMouse(const vector2& screen)
{
    const nDisplayMode2& mode = nD3D9Server::Instance()->GetDisplayMode();
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::MouseMove);
    event.SetRelMousePos(screen);
    // The event carries the position twice, as a fraction and in pixels of the display mode: (0.5,
    // 0.25) on 800 by 600 is pixel (400, 150).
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
    // View space has y up and the screen y down, so y is flipped before projecting; a point above
    // the view's middle then gets a screen y below 0.5.
    v.y = -v.y;
    const vector3 s = gfx->GetCamera().GetProjection().TransformCoord(v);
    const vector2 screen(s.x * 0.5f + 0.5f, s.y * 0.5f + 0.5f);
    const line3 ray = gfx->ComputeWorldMouseRay(screen, 1000.0f);
    // Sends the position back through the server's own mouse ray as a check: a distance near zero
    // means that a click there aims at the point.
    miss = ray.Distance(p);
    PutMouse(screen);
    return screen;
}
/// the live entity of a name, null when there is none
Game::Entity*
LiveEntity(const std::string& name)
{
    return Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(Attr::Name, nString(name.c_str())),
                                                                 true, false);
}
/// the tower property of the live entity of a name, null when there is none
Properties::TowerProperty*
LiveTower(const std::string& name)
{
    Game::Entity* entity = LiveEntity(name);
    return entity ? static_cast<Properties::TowerProperty*>(entity->FindProperty(Properties::TowerProperty::RTTI))
                  : nullptr;
}

/// the motion that moves an aim angle by an error at a measured turn per unit, at most MaxMotion a frame
int
MotionFor(float error, float unit)
{
    const int MaxMotion = 20;
    // With a unit of -0.002 an error of -0.06 asks for 30 and is cut to 20, and an error of
    // -0.0008 rounds to 0, which tells the callers they have arrived. The unit must not be zero; a
    // negative one turns the motion round.
    return (int)std::clamp(std::lround(error / unit), (long)-MaxMotion, (long)MaxMotion);
}
} // namespace

void
ScriptRunner::SetPoster(const Poster& poster)
{
    // Without a poster, world keys go in as input events instead, and the aim, press and release
    // steps do not complete.
    this->post = poster;
}

void
ScriptRunner::SetPictureFolder(const std::string& folder)
{
    // While the folder is empty a picture step does not complete.
    this->pictureFolder = folder;
}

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
    // Counts skipped lines too, so the number in the error is the line's place in the file.
    for (int number = 1; std::getline(in, text); number++)
    {
        // Only an entirely empty line or a '#' in the first column is skipped; a line of blanks
        // goes to Parse, which finds no verb in it.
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
        // Lines are appended, so a second Load would extend the script, and after a failure the
        // lines before the bad one remain.
        this->lines.push_back(line);
    }
    return true;
}

// Checks the arguments while the script loads, so a typing error shows up before the game opens
// rather than as a step that waits until the time limit. Holds and Act rely on this and do not
// check numbers, keys or buttons again.
bool
ScriptRunner::Parse(const std::string& text, Line& line)
{
    static const VerbName verbs[] = {
        { "state", State }, { "screen", Screen }, { "text", Text },     { "checked", Checked },   { "frames", Frames },
        { "hold", Hold },   { "key", Key },       { "type", Type },     { "set", Set },           { "click", Click },
        { "raise", Raise },   { "show", Show },   { "point", Point },     { "mouse", Mouse },       { "press", Press },       { "release", Release },
        { "wheel", Wheel }, { "send", Send }, { "await", Await }, { "health", Health }, { "gone", Gone },
        { "at", At },       { "aim", Aim },   { "facing", Facing }, { "sight", Sight },
        { "view", View },   { "rubble", Rubble }, { "picture", Picture }, { "pitch", Pitch },
    };
    std::string word, rest;
    SplitWord(text, word, rest);
    // The name ends at the first blank and the value keeps the rest: "set Name Ann Lee" gives
    // "Name" and "Ann Lee".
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
                // Typed text may hold blanks, so the name takes everything after the verb, not
                // just its first word.
                line.name = rest;
            }
            if (Frames == line.verb)
            {
                return FrameCount(line.name) > 0;
            }
            if (Hold == line.verb)
            {
                return HoldSeconds(line.name) > 0.0;
            }
            if ((Point == line.verb) || (Sight == line.verb))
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
            if ((Await == line.verb) || (Health == line.verb))
            {
                // The value must not be empty. For an await line the name is the trace's path,
                // which therefore cannot contain a blank.
                return !line.value.empty();
            }
            if (At == line.verb)
            {
                // A place on the ground: point[0] is x and point[1] is z, as Holds reads them.
                return ParsePoint(line.value + " 0", line.point);
            }
            if (Pitch == line.verb)
            {
                return ParsePoint(line.value + " 0 0", line.point);
            }
            if (Aim == line.verb)
            {
                return ParsePoint(rest + " 0", line.point);
            }
            if (Send == line.verb)
            {
                long type = 0;
                long size = 0;
                return ParseRecord(rest, type, size);
            }
            if (Key == line.verb)
            {
                return Input2::Key::InvalidKey != KeyCode(line.name);
            }
            if (Picture == line.verb)
            {
                return IsPictureName(line.name) && line.value.empty();
            }
            // The other verbs need only a name. An empty value is valid for them: "set Name"
            // clears an entry and "text Name" waits for an empty one.
            return true;
        }
    }
    return false;
}

// Tries the current line once and moves on only when it is done; otherwise the same line is tried
// again at the next call. At most one line is finished a call, so consecutive actions fall into
// separate frames.
bool
ScriptRunner::Step(const std::string& state)
{
    if (this->IsDone())
    {
        return false;
    }
    const Line& line = this->lines[this->current];
    // Cleared at each try, so that a note read after Step belongs to the line just tried.
    this->note.clear();
    // The order of the Verb values chooses the handler: those up to Sight are conditions for
    // Holds, the later ones actions for Act. Each switch has a default that takes any verb without
    // a case, so a new verb has to be placed on the right side and given its case.
    const bool done = (line.verb <= Sight) ? this->Holds(line, state) : Act(line);
    if (done)
    {
        this->current++;
        // The waits start from zero for the next line; a second "frames" or "hold" would otherwise
        // inherit the time of the first.
        this->framesWaited = 0;
        this->holdStart.reset();
    }
    return done;
}

bool
ScriptRunner::IsDone() const
{
    // An empty script is done at once.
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

// Tells whether a condition line is met in this frame. The sight and pitch cases also act: they
// post mouse motion until the aim is right.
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
            // The element is looked up first because ElementText gives an empty string for a
            // missing one, which would pass for an empty text.
            return (nullptr != FindElement(line.name)) && (ElementText(line.name) == line.value);
        case Checked:
            element = FindElement(line.name);
            return element && element->IsA(UI::CheckButton::RTTI) && static_cast<UI::CheckButton*>(element)->IsChecked();
        case Await:
            return TraceHolds(line.name, line.value);
        case Health:
        {
            const Properties::TowerProperty* tower = LiveTower(line.name);
            // Health is compared as a rounded whole number: 99.6 matches "100". A tower that is
            // not found does not hold, not even for "0".
            return tower && (std::to_string((int)std::lround(tower->GetHealth())) == line.value);
        }
        case Gone:
            // Also holds when the entity has not appeared yet, so a script should see it alive
            // before it waits for this.
            return nullptr == LiveEntity(line.name);
        case Sight:
            return this->SightOn(line.point);
        case Pitch:
            return this->PitchTo(line.name, line.point[0]);
        case At:
        {
            Game::Entity* entity = LiveEntity(line.name);
            if (nullptr == entity)
            {
                return false;
            }
            const vector3 p = entity->GetTransform().GetPosition();
            const float dx = p.x - line.point[0];
            const float dz = p.z - line.point[1];
            // Compares squared lengths: 0.25 is a distance of half a unit. Offsets of 0.3 and 0.3
            // give 0.18 and hold, 0.4 and 0.4 give 0.32 and do not. Height is ignored.
            return (dx * dx + dz * dz) < 0.25f;
        }
        case Rubble:
            return this->NoteRubble(line.name);
        case Hold:
        {
            // Wall-clock time, independent of the engine's frame time. The first try starts the
            // clock and measures nothing elapsed, so a hold takes at least two tries.
            const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
            if (!this->holdStart)
            {
                this->holdStart = now;
            }
            return std::chrono::duration<double>(now - *this->holdStart).count() >= HoldSeconds(line.name);
        }
        default:
            // The frames verb: "frames 3" is done at the third try, the first one included.
            return ++this->framesWaited >= FrameCount(line.name);
    }
}

// Performs an action line. A false result means that it could not be done yet, for instance
// because its element is not on screen, and Step tries it again at the next call.
bool
ScriptRunner::Act(const Line& line)
{
    UI::Element* element = nullptr;
    switch (line.verb)
    {
        case Key:
        {
            // world keys go down and up as window messages, which the game takes within its frame as a player's
            const uint32_t vk = VirtualKey(line.name);
            if (this->post && (0 != vk))
            {
                const uint32_t window = nD3D9Server::Instance()->GetWindowHandler().GetHwnd();
                this->post(Window::Message{ window, Window::WmKeyDown, vk, 1 });
                this->post(Window::Message{ window, Window::WmKeyUp, vk, 1 });
            }
            else
            {
                // Keys without a virtual-key code here, or a bot without a poster, go straight to
                // the input server.
                PutKey(KeyCode(line.name));
            }
            return true;
        }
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
        case Send:
            SendRecord(line.name + " " + line.value);
            return true;
        case Picture:
            // A picture that cannot be saved is tried again at the next call.
            return !this->pictureFolder.empty() &&
                   nGfxServer2::Instance()->SaveScreenshot(
                       ("file:///" + this->pictureFolder + "/" + line.name + ".png").c_str(), nTexture2::PNG);
        case Aim:
            // The numbers were parsed as floats and lose their fraction here: "aim 2.7 -1.2" moves
            // by 2 and -1.
            this->PostMotion((int)line.point[0], (int)line.point[1]);
            return (bool)this->post;
        case Facing:
        {
            Game::Entity* entity = LiveEntity(line.name);
            if (nullptr == entity)
            {
                return false;
            }
            const vector3 z = entity->GetTransform().GetZAxis();
            char text[32];
            // The heading about the vertical axis: a z axis of (0, 0, 1) notes 0.0 and one of (1,
            // 0, 0) notes 90.0.
            std::snprintf(text, sizeof(text), "%.1f", std::atan2(z.x, z.z) * Degrees);
            this->note = text;
            return true;
        }
        case View:
            return this->NoteView(line.name);
        case Show:
            if (FindElement(line.name))
            {
                this->note = ElementText(line.name);
                return true;
            }
            return false;
        case Press:
        case Release:
            if (this->post)
            {
                PostButton(this->post, Press == line.verb, line.name);
            }
            return (bool)this->post;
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
                // Puts the button's own event on it without a mouse event, so neither the mouse
                // position nor the button's place on screen plays a part.
                element->PutEvent(static_cast<UI::Button*>(element)->GetEventName());
                return true;
            }
            return false;
        // The raise verb: the event goes to the canvas of one window only, the last open one in
        // the server's list.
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
    // Searched from the end of the list: when two open windows have an element of this name, the
    // later one is taken. Closed windows are passed over.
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

// Gives the text by the element's type. A label's text comes back whole, with any line feeds at
// its end, while list items lose theirs in ListText. A missing element and one of another type
// both give an empty string.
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
    if (element && element->IsA(UI::List::RTTI))
    {
        return ListText(static_cast<UI::List*>(element));
    }
    return std::string();
}

// Turns the view until a world point lies under the crosshair, as a loop over many frames: measure
// the offset, learn from the last motion what one count does, post a correction, let Settling
// wait, measure again. It ends when the correction rounds to zero on both axes.
bool
ScriptRunner::SightOn(const float point[3])
{
    Graphics::CameraEntity* camera =
        Graphics::Server::HasInstance() ? Graphics::Server::Instance()->GetCamera() : nullptr;
    const TowerHud* hud = TowerHud::Instance();
    if ((nullptr == camera) || !hud->IsCrosshairShown())
    {
        return false;
    }
    const vector3 p = camera->GetViewProjection().TransformCoord(vector3(point[0], point[1], point[2]));
    const vector2 cross = hud->GetCrosshairPosition();
    // The offset in fractions of the screen, x positive when the point is right of the crosshair,
    // y positive when it is above. A projected x of 0.2 is screen 0.6, so with the crosshair at
    // 0.5 the offset is 0.1.
    const Offset now{ (0.5f + 0.5f * p.x) - cross.x, cross.y - (0.5f - 0.5f * p.y) };
    if (this->Settling(now))
    {
        return false;
    }
    // what the last motion moved the offset by, per unit, with its sign: the motion's direction is learnt
    const float MinUnit = 1e-5f;
    // Example: a motion of 20 takes the offset from 0.10 to 0.06, so the unit becomes -0.002 and
    // the next correction is 30, cut to 20. A motion with hardly any effect, as at a limit of the
    // view, is not learnt from, since a unit near zero would make the next correction huge.
    if ((0 != this->lastDx) && (std::fabs(now.x - this->lastOffset.x) > MinUnit * std::abs(this->lastDx)))
    {
        this->unit.x = (now.x - this->lastOffset.x) / (float)this->lastDx;
    }
    if ((0 != this->lastDy) && (std::fabs(now.y - this->lastOffset.y) > MinUnit * std::abs(this->lastDy)))
    {
        this->unit.y = (now.y - this->lastOffset.y) / (float)this->lastDy;
    }
    this->lastDx = MotionFor(-now.x, this->unit.x);
    this->lastDy = MotionFor(-now.y, this->unit.y);
    this->lastOffset = now;
    // Both motions are 0 whenever the step ends, so the next sight line does not learn from turns
    // made in between by other steps.
    if ((0 == this->lastDx) && (0 == this->lastDy))
    {
        char text[96];
        std::snprintf(text, sizeof(text), "%.4f %.4f motion %d %d", now.x, now.y, this->sightMotionX,
                      this->sightMotionY);
        this->note = text;
        this->sightMotionX = 0;
        this->sightMotionY = 0;
        return true;
    }
    // Sums what was posted, for the note that ends the step.
    this->sightMotionX += this->lastDx;
    this->sightMotionY += this->lastDy;
    this->PostMotion(this->lastDx, this->lastDy);
    // The offset at the time of posting is the first one Settling compares with.
    this->seenOffset = now;
    this->settleFrames = MaxSettleFrames;
    return false;
}

// The loop of SightOn for one angle: turns an entity's z axis to a pitch in degrees, up being
// positive. The wait, the vertical motion and its sum are shared with SightOn; the learnt unit is
// separate, because here it is degrees a count and not a fraction of the screen.
bool
ScriptRunner::PitchTo(const std::string& name, float degrees)
{
    Game::Entity* entity = LiveEntity(name);
    if (nullptr == entity)
    {
        return false;
    }
    const vector3 z = entity->GetTransform().GetZAxis();
    // A z axis of (0, 0.5, 0.866) gives 30 degrees. The clamp keeps a ratio that rounding has
    // pushed past 1 from turning into NaN.
    const float pitch = std::asin(std::clamp(z.y / z.Length(), -1.0f, 1.0f)) * Degrees;
    // Only the first part of the offset is used; the zero in the second always counts as still.
    if (this->Settling(Offset{ pitch, 0.0f }))
    {
        return false;
    }
    // what the last motion turned the aim by, per count, with its sign
    const float MinUnit = 1e-3f;
    if ((0 != this->lastDy) && (std::fabs(pitch - this->lastPitch) > MinUnit * std::abs(this->lastDy)))
    {
        this->pitchUnit = (pitch - this->lastPitch) / (float)this->lastDy;
    }
    this->lastDy = MotionFor(degrees - pitch, this->pitchUnit);
    this->lastPitch = pitch;
    if (0 == this->lastDy)
    {
        char text[64];
        std::snprintf(text, sizeof(text), "pitch %.3f motion %d", pitch, this->sightMotionY);
        this->note = text;
        this->sightMotionY = 0;
        return true;
    }
    this->sightMotionY += this->lastDy;
    this->PostMotion(0, this->lastDy);
    this->seenOffset = Offset{ pitch, 0.0f };
    this->settleFrames = MaxSettleFrames;
    return false;
}

bool
ScriptRunner::Settling(const Offset& now)
{
    // a motion turns the view some frames after it was posted, and the camera glides after it: it is measured
    // once the wait is long enough and the picture has held still for a frame
    if (this->settleFrames <= 0)
    {
        return false;
    }
    // Compared with the previous call, not with the start of the wait. Before the motion takes
    // effect the view is still as well, which is why stillness alone does not end the wait.
    const bool still =
        (std::fabs(now.x - this->seenOffset.x) < 1e-5f) && (std::fabs(now.y - this->seenOffset.y) < 1e-5f);
    this->seenOffset = now;
    const bool waited = this->settleFrames <= MaxSettleFrames - MinSettleFrames;
    // The countdown runs only while the wait is unfinished. If the maximum were 10 and the minimum
    // 3, the fourth call could be the first to end it, and the tenth would end it even with the
    // view still moving, so the caller cannot wait forever.
    if (!(still && waited) && (--this->settleFrames > 0))
    {
        return true;
    }
    this->settleFrames = 0;
    return false;
}

bool
ScriptRunner::NoteRubble(const std::string& name)
{
    // Looks the entity up by its RubbleName attribute, not by its name. As this is a condition,
    // the script waits until such an entity exists and then notes its x and z.
    Game::Entity* rubble = Managers::EntityManager::Instance()->GetEntityByAttr(
        Attr::Attribute(Attr::RubbleName, nString(name.c_str())), true, false);
    if (nullptr == rubble)
    {
        return false;
    }
    const vector3 p = rubble->GetTransform().GetPosition();
    char text[64];
    std::snprintf(text, sizeof(text), "rubble %.2f %.2f", p.x, p.z);
    this->note = text;
    return true;
}

bool
ScriptRunner::NoteView(const std::string& name)
{
    Game::Entity* entity = LiveEntity(name);
    Graphics::CameraEntity* camera =
        Graphics::Server::HasInstance() ? Graphics::Server::Instance()->GetCamera() : nullptr;
    if ((nullptr == entity) || (nullptr == camera))
    {
        return false;
    }
    // the camera looks along its negative z axis
    const vector3 z = entity->GetTransform().GetZAxis();
    const vector3 view = -camera->GetTransform().GetZAxis();
    char text[96];
    // Four angles in degrees: the entity's heading and pitch, then the camera's heading and pitch,
    // so a trace shows how far the two differ.
    std::snprintf(text, sizeof(text), "view %.3f %.3f %.3f %.3f", std::atan2(z.x, z.z) * Degrees,
                  std::asin(std::clamp(z.y / z.Length(), -1.0f, 1.0f)) * Degrees, std::atan2(view.x, view.z) * Degrees,
                  std::asin(std::clamp(view.y / view.Length(), -1.0f, 1.0f)) * Degrees);
    this->note = text;
    return true;
}

void
ScriptRunner::PostMotion(int dx, int dy)
{
    // Does nothing without a poster. The motion is relative and may be negative; both parts travel
    // packed in the message's point parameter.
    if (this->post)
    {
        this->post(Window::Message{ nD3D9Server::Instance()->GetWindowHandler().GetHwnd(), Window::WmInput, 0,
                                    Window::MakePointParam(dx, dy) });
    }
}

bool
ScriptRunner::IsScreenOpen(const std::string& resource)
{
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = 0; i < windows.Size(); i++)
    {
        // The whole resource name has to match, the same string MatchBotApp writes into its
        // "screen" trace lines, so names can be copied from a trace into a script.
        if (windows[i]->IsOpen() && (resource == windows[i]->GetResource().Get()))
        {
            return true;
        }
    }
    return false;
}
} // namespace MatchBot

//------------------------------------------------------------------------------
//  input/ninputserver_main.cc
//------------------------------------------------------------------------------
#include "input/ninputserver.h"
#include "core/debug.h"
#include "input/ninputmapping.h"
#include "input/ninputstate.h"
#include "kernel/nclassmodule.h"
#include "kernel/nenv.h"
#include "kernel/nkernelserver.h"
#include "kernel/nscriptserver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

nImplementEngineClassWithCmds(nInputServer, "nroot");

nInputServer* nInputServer::Singleton = nullptr;

namespace
{
/// the keyboard's channel names, key codes from 4 on
const char* const KeyNames[] = {
    "bs", "tab", "return", "shift", "ctrl", "menu", "pause", "capital", "esc", "space",
    "prior", "next", "end", "home", "left", "up", "right", "down", "select", "print",
    "exec", "snap", "insert", "delete", "help",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "lwin", "rwin", "apps",
    "num0", "num1", "num2", "num3", "num4", "num5", "num6", "num7", "num8", "num9",
    "mult", "plus", "sep", "minus", "decimal", "divide",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24",
    "numlock", "scroll", "semicolon", "slash", "tilde", "leftbracket", "backslash",
    "rightbracket", "quote", "comma", "underbar", "period", "equality",
};
const int FirstKeyCode = 4;

/// the longest event string and channel description used, with room for the terminator
const int InputStringSize = 128;
/// the longest mapping name, with room for the terminator
const int MappingNameSize = 512;

/// copy a text into a buffer, cut to the buffer's size
void
CopyCut(char* buf, int bufSize, const char* src)
{
    strncpy(buf, src, bufSize - 1);
    buf[bufSize - 1] = 0;
}

/// create an nenv child of the current object holding a text
void
ExportEnv(const char* name, const char* text)
{
    nEnv* env = static_cast<nEnv*>(nKernelServer::Instance()->New("nenv", name));
    env->SetS(text);
}

} // namespace

nInputServer::nInputServer() :
    refScriptServer("/sys/servers/script"),
    logging(false),
    in_begin_map(false),
    mappings(16),
    states(16),
    act_script(0),
    mouseFactor(1.0f),
    mouseInvert(false),
    mousePosX(0.0f),
    mousePosY(0.0f)
{
    n_assert(0 == Singleton);
    Singleton = this;
    nKernelServer* kernel = nKernelServer::Instance();
    this->refStatesDir = kernel->New("nroot", "/sys/share/input/states");
    this->refInputDir = kernel->New("nroot", "/sys/share/input");
    this->ExportDefaultKeyboard();
    this->ExportDefaultMouse();
}

nInputServer::~nInputServer()
{
    n_assert(this->act_script == 0);
    this->FlushEvents();
    if (this->refStatesDir.isvalid())
    {
        this->refStatesDir->Release();
    }
    if (this->refInputDir.isvalid())
    {
        this->refInputDir->Release();
    }
    while (nInputMapping* m = static_cast<nInputMapping*>(this->mappings.RemHead()))
    {
        delete m;
    }
    while (nInputState* s = static_cast<nInputState*>(this->states.RemHead()))
    {
        delete s;
    }
    n_assert(0 != Singleton);
    Singleton = nullptr;
    n_assert(this->events.IsEmpty());
}

nInputServer*
nInputServer::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

void
nInputServer::ExportDefaultKeyboard()
{
    nKernelServer* kernel = nKernelServer::Instance();
    kernel->PushCwd(kernel->New("nroot", "/sys/share/input/devs/keyb0"));
    ExportEnv("inst_name", "Keyboard 0");
    ExportEnv("prod_name", "Default Keyboard");
    kernel->PushCwd(kernel->New("nroot", "channels"));
    for (int i = 0; i < (int)(sizeof(KeyNames) / sizeof(KeyNames[0])); i++)
    {
        ExportChannel(KeyNames[i], nInputEvent::KeyboardDevice, nInputEvent::KeyDown, "key", FirstKeyCode + i);
    }
    kernel->PopCwd();
    kernel->PopCwd();
}

void
nInputServer::ExportDefaultMouse()
{
    nKernelServer* kernel = nKernelServer::Instance();
    kernel->PushCwd(kernel->New("nroot", "/sys/share/input/devs/mouse0"));
    ExportEnv("inst_name", "Mouse 0");
    ExportEnv("prod_name", "Default Mouse");
    kernel->PushCwd(kernel->New("nroot", "channels"));
    for (int i = 0; i < 3; i++)
    {
        char name[16];
        snprintf(name, sizeof(name), "btn%d", i);
        ExportChannel(name, nInputEvent::MouseDevice, nInputEvent::ButtonDown, "btn", i);
    }
    kernel->PopCwd();
    kernel->PopCwd();
}

void
nInputServer::ExportChannel(const char* name, int devId, int type, const char* key, int value)
{
    char buf[InputStringSize];
    snprintf(buf, sizeof(buf), "devid=%d type=%d %s=%d", devId, type, key, value);
    ExportEnv(name, buf);
}

//------------------------------------------------------------------------------
//  events
//------------------------------------------------------------------------------
nInputEvent*
nInputServer::NewEvent()
{
    return new (std::nothrow) nInputEvent;
}

void
nInputServer::ReleaseEvent(nInputEvent* e)
{
    n_assert(e);
    if (e->IsLinked())
    {
        e->Remove();
    }
    delete e;
}

void
nInputServer::LinkEvent(nInputEvent* e)
{
    n_assert(e);
    n_assert(!e->IsLinked());
    this->events.AddTail(e);
}

void
nInputServer::UnlinkEvent(nInputEvent* e)
{
    n_assert(e);
    n_assert(e->IsLinked());
    e->Remove();
}

nInputEvent*
nInputServer::FirstEvent() const
{
    return static_cast<nInputEvent*>(this->events.GetHead());
}

nInputEvent*
nInputServer::NextEvent(const nInputEvent* e) const
{
    n_assert(e);
    return static_cast<nInputEvent*>(e->GetSucc());
}

void
nInputServer::FlushEvents()
{
    while (nNode* n = this->events.RemHead())
    {
        delete static_cast<nInputEvent*>(n);
    }
}

void
nInputServer::FlushInput()
{
    this->FlushEvents();
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        m->Clear();
    }
    for (nInputState* s = static_cast<nInputState*>(this->states.GetHead()); s; s = static_cast<nInputState*>(s->GetSucc()))
    {
        s->Reset();
    }
}

//------------------------------------------------------------------------------
//  per frame
//------------------------------------------------------------------------------
void
nInputServer::Trigger()
{
    if (this->logging)
    {
        this->LogEvents();
    }
    this->UpdateMappings();
    this->EvaluateMappings();
    this->RunScriptCommands();
    this->UpdateMousePos();
}

void
nInputServer::UpdateMappings()
{
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        m->BeginUpdate();
    }
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        for (nInputEvent* e = this->FirstEvent(); e; e = this->NextEvent(e))
        {
            if (!(e->flags & nInputEvent::IgnoreEvent) && EventMatches(m->GetFilter(), e))
            {
                m->Feed(e);
            }
        }
        m->EndUpdate();
    }
}

void
nInputServer::EvaluateMappings()
{
    n_assert(this->act_script == 0);
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        if (nInputState* s = m->GetState())
        {
            if (m->Fires())
            {
                s->Fire();
            }
            s->AddSlider(m->GetSlider());
        }
        else if (!m->GetCommand().IsEmpty() && m->Fires() && (this->act_script < MaxScriptCommands))
        {
            this->scriptQueue[this->act_script++] = m->GetCommand();
        }
    }
}

void
nInputServer::RunScriptCommands()
{
    for (int i = 0; i < this->act_script; i++)
    {
        nString result;
        this->refScriptServer->EvalText(this->scriptQueue[i].Get(), result);
        this->scriptQueue[i].Clear();
    }
    this->act_script = 0;
}

void
nInputServer::UpdateMousePos()
{
    for (nInputEvent* e = this->FirstEvent(); e; e = this->NextEvent(e))
    {
        if ((nInputEvent::MouseMove == e->type) && (nInputEvent::MouseDevice == e->deviceId))
        {
            this->mousePosX = e->relX;
            this->mousePosY = e->relY;
        }
    }
}

bool
nInputServer::EventMatches(const nInputEvent* filter, const nInputEvent* e)
{
    if (filter->deviceId != e->deviceId)
    {
        return false;
    }
    switch (filter->type)
    {
        case nInputEvent::KeyDown:
        case nInputEvent::KeyUp:
            return ((nInputEvent::KeyDown == e->type) || (nInputEvent::KeyUp == e->type)) && (filter->value == e->value);
        case nInputEvent::Char:
            return (nInputEvent::Char == e->type) && (filter->value == e->value);
        case nInputEvent::MouseMove:
            return nInputEvent::MouseMove == e->type;
        case nInputEvent::AxisMove:
            return (nInputEvent::AxisMove == e->type) && (filter->value == e->value);
        case nInputEvent::ButtonDown:
        case nInputEvent::ButtonUp:
            return ((nInputEvent::ButtonDown == e->type) || (nInputEvent::ButtonUp == e->type)) && (filter->value == e->value);
        default:
            return false;
    }
}

//------------------------------------------------------------------------------
//  mappings
//------------------------------------------------------------------------------
nInputMapping*
nInputServer::FirstMapping() const
{
    return static_cast<nInputMapping*>(this->mappings.GetHead());
}

nInputMapping*
nInputServer::NextMapping(const nInputMapping* m)
{
    return static_cast<nInputMapping*>(m->GetSucc());
}

int
nInputServer::GetChannelValue(const char* chnStr, const char* name)
{
    n_assert(chnStr && name);
    char buf[InputStringSize];
    CopyCut(buf, sizeof(buf), chnStr);
    char* save = nullptr;
    for (char* tok = strtok_r(buf, " =", &save); tok; tok = strtok_r(nullptr, " =", &save))
    {
        if (0 == strcmp(tok, name))
        {
            char* value = strtok_r(nullptr, " =", &save);
            return value ? atoi(value) : 0;
        }
    }
    return 0;
}

bool
nInputServer::ParseInputEvent(const char* str, nInputEvent* filter)
{
    n_assert(str && filter);
    char buf[InputStringSize];
    CopyCut(buf, sizeof(buf), str);
    char* colon = strchr(buf, ':');
    if (!colon)
    {
        n_printf("':' expected in input event '%s'\n", str);
        return false;
    }
    *colon = 0;
    // names are looked up as children, never as paths, and a channel must be a description
    nKernelServer* kernel = nKernelServer::Instance();
    nRoot* devs = kernel->Lookup("/sys/share/input/devs");
    nRoot* dev = devs ? devs->Find(buf) : nullptr;
    nRoot* channels = dev ? dev->Find("channels") : nullptr;
    nRoot* chn = channels ? channels->Find(colon + 1) : nullptr;
    if (!chn || !chn->IsA(kernel->FindClass("nenv")))
    {
        return false;
    }
    const char* desc = static_cast<nEnv*>(chn)->GetS();
    filter->deviceId = GetChannelValue(desc, "devid");
    filter->type = (nInputEvent::Type)GetChannelValue(desc, "type");
    switch (filter->type)
    {
        case nInputEvent::KeyDown:
        case nInputEvent::KeyUp:
            filter->value = GetChannelValue(desc, "key");
            break;
        case nInputEvent::AxisMove:
            filter->value = GetChannelValue(desc, "axis");
            break;
        case nInputEvent::ButtonDown:
        case nInputEvent::ButtonUp:
            filter->value = GetChannelValue(desc, "btn");
            break;
        default:
            break;
    }
    return true;
}

void
nInputServer::BeginMap()
{
    n_assert(!this->in_begin_map);
    this->in_begin_map = true;
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        m->SetStale(true);
    }
}

nInputMapping*
nInputServer::FindOrCreateMapping(const char* name, const char* ie_str, const char* is_str)
{
    if (nInputMapping* m = static_cast<nInputMapping*>(this->mappings.Find(name)))
    {
        return m;
    }
    char buf[InputStringSize];
    CopyCut(buf, sizeof(buf), ie_str);
    char* event = buf;
    char* modifier = nullptr;
    char* amp = strchr(buf, '&');
    char* dot = strchr(buf, '.');
    if (amp)
    {
        *amp = 0;
        event = amp + 1;
    }
    if (dot)
    {
        *dot = 0;
        modifier = dot + 1;
    }
    nInputEvent* filter = this->NewEvent();
    n_assert(filter);
    if (!this->ParseInputEvent(event, filter))
    {
        this->ReleaseEvent(filter);
        return nullptr;
    }
    int mask = 0;
    if (modifier)
    {
        if (0 == strcmp(modifier, "pressed"))
        {
            mask = nInputMapping::Pressed;
        }
        else if (0 == strcmp(modifier, "down"))
        {
            mask = nInputMapping::Down;
        }
        else if (0 == strcmp(modifier, "up"))
        {
            mask = nInputMapping::Up;
        }
        else
        {
            n_printf("nInputServer::Map(%s,%s): invalid modifier '%s'!\n", ie_str, is_str, modifier);
        }
    }
    nInputMapping* m = new nInputMapping(this, name, filter, mask);
    this->mappings.AddTail(m);
    return m;
}

bool
nInputServer::Map(const char* ie_str, const char* is_str)
{
    n_assert(this->in_begin_map);
    n_assert(ie_str);
    n_assert(is_str);
    const char* ieStr = ie_str;
    const char* isStr = is_str;
    const int bufSize = MappingNameSize;
    n_assert(ieStr && isStr);
    n_assert(int((strlen(ieStr) + strlen(isStr))) < bufSize);
    char name[MappingNameSize];
    snprintf(name, sizeof(name), "%s_%s", ieStr, isStr);

    nInputMapping* m = this->FindOrCreateMapping(name, ieStr, isStr);
    if (!m)
    {
        return false;
    }
    const char* scriptPrefix = "script:";
    if (0 == strncmp(isStr, scriptPrefix, strlen(scriptPrefix)))
    {
        m->SetCommand(isStr + strlen(scriptPrefix));
    }
    else
    {
        nInputState* s = this->FindState(isStr);
        m->SetState(s ? s : this->CreateState(isStr));
    }
    m->SetStale(false);
    return true;
}

void
nInputServer::EndMap()
{
    n_assert(this->in_begin_map);
    this->in_begin_map = false;
    nInputMapping* m = this->FirstMapping();
    while (m)
    {
        nInputMapping* next = NextMapping(m);
        if (m->IsStale())
        {
            m->Remove();
            delete m;
        }
        m = next;
    }
    for (m = this->FirstMapping(); m; m = NextMapping(m))
    {
        if (m->GetState() && (this->states.Find(m->GetState()->GetName()) != m->GetState()))
        {
            n_error("nInputServer::EndMap(): ALERT! ALERT! ALERT!\n");
        }
    }
}

float
nInputServer::GetSlider(const char* name) const
{
    nInputState* s = this->FindState(name);
    return s ? s->GetSlider() : 0.0f;
}

bool
nInputServer::GetButton(const char* name) const
{
    nInputState* s = this->FindState(name);
    return s ? s->GetButton() : false;
}

nInputState*
nInputServer::FindState(const char* n) const
{
    n_assert(n);
    return static_cast<nInputState*>(this->states.Find(n));
}

nInputState*
nInputServer::CreateState(const char* n)
{
    n_assert(n);
    // the object is only a marker; a name that reads as a path gets none
    bool plainName = (0 != n[0]) && !strchr(n, '/') && (0 != strcmp(n, ".")) && (0 != strcmp(n, ".."));
    if (plainName)
    {
        nKernelServer* kernel = nKernelServer::Instance();
        kernel->PushCwd(this->refStatesDir.get());
        kernel->New("nroot", n);
        kernel->PopCwd();
    }
    nInputState* s = new nInputState(n);
    this->states.AddTail(s);
    return s;
}

void
nInputServer::ReleaseState(nInputState* s)
{
    n_assert(s);
    if (0 == s->Release())
    {
        s->Remove();
        delete s;
    }
}

//------------------------------------------------------------------------------
//  settings
//------------------------------------------------------------------------------
void
nInputServer::SetMouseFactor(float f)
{
    n_printf("nInputServer::SetMouseFactor(%f)\n", f);
    this->mouseFactor = f;
}

float
nInputServer::GetMouseFactor() const
{
    return this->mouseFactor;
}

void
nInputServer::SetInvertMouse(bool b)
{
    n_printf("nInputServer::SetInvertMouse(%s)\n", b ? "true" : "false");
    this->mouseInvert = b;
}

bool
nInputServer::GetInvertMouse() const
{
    return this->mouseInvert;
}

void
nInputServer::GetMousePos(float& x, float& y) const
{
    x = this->mousePosX;
    y = this->mousePosY;
}

//------------------------------------------------------------------------------
//  event log
//------------------------------------------------------------------------------
void
nInputServer::StartLogging()
{
    if (this->logging)
    {
        n_printf("already logging\n");
        return;
    }
    this->logging = true;
}

void
nInputServer::StopLogging()
{
    if (!this->logging)
    {
        n_printf("not logging!\n");
        return;
    }
    this->logging = false;
}

bool
nInputServer::IsLogging() const
{
    return this->logging;
}

void
nInputServer::LogEvents()
{
    for (nInputEvent* e = this->FirstEvent(); e; e = this->NextEvent(e))
    {
        this->LogEvent(e);
    }
}

void
nInputServer::LogEvent(const nInputEvent* e)
{
    static const char* const typeNames[] = { "key_down", "key_up", "char", "mouse_move", "axis_move", "button_down", "button_up" };
    static const struct { int bit; const char* name; } devNames[] = {
        { nInputEvent::KeyboardDevice, "keyb" }, { nInputEvent::MouseDevice, "mouse" }, { nInputEvent::JoystickDevice, "joy" },
        { nInputEvent::JoyMouseDevice, "joymouse" }, { nInputEvent::PadMouseDevice, "padmouse" },
    };
    if ((e->type < nInputEvent::KeyDown) || (e->type > nInputEvent::ButtonUp))
    {
        n_printf("unknown event!\n");
        return;
    }
    const char* dev = "unknown";
    for (const auto& d : devNames)
    {
        if (e->deviceId & d.bit)
        {
            dev = d.name;
            break;
        }
    }
    int num = e->deviceId & 0xFFFF;
    const char* type = typeNames[e->type];
    switch (e->type)
    {
        case nInputEvent::MouseMove:
            n_printf("dev=%s%d type=%s abs=[%d,%d] rel=[%f,%f]\n", dev, num, type, e->absX, e->absY, e->relX, e->relY);
            break;
        case nInputEvent::AxisMove:
            n_printf("dev=%s%d type=%s axis=%d val=%f\n", dev, num, type, e->value, e->axisValue);
            break;
        case nInputEvent::ButtonDown:
        case nInputEvent::ButtonUp:
            n_printf("dev=%s%d type=%s btn=%d xy=[%d,%d]\n", dev, num, type, e->value, e->absX, e->absY);
            break;
        default:
            n_printf("dev=%s%d type=%s key=%d\n", dev, num, type, e->value);
            break;
    }
}

//------------------------------------------------------------------------------
//  focus
//------------------------------------------------------------------------------
void
nInputServer::PutFocusEvent(nInputEvent::Type type)
{
    nInputEvent* e = this->NewEvent();
    n_assert(e);
    e->type = type;
    this->LinkEvent(e);
}

void
nInputServer::ObtainFocus()
{
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        m->NoteUp();
        m->SetSlider(0.0f);
    }
    this->PutFocusEvent(nInputEvent::FocusGained);
}

void
nInputServer::LoseFocus()
{
    for (nInputMapping* m = this->FirstMapping(); m; m = NextMapping(m))
    {
        m->NoteUpWhenPressed();
        m->SetSlider(0.0f);
    }
    this->PutFocusEvent(nInputEvent::FocusLost);
}

//------------------------------------------------------------------------------
//  input/ndi8server_main.cc
//------------------------------------------------------------------------------
#include "input/ndi8server.h"
#include "core/debug.h"
#include "input/backend.h"
#include "input/ndi8device.h"
#include "input/nkeyboarddevice.h"
#include "input/nrelmousedevice.h"
#include "input/nullbackend.h"
#include "kernel/nclassmodule.h"
#include "kernel/nenv.h"

nImplementEngineClass(nDI8Server, "ninputserver");

namespace
{
Input::Backend* CurrentBackend = nullptr;

/// the mouse range
const int MouseRangeMin = -50;
const int MouseRangeMax = 50;
/// joystick settings
const int JoystickDeadZone = 250;
const int JoystickSaturation = 9999;

/// mouse buttons a record can name
const uint32_t MouseNumButtons = 8;

/// the result names
const struct { Input::Result result; const char* name; } ErrorNames[] = {
    { Input::Ok, "DI_OK" },
    { Input::BufferOverflow, "DI_BUFFEROVERFLOW" },
    { Input::PolledDevice, "DI_POLLEDDEVICE" },
    { Input::DownloadSkipped, "DI_DOWNLOADSKIPPED" },
    { Input::EffectRestarted, "DI_EFFECTRESTARTED" },
    { Input::Truncated, "DI_TRUNCATED" },
    { Input::SettingsNotSaved, "DI_SETTINGSNOTSAVED" },
    { Input::TruncatedAndRestarted, "DI_TRUNCATEDANDRESTARTED" },
    { Input::WriteProtect, "DI_WRITEPROTECT" },
    { Input::Pending, "E_PENDING" },
    { Input::Unsupported, "DIERR_UNSUPPORTED" },
    { Input::NoInterface, "DIERR_NOINTERFACE" },
    { Input::BadPointer, "E_POINTER" },
    { Input::Generic, "DIERR_GENERIC" },
    { Input::NoAggregation, "DIERR_NOAGGREGATION" },
    { Input::DeviceNotRegistered, "DIERR_DEVICENOTREG" },
    { Input::DeviceFull, "DIERR_DEVICEFULL" },
    { Input::MoreData, "DIERR_MOREDATA" },
    { Input::NotDownloaded, "DIERR_NOTDOWNLOADED" },
    { Input::HasEffects, "DIERR_HASEFFECTS" },
    { Input::NotExclusiveAcquired, "DIERR_NOTEXCLUSIVEACQUIRED" },
    { Input::IncompleteEffect, "DIERR_INCOMPLETEEFFECT" },
    { Input::NotBuffered, "DIERR_NOTBUFFERED" },
    { Input::EffectPlaying, "DIERR_EFFECTPLAYING" },
    { Input::Unplugged, "DIERR_UNPLUGGED" },
    { Input::ReportFull, "DIERR_REPORTFULL" },
    { Input::MapFileFail, "DIERR_MAPFILEFAIL" },
    { Input::NotFound, "DIERR_NOTFOUND" },
    { Input::HandleExists, "DIERR_HANDLEEXISTS" },
    { Input::BadHandle, "E_HANDLE" },
    { Input::NotAcquired, "DIERR_NOTACQUIRED" },
    { Input::OutOfMemory, "DIERR_OUTOFMEMORY" },
    { Input::NotInitialized, "DIERR_NOTINITIALIZED" },
    { Input::InputLost, "DIERR_INPUTLOST" },
    { Input::InvalidParam, "DIERR_INVALIDPARAM" },
    { Input::BadDriverVersion, "DIERR_BADDRIVERVER" },
    { Input::Acquired, "DIERR_ACQUIRED" },
    { Input::OldVersion, "DIERR_OLDDIRECTINPUTVERSION" },
    { Input::BetaVersion, "DIERR_BETADIRECTINPUTVERSION" },
    { Input::AlreadyInitialized, "DIERR_ALREADYINITIALIZED" },
};
} // namespace

nDI8Server::nDI8Server() :
    refDevices("/sys/share/input/devs"),
    refHwnd("/sys/env/hwnd"),
    di8(nullptr),
    hwnd(0),
    curKeyboard(0),
    curMouse(0)
{
    bool opened = this->OpenDirectInput();
    bool initialized = opened && this->InitDevices();
    if (initialized)
    {
        this->CreateInputDevices();
    }
    if (!opened || !initialized)
    {
        n_error("nDI8Server: Could not initialize DirectInput8!\n");
    }
}

nDI8Server::~nDI8Server()
{
    n_assert(this->di8);
    while (nDI8Device* dev = static_cast<nDI8Device*>(this->di8DevList.RemHead()))
    {
        delete dev;
    }
    while (nInputDevice* dev = static_cast<nInputDevice*>(this->inputDevList.RemHead()))
    {
        delete dev;
    }
    this->di8->Close();
    this->di8 = nullptr;
    n_assert_text(this->di8DevList.IsEmpty() && this->inputDevList.IsEmpty(), "0 == this->head->succ");
}

void
nDI8Server::SetBackend(Input::Backend* backend)
{
    CurrentBackend = backend;
}

Input::Backend*
nDI8Server::GetBackend()
{
    static Input::NullBackend nullBackend;
    return CurrentBackend ? CurrentBackend : &nullBackend;
}

const char*
nDI8Server::GetErrorName(Input::Result result)
{
    for (const auto& e : ErrorNames)
    {
        if (e.result == result)
        {
            return e.name;
        }
    }
    return "UNKNOWN";
}

bool
nDI8Server::OpenDirectInput()
{
    Input::Backend* backend = GetBackend();
    Input::Result r = backend->Open();
    if (!Input::Succeeded(r))
    {
        n_printf("nDI8Server: DirectInput8Create() failed with '%s'!\n", GetErrorName(r));
        return false;
    }
    this->di8 = backend;
    return true;
}

bool
nDI8Server::InitDevices()
{
    n_assert(this->di8);
    Input::Result r = this->di8->EnumDevices(EnumDeviceCallback, this);
    if (!Input::Succeeded(r))
    {
        n_printf("nDI8Server: EnumDevices() failed with '%s'\n", GetErrorName(r));
        n_printf("nDI8Server: Failed to initialize DInput devices!\n");
        return false;
    }
    return true;
}

bool
nDI8Server::EnumDeviceCallback(const Input::DeviceInstance& inst, void* user)
{
    static_cast<nDI8Server*>(user)->OpenDevice(inst);
    return true;
}

void
nDI8Server::OpenDevice(const Input::DeviceInstance& inst)
{
    nDI8Device::DeviceType type;
    switch (inst.deviceType & 0xFF)
    {
        case Input::MouseType: type = nDI8Device::Mouse; break;
        case Input::KeyboardType: type = nDI8Device::Keyboard; break;
        case Input::JoystickType:
        case Input::GamepadType: type = nDI8Device::Joystick; break;
        default: return;
    }
    n_assert(this->di8);
    Input::Device* device = nullptr;
    Input::Result r = this->di8->CreateDevice(inst.instance, &device);
    if (!Input::Succeeded(r) || !device)
    {
        n_printf("nDI8Server: failed to create device '%s' with '%s'\n", inst.instanceName, GetErrorName(r));
        return;
    }
    Input::Capabilities caps{ 0, 0, 0 };
    if (!Input::Succeeded(device->GetCapabilities(&caps)))
    {
        n_printf("nDI8Server: GetCapabilities() failed!\n");
        delete device;
        return;
    }
    nDI8Device* dev = new nDI8Device(device, inst.instanceName, inst.productName, type, caps.axes, caps.buttons, caps.povs);
    this->di8DevList.AddTail(dev);

    int window = this->GetWindowHandle();
    n_assert2(0 != window, "/sys/env/hwnd is NULL -- perhaps nWin32WindowHandler::OpenWindow() has not been called.");
    r = device->SetCooperativeLevel((uint32_t)window, CooperativeLevel);
    if (!Input::Succeeded(r))
    {
        n_printf("SetCooperativeLevel() failed on '%s' with '%s'\n", inst.instanceName, GetErrorName(r));
    }
    this->SetupDevice(dev);
    device->Acquire();
}

void
nDI8Server::SetupDevice(nDI8Device* dev)
{
    Input::Device* device = dev->GetDevice();
    switch (dev->GetDeviceType())
    {
        case nDI8Device::Keyboard:
            device->SetDataFormat(Input::KeyboardFormat);
            break;
        case nDI8Device::Mouse:
            device->SetDataFormat(Input::MouseFormat);
            device->SetProperty(Input::BufferSizeProperty, InputBufferSize);
            device->SetProperty(Input::AxisModeProperty, Input::RelativeAxes);
            device->SetRange(MouseRangeMin, MouseRangeMax);
            dev->SetRange(MouseRangeMin, MouseRangeMax);
            break;
        default:
        {
            device->SetDataFormat(Input::JoystickFormat);
            device->SetProperty(Input::BufferSizeProperty, InputBufferSize);
            device->SetProperty(Input::AxisModeProperty, Input::AbsoluteAxes);
            device->SetProperty(Input::DeadZoneProperty, JoystickDeadZone);
            device->SetProperty(Input::SaturationProperty, JoystickSaturation);
            int32_t min = 0;
            int32_t max = 0;
            if (Input::Succeeded(device->GetRange(&min, &max)))
            {
                dev->SetRange(min, max);
            }
            break;
        }
    }
}

void
nDI8Server::CreateInputDevices()
{
    nKernelServer* kernel = nKernelServer::Instance();
    for (nDI8Device* dev = static_cast<nDI8Device*>(this->di8DevList.GetHead()); dev; dev = static_cast<nDI8Device*>(dev->GetSucc()))
    {
        nInputDevice* inputDev = nullptr;
        if (nDI8Device::Keyboard == dev->GetDeviceType())
        {
            inputDev = new nKeyboardDevice(kernel, this, dev, this->curKeyboard++, 0, dev->GetNumButtons(), 0);
        }
        else if (nDI8Device::Mouse == dev->GetDeviceType())
        {
            inputDev = new nRelMouseDevice(kernel, this, dev, this->curMouse++, dev->GetNumAxes(), dev->GetNumButtons(), 0);
            inputDev->SetRange(dev->GetRangeMin(), dev->GetRangeMax());
        }
        if (inputDev)
        {
            inputDev->Export(this->refDevices.get());
            this->inputDevList.AddTail(inputDev);
        }
    }
}

int
nDI8Server::GetWindowHandle()
{
    nEnv* env = this->refHwnd.get();
    n_assert(nArg::Int == env->GetType());
    return env->GetI();
}

void
nDI8Server::SetCooperativeLevels(int window)
{
    this->hwnd = window;
    for (nDI8Device* dev = static_cast<nDI8Device*>(this->di8DevList.GetHead()); dev; dev = static_cast<nDI8Device*>(dev->GetSucc()))
    {
        Input::Device* diDev = dev->GetDevice();
        n_assert(diDev);
        diDev->Unacquire();
        Input::Result r = diDev->SetCooperativeLevel((uint32_t)window, CooperativeLevel);
        if (!Input::Succeeded(r))
        {
            n_printf("SetCooperativeLevel() failed on '%s' with '%s'\n", dev->GetInstanceName().Get(), GetErrorName(r));
        }
    }
}

nInputDevice*
nDI8Server::FirstInputDevice() const
{
    return static_cast<nInputDevice*>(this->inputDevList.GetHead());
}

nInputDevice*
nDI8Server::NextInputDevice(const nInputDevice* dev) const
{
    n_assert(dev);
    return static_cast<nInputDevice*>(dev->GetSucc());
}

void
nDI8Server::Trigger()
{
    int window = this->GetWindowHandle();
    if (window != this->hwnd)
    {
        this->SetCooperativeLevels(window);
    }
    for (nInputDevice* dev = this->FirstInputDevice(); dev; dev = this->NextInputDevice(dev))
    {
        dev->BeginFrame();
    }
    for (nDI8Device* dev = static_cast<nDI8Device*>(this->di8DevList.GetHead()); dev; dev = static_cast<nDI8Device*>(dev->GetSucc()))
    {
        this->ReadDevice(dev);
    }
    for (nInputDevice* dev = this->FirstInputDevice(); dev; dev = this->NextInputDevice(dev))
    {
        dev->EndFrame();
    }
    nInputServer::Trigger();
}

void
nDI8Server::ReadDevice(nDI8Device* dev)
{
    Input::Device* diDev = dev->GetDevice();
    Input::Result r = diDev->Acquire();
    if ((Input::Ok != r) && (Input::BufferOverflow != r))
    {
        return;
    }
    diDev->Poll();
    Input::Record records[InputBufferSize];
    uint32_t count = InputBufferSize;
    if (!Input::Succeeded(diDev->GetDeviceData(records, &count, 0)))
    {
        return;
    }
    for (nInputDevice* inputDev = this->FirstInputDevice(); inputDev; inputDev = this->NextInputDevice(inputDev))
    {
        if (inputDev->GetDI8Device() == dev)
        {
            for (uint32_t i = 0; (i < count) && (i < (uint32_t)InputBufferSize); i++)
            {
                this->DispatchRecord(dev, inputDev, records[i]);
            }
        }
    }
}

void
nDI8Server::DispatchRecord(nDI8Device* dev, nInputDevice* inputDev, const Input::Record& rec)
{
    // records of buttons the device does not have are ignored
    int numButtons = inputDev->GetNumButtons();
    uint32_t offset = rec.offset;
    bool pressed = 0 != (rec.data & 0x80);
    switch (dev->GetDeviceType())
    {
        case nDI8Device::Keyboard:
            if ((offset >= 1) && ((int)(offset - 1) < numButtons))
            {
                inputDev->OnButton((int)offset - 1, pressed);
            }
            break;
        case nDI8Device::Mouse:
            if ((Input::MouseX == offset) || (Input::MouseY == offset) || (Input::MouseWheel == offset))
            {
                inputDev->OnAxis((int)(offset / 4), (int)(int32_t)rec.data);
            }
            else if ((offset >= Input::MouseButton0) && (offset < Input::MouseButton0 + MouseNumButtons) &&
                     ((int)(offset - Input::MouseButton0) < numButtons))
            {
                inputDev->OnButton((int)(offset - Input::MouseButton0), pressed);
            }
            break;
        default:
            // joysticks and game pads have no input devices
            break;
    }
}

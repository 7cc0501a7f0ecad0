//------------------------------------------------------------------------------
//  input/nullbackend.cc
//------------------------------------------------------------------------------
#include "input/nullbackend.h"
#include "input/nulldevice.h"

#include <cstdarg>
#include <cstdio>

namespace Input
{
// Plays the part of a real backend from a scripted list of entries. AddDevice fills the list, the
// Fail methods store results that later calls return, and CreateDevice makes a NullDevice from an
// entry and remembers it as live. Inject reaches that device through the entry, while the device
// calls back for the foreground state, its acquire result and the log. Both sides hold plain
// pointers to each other, so each destructor clears the other's.
Backend::~Backend()
{
}

NullBackend::NullBackend() :
    openResult(Ok),
    enumResult(Ok),
    foreground(true),
    open(false),
    clock(0)
{
}

NullBackend::~NullBackend()
{
    // A device that outlives the backend must not call into it, so its pointer is cleared;
    // NullDevice tests for null before each use.
    for (Entry& e : this->entries)
    {
        if (e.live)
        {
            e.live->backend = nullptr;
        }
    }
}

uint32_t
NullBackend::AddDevice(DeviceType type, const char* instanceName, const char* productName, const Capabilities& caps)
{
    this->entries.push_back(Entry{ type, instanceName, productName, caps, Ok, Ok, nullptr });
    // The size after the push is the instance: the first device is 1, the second 2. Entries are
    // never removed, so instances stay valid.
    return (uint32_t)this->entries.size();
}

NullBackend::Entry*
NullBackend::Find(uint32_t instance)
{
    if ((instance < 1) || (instance > this->entries.size()))
    {
        return nullptr;
    }
    // Instance 3 is entries[2]. The pointer holds only until AddDevice grows the vector, so use it
    // at once and don't store it.
    return &this->entries[instance - 1];
}

void
NullBackend::FailOpen(Result result)
{
    this->openResult = result;
}

void
NullBackend::FailEnumerate(Result result)
{
    this->enumResult = result;
}

void
NullBackend::FailCreate(uint32_t instance, Result result)
{
    if (Entry* e = this->Find(instance))
    {
        e->createResult = result;
    }
}

void
NullBackend::FailAcquire(uint32_t instance, Result result)
{
    if (Entry* e = this->Find(instance))
    {
        e->acquireResult = result;
    }
}

void
NullBackend::SetForeground(bool f)
{
    // Devices aren't told. Each sees the change at its next foreground check, so going behind and
    // back between two checks loses nothing.
    this->foreground = f;
}

bool
NullBackend::IsForeground() const
{
    return this->foreground;
}

bool
NullBackend::Inject(uint32_t instance, uint32_t offset, uint32_t data)
{
    Entry* e = this->Find(instance);
    if (!e || !e->live)
    {
        return false;
    }
    // One clock serves all devices, so time stamps order records across them. The result stays
    // true even when Push drops the record.
    e->live->Push(offset, data, ++this->clock);
    return true;
}

const std::vector<std::string>&
NullBackend::GetLog() const
{
    return this->log;
}

void
NullBackend::ClearLog()
{
    this->log.clear();
}

void
NullBackend::Log(const char* format, ...)
{
    // Longer lines are cut to 255 characters and the terminator.
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    this->log.push_back(line);
}

Result
NullBackend::Open()
{
    if (Succeeded(this->openResult))
    {
        this->open = true;
    }
    return this->openResult;
}

void
NullBackend::Close()
{
    this->open = false;
}

Result
NullBackend::EnumDevices(EnumCallback callback, void* user)
{
    if (!this->open)
    {
        return NotInitialized;
    }
    if (!callback)
    {
        return InvalidParam;
    }
    if (!Succeeded(this->enumResult))
    {
        return this->enumResult;
    }
    for (size_t i = 0; i < this->entries.size(); i++)
    {
        const Entry& e = this->entries[i];
        // The texts point into the entry's strings, so a callback that wants to keep them must
        // copy them.
        DeviceInstance d{ (uint32_t)(i + 1), e.type, e.instanceName.c_str(), e.productName.c_str() };
        if (!callback(d, user))
        {
            // Stopping early is no failure; the result is still Ok.
            break;
        }
    }
    return Ok;
}

Result
NullBackend::CreateDevice(uint32_t instance, Device** device)
{
    if (!device)
    {
        return BadPointer;
    }
    *device = nullptr;
    // The output is already null here, so a failure from this point on leaves the caller no stale
    // pointer.
    if (!this->open)
    {
        return NotInitialized;
    }
    Entry* e = this->Find(instance);
    if (!e)
    {
        return NotFound;
    }
    if (!Succeeded(e->createResult))
    {
        return e->createResult;
    }
    NullDevice* d = new NullDevice(this, instance, e->caps);
    // The entry only refers to the device; the caller owns and deletes it. Creating an instance
    // again makes Inject feed the newer device.
    e->live = d;
    *device = d;
    return Ok;
}
} // namespace Input

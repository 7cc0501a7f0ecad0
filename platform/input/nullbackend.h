#pragma once
//------------------------------------------------------------------------------
//  Input::NullBackend
//
//  Scripted devices without hardware: a test adds devices with their
//  capabilities, makes opening, enumerating, creating or acquiring fail,
//  injects records and switches the window between front and back. Calls
//  that set a device up are logged as "Name(instance, arguments)".
//------------------------------------------------------------------------------
#include "input/backend.h"

#include <string>
#include <vector>

namespace Input
{
class NullDevice;

class NullBackend : public Backend
{
public:
    /// no devices, nothing fails, the window in front
    NullBackend();
    ~NullBackend() override;

    /// add a device; returns its instance
    uint32_t AddDevice(DeviceType type, const char* instanceName, const char* productName, const Capabilities& caps);
    /// make Open fail with a result (Ok: succeed)
    void FailOpen(Result result);
    /// make EnumDevices fail with a result (Ok: succeed)
    void FailEnumerate(Result result);
    /// make creating an instance fail with a result (Ok: succeed)
    void FailCreate(uint32_t instance, Result result);
    /// make acquiring an instance fail with a result (Ok: succeed)
    void FailAcquire(uint32_t instance, Result result);
    /// put the window in front or behind
    void SetForeground(bool foreground);
    /// true while the window is in front
    bool IsForeground() const;
    /// hand a record to the live device of an instance; false when none exists
    bool Inject(uint32_t instance, uint32_t offset, uint32_t data);
    /// the set-up calls so far
    const std::vector<std::string>& GetLog() const;
    /// forget the calls so far
    void ClearLog();

    Result Open() override;
    void Close() override;
    Result EnumDevices(EnumCallback callback, void* user) override;
    Result CreateDevice(uint32_t instance, Device** device) override;

private:
    friend class NullDevice;

    /// one scripted device
    struct Entry
    {
        DeviceType type;
        std::string instanceName;
        std::string productName;
        Capabilities caps;
        Result createResult;
        Result acquireResult;
        NullDevice* live;
    };

    /// the entry of an instance, null for none
    Entry* Find(uint32_t instance);
    /// log a call
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::vector<Entry> entries;
    std::vector<std::string> log;
    Result openResult;
    Result enumResult;
    bool foreground;
    bool open;
    uint32_t clock;
};
} // namespace Input

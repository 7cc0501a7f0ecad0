//------------------------------------------------------------------------------
//  input/nulldevice.cc
//------------------------------------------------------------------------------
#include "input/nulldevice.h"
#include "input/nullbackend.h"

namespace Input
{
// Adds scripting and logging to BufferDevice, which does the real work. The set-up overrides log
// their arguments first and then forward to the base, so refused calls appear in the log too.
// Every use of the backend is guarded, because its destructor sets the pointer to null while the
// device may live on.
NullDevice::NullDevice(NullBackend* b, uint32_t i, const Capabilities& caps) :
    BufferDevice(caps),
    backend(b),
    instance(i)
{
}

NullDevice::~NullDevice()
{
    if (this->backend)
    {
        if (NullBackend::Entry* e = this->backend->Find(this->instance))
        {
            // If the instance was created twice, live names the second device; deleting the first
            // must leave that link alone.
            if (this == e->live)
            {
                e->live = nullptr;
            }
        }
    }
}

Result
NullDevice::SetDataFormat(DataFormat format)
{
    if (this->backend)
    {
        this->backend->Log("SetDataFormat(%u, %d)", this->instance, (int)format);
    }
    return BufferDevice::SetDataFormat(format);
}

Result
NullDevice::SetCooperativeLevel(uint32_t window, uint32_t flags)
{
    if (this->backend)
    {
        this->backend->Log("SetCooperativeLevel(%u, %u, %u)", this->instance, window, flags);
    }
    return BufferDevice::SetCooperativeLevel(window, flags);
}

Result
NullDevice::SetProperty(Property property, int32_t value)
{
    if (this->backend)
    {
        this->backend->Log("SetProperty(%u, %d, %d)", this->instance, (int)property, value);
    }
    return BufferDevice::SetProperty(property, value);
}

Result
NullDevice::SetRange(int32_t min, int32_t max)
{
    if (this->backend)
    {
        this->backend->Log("SetRange(%u, %d, %d)", this->instance, min, max);
    }
    return BufferDevice::SetRange(min, max);
}

Result
NullDevice::Acquire()
{
    if (this->backend)
    {
        NullBackend::Entry* e = this->backend->Find(this->instance);
        // The scripted failure returns before the base runs, so neither the settings nor an
        // existing acquisition are looked at or changed. Acquire is not logged, unlike Unacquire.
        if (e && !Succeeded(e->acquireResult))
        {
            return e->acquireResult;
        }
    }
    return BufferDevice::Acquire();
}

Result
NullDevice::Unacquire()
{
    if (this->backend)
    {
        this->backend->Log("Unacquire(%u)", this->instance);
    }
    return BufferDevice::Unacquire();
}

bool
NullDevice::InForeground() const
{
    // Without a backend the window counts as behind: a CoopForeground device loses its acquisition
    // at the next check and can't acquire again, while a CoopBackground one is unaffected.
    return this->backend && this->backend->IsForeground();
}
} // namespace Input

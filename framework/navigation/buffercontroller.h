#pragma once
//------------------------------------------------------------------------------
//  Navigation::BufferController
//
//  A small pool of path-node buffers lent to the running path searches; the
//  buffer returned last goes out first.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "navigation/pathnodebuffer.h"
#include "util/array.h"
#include "util/fixedarray.h"

namespace Navigation
{
class BufferController : public Foundation::RefCounted
{
    FrameworkDeclareClass(BufferController);
    DeclareSingleton(BufferController);

public:
    /// constructor, no buffers
    BufferController();

    /// own count empty buffers, all free
    void Setup(int count);
    /// true when a buffer can be lent
    bool HasFreeBuffer() const;
    /// lend the most recently returned buffer
    PathNodeBuffer* RequestBuffer();
    /// take a buffer back; returns null for the caller's field
    PathNodeBuffer* ReleaseBuffer(PathNodeBuffer* buffer);
    /// bytes held by the buffers and the controller
    int GetMemorySize() const;

protected:
    /// destructor
    virtual ~BufferController();

private:
    Util::Array<PathNodeBuffer*> freeBuffer;
    Util::FixedArray<PathNodeBuffer> buffer;
};
} // namespace Navigation

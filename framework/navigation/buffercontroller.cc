//------------------------------------------------------------------------------
//  navigation/buffercontroller.cc
//------------------------------------------------------------------------------
#include "navigation/buffercontroller.h"

namespace Navigation
{
// Lends path-node buffers out of one fixed array through a list of free pointers used as a stack.
// Setup must run before the first RequestBuffer, and HasFreeBuffer should be asked first, because
// a request on an empty pool asserts.
FrameworkImplementClass(Navigation::BufferController, Foundation::RefCounted);
ImplementSingleton(Navigation::BufferController);

BufferController::BufferController()
{
    ConstructSingleton;
}

BufferController::~BufferController()
{
    DestructSingleton;
}

void
BufferController::Setup(int count)
{
    // The free list holds addresses inside the array, so old entries go before the array is
    // resized.
    this->freeBuffer.Clear();
    this->buffer.SetSize(count);
    for (int i = 0; i < count; i++)
    {
        this->freeBuffer.Append(&this->buffer[i]);
    }
}

bool
BufferController::HasFreeBuffer() const
{
    return !this->freeBuffer.IsEmpty();
}

PathNodeBuffer*
BufferController::RequestBuffer()
{
    n_assert(0 < this->freeBuffer.Size());
    n_assert(0 < this->buffer.Size());
    // Taking the last entry shifts nothing; after Setup(3) the first request gets buffer 2.
    PathNodeBuffer* result = this->freeBuffer.Back();
    this->freeBuffer.EraseIndex(this->freeBuffer.Size() - 1);
    return result;
}

PathNodeBuffer*
BufferController::ReleaseBuffer(PathNodeBuffer* buf)
{
    n_assert(buf != 0);
    this->freeBuffer.Append(buf);
    return 0;
}

int
BufferController::GetMemorySize() const
{
    int size = (int)sizeof(BufferController);
    for (int i = 0; i < this->buffer.Size(); i++)
    {
        size += this->buffer[i].GetMemorySize();
    }
    return size;
}
} // namespace Navigation

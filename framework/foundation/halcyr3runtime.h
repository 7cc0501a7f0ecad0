#pragma once
//------------------------------------------------------------------------------
//  Halcyr3::Halcyr3Runtime
//
//  Tells that the foundation layer is running on the calling thread: the
//  application opens it after the foundation server and checks it at the
//  start of every frame. One per thread.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "core/singleton.h"

namespace Halcyr3
{
class Halcyr3Runtime : public Core::RefCounted
{
    CoreDeclareClass(Halcyr3Runtime);
    DeclareThreadLocalSingleton(Halcyr3Runtime);

public:
    /// constructor, not valid
    Halcyr3Runtime();
    /// destructor
    virtual ~Halcyr3Runtime();

    /// mark the foundation layer running
    void Open();
    /// mark it stopped
    void Close();
    /// true while open
    bool IsValid() const;
    /// per-frame check that the runtime is open
    void OnFrame();

private:
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
Halcyr3Runtime::IsValid() const
{
    return this->isValid;
}
} // namespace Halcyr3

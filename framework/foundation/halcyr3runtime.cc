//------------------------------------------------------------------------------
//  foundation/halcyr3runtime.cc
//------------------------------------------------------------------------------
#include "foundation/halcyr3runtime.h"
#include "foundation/calllog.h"

namespace Halcyr3
{
// Keeps an open/closed flag on a per-thread singleton. Open and Close must alternate, starting
// with Open, and OnFrame may run only between them; asserts check this, and both transitions go to
// the call journal while it is on.
CoreImplementClass(Halcyr3::Halcyr3Runtime, 'H3RT', Core::RefCounted);
ImplementThreadLocalSingleton(Halcyr3::Halcyr3Runtime);

Halcyr3Runtime::Halcyr3Runtime() :
    isValid(false)
{
    ConstructSingleton;
}

Halcyr3Runtime::~Halcyr3Runtime()
{
    DestructSingleton;
}

void
Halcyr3Runtime::Open()
{
    // A second Open without a Close in between fails before anything is journaled.
    n_assert(!this->isValid);
    Foundation::CallLog::Record("Halcyr3::Halcyr3Runtime::Open");
    this->isValid = true;
}

void
Halcyr3Runtime::Close()
{
    n_assert(this->isValid);
    Foundation::CallLog::Record("Halcyr3::Halcyr3Runtime::Close");
    this->isValid = false;
}

void
Halcyr3Runtime::OnFrame()
{
    n_assert(this->isValid);
}
} // namespace Halcyr3

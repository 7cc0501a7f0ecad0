//------------------------------------------------------------------------------
//  graphics/animtable.cc
//------------------------------------------------------------------------------
#include "graphics/animtable.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::AnimTable, Foundation::RefCounted);

AnimTable::AnimTable() :
    isOpen(false)
{
}

AnimTable::~AnimTable()
{
    n_assert(!this->isOpen);
}

bool
AnimTable::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
    return true;
}

void
AnimTable::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}

bool
AnimTable::IsOpen() const
{
    return this->isOpen;
}
} // namespace Graphics

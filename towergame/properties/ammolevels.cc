//------------------------------------------------------------------------------
//  properties/ammolevels.cc
//------------------------------------------------------------------------------
#include "properties/ammolevels.h"

namespace Message
{
// Registers the message class and gives index-checked access to its levels, which are zero until a
// sender or a queried tower sets them.
FrameworkImplementClass(Message::AmmoLevels, Message::Msg);
MessageImplementId(Message::AmmoLevels);

void
AmmoLevels::SetLevel(int index, int32_t value)
{
    // An index outside 0 to 2 would reach beyond the array.
    n_assert((index >= 0) && (index < NumLevels));
    this->levels[index] = value;
}

int32_t
AmmoLevels::GetLevel(int index) const
{
    n_assert((index >= 0) && (index < NumLevels));
    return this->levels[index];
}
} // namespace Message

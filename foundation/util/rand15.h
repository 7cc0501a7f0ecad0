#pragma once
//------------------------------------------------------------------------------
//  Util::Rand15
//
//  The next value of the C library generator reduced to 15 bits (0 ... 32767),
//  the range that random values divided by 32767 rely on. Seeded with srand.
//------------------------------------------------------------------------------

namespace Util
{
/// a pseudo-random integer from 0 to 32767
int Rand15();
} // namespace Util

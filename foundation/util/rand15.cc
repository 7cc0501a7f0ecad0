//------------------------------------------------------------------------------
//  util/rand15.cc
//------------------------------------------------------------------------------
#include "util/rand15.h"

#include <cstdlib>

namespace Util
{
// Keeps the low 15 bits of rand, so 32767 stays and 32768 becomes 0.
int
Rand15()
{
    return std::rand() & 0x7fff;
}
} // namespace Util

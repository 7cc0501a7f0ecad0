//------------------------------------------------------------------------------
//  physics/materialtable.cc
//------------------------------------------------------------------------------
#include "physics/materialtable.h"

namespace Physics
{
int
MaterialTable::StringToMaterialType(const char* /*name*/)
{
    return -1;
}
} // namespace Physics

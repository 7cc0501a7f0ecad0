//------------------------------------------------------------------------------
//  vegetation/grasspatchentity.cc
//------------------------------------------------------------------------------
#include "vegetation/grasspatchentity.h"

namespace Vegetation
{
GrassPatchEntity::GrassPatchEntity()
{
}

GrassPatchEntity::~GrassPatchEntity()
{
}

void
GrassPatchEntity::SetLocalBox(const bbox3& box)
{
    this->localBox = box;
    this->globalBoxDirty = true;
}
} // namespace Vegetation

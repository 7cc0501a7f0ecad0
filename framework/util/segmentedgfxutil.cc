//------------------------------------------------------------------------------
//  util/segmentedgfxutil.cc
//------------------------------------------------------------------------------
#include "util/segmentedgfxutil.h"
#include "graphics/entity.h"

namespace Util
{
Util::Array<Ptr<Graphics::Entity>>
SegmentedGfxUtil::CreateGraphicsEntities(const nString&, const matrix44&, bool)
{
    Util::Array<Ptr<Graphics::Entity>> entities;
    entities.Append(Graphics::Entity::Create());
    return entities;
}
} // namespace Util

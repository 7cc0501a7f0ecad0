//------------------------------------------------------------------------------
//  navigation/boxblockade.cc
//------------------------------------------------------------------------------
#include "navigation/boxblockade.h"
#include "gfx2/ngfxserver2.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"

#include <cmath>

namespace Navigation
{
// Finds the map nodes covered by a box by carrying node positions into the box's local space,
// where one fixed limit per axis serves for rotated and scaled boxes alike. SetTransform rebuilds
// the node index list from the current map, and RenderDebug draws the same transform.
FrameworkImplementClass(Navigation::BoxBlockade, Navigation::Blockade);

namespace
{
/// half the box's size plus a margin, in local coordinates
const float HalfExtent = 0.55f;
} // namespace

BoxBlockade::BoxBlockade()
{
}

BoxBlockade::~BoxBlockade()
{
}

void
BoxBlockade::SetTransform(const matrix44& m)
{
    this->nodes.Clear();
    this->transform = m;
    matrix44 inverse = m;
    inverse.Invert();
    Map* map = NavigationServer::Instance()->GetMap();
    if (0 == map)
    {
        return;
    }
    for (int32_t i = 0; i < map->nodes.Size(); i++)
    {
        const vector3 local = inverse.TransformPoint(map->nodes[i].position);
        // The margin scales with the box: a box 10 units wide reaches 5.5 units from its centre,
        // not 5.
        if ((std::fabs(local.x) <= HalfExtent) && (std::fabs(local.y) <= HalfExtent) &&
            (std::fabs(local.z) <= HalfExtent))
        {
            this->nodes.Append(i);
        }
    }
}

void
BoxBlockade::RenderDebug()
{
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, this->transform, this->GetDebugColor());
}
} // namespace Navigation

//------------------------------------------------------------------------------
//  navigation/sphereblockade.cc
//------------------------------------------------------------------------------
#include "navigation/sphereblockade.h"
#include "gfx2/ngfxserver2.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"

namespace Navigation
{
// Places a spherical blockade by one matrix, which both selects the covered map nodes and draws
// the debug sphere. The node list is a snapshot, taken in SetTransform from the server's map of
// that moment.
FrameworkImplementClass(Navigation::SphereBlockade, Navigation::Blockade);

SphereBlockade::SphereBlockade()
{
}

SphereBlockade::~SphereBlockade()
{
}

void
SphereBlockade::SetTransform(const matrix44& m)
{
    this->transform = m;
    // Cleared first, so that without a map no nodes of the former place remain.
    this->nodes.Clear();
    Map* map = NavigationServer::Instance()->GetMap();
    if (0 != map)
    {
        this->nodes = map->GetNodesInRadius(m.GetPosition(), m.GetZAxis().Length());
    }
}

void
SphereBlockade::RenderDebug()
{
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Sphere, this->transform, this->GetDebugColor());
}
} // namespace Navigation

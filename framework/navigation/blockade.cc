//------------------------------------------------------------------------------
//  navigation/blockade.cc
//------------------------------------------------------------------------------
#include "navigation/blockade.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"

namespace Navigation
{
FrameworkImplementClass(Navigation::Blockade, Foundation::RefCounted);

namespace
{
/// the weight an active blockade adds around each covered node
const float BlockadeWeight = 0.25f;
/// the weight from which a node stays a border node
const float BorderWeight = 0.2f;
} // namespace

Blockade::Blockade() :
    active(false)
{
}

Blockade::~Blockade()
{
}

void
Blockade::SetTransform(const matrix44& /*m*/)
{
}

void
Blockade::RenderDebug()
{
}

vector4
Blockade::GetDebugColor() const
{
    return this->active ? vector4(1.0f, 0.2f, 0.2f, 0.3f) : vector4(0.2f, 1.0f, 0.2f, 0.3f);
}

void
Blockade::ApplyToMap()
{
    Map* map = NavigationServer::Instance()->GetMap();
    if (0 == map)
    {
        // Without a map nothing is changed and the server is not notified.
        return;
    }
    for (int i = 0; i < this->nodes.Size(); i++)
    {
        const int32_t nodeIndex = this->nodes[i];
        Map::Node& node = map->nodes[nodeIndex];
        // Switches the covered node itself; the loop below treats the nodes around it.
        node.enabled = !this->active;
        for (int32_t n = 0; n < node.numNeighbors; n++)
        {
            Map::Node& neighbor = map->nodes[map->GetNeighbor(nodeIndex, n)];
            if (this->active)
            {
                // Weights add up per covered node. A neighbour of two covered nodes rises from 0
                // to 0.5; switching off lowers it to 0.25, still at least 0.2 and so a border,
                // then to 0, which clears the mark. Since the change is relative, each inactive
                // call must follow one active call with the same nodes.
                neighbor.weight += BlockadeWeight;
                neighbor.border = true;
            }
            else
            {
                neighbor.weight -= BlockadeWeight;
                neighbor.border = neighbor.weight >= BorderWeight;
            }
        }
    }
    // Called once after the last node, so restarted searches see the finished map and not a
    // half-updated one.
    NavigationServer::Instance()->OnMapChanged();
}
} // namespace Navigation

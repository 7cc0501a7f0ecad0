//------------------------------------------------------------------------------
//  graphics/visibilitychecker.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitychecker.h"
#include "graphics/visibilitybox.h"
#include "graphics/visibilitycluster.h"
#include "graphics/visibilityserver.h"

namespace Graphics
{
// Decides from clusters and boxes whether its owner may be seen, and reports each answer to the
// visibility server's count. Both checks pass unless there is evidence against the owner, so a new
// checker passes them. SetBoundingBox only marks the box list as outdated, and the query waits for
// CheckBoxVisibility.
VisibilityChecker::VisibilityChecker() :
    bbox(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f)),
    visBoxes(0, 8),
    visClusters(0, 8),
    enabled(true),
    boxesDirty(false)
{
}

VisibilityChecker::~VisibilityChecker()
{
}

void
VisibilityChecker::SetEnabled(bool b)
{
    this->enabled = b;
}

void
VisibilityChecker::SetBoundingBox(const bbox3& box)
{
    this->bbox = box;
    this->boxesDirty = true;
}

void
VisibilityChecker::AttachVisibilityCluster(const Ptr<VisibilityCluster>& cluster)
{
    this->visClusters.Append(cluster);
    // The index is read once, here, so it must be final by now and fit the 64 bits.
    this->clusterBits.SetBit(cluster->GetIndex());
}

void
VisibilityChecker::Clear()
{
    // boxesDirty keeps its value: if it is false, the list stays empty and the box check passes
    // until the next SetBoundingBox.
    this->visBoxes.Clear();
    this->visClusters.Clear();
    this->clusterBits.Clear();
}

bool
VisibilityChecker::CheckClusterVisibility()
{
    VisibilityServer* server = VisibilityServer::Instance();
    bool result = true;
    if (this->enabled && !this->visClusters.IsEmpty())
    {
        const Util::BitField<64>& cameraBits = server->GetVisibleClusterBits();
        // Camera bits 0110 with own bits 1110 give 0110, so the owner is hidden; own bits 0100
        // give 0100 and it passes. Without the null test, a camera in no cluster would hide every
        // owner.
        if (!cameraBits.IsNull() && (Util::BitField<64>::And(cameraBits, this->clusterBits) == cameraBits))
        {
            result = false;
        }
    }
    server->CountVisCheck(result);
    return result;
}

bool
VisibilityChecker::CheckBoxVisibility()
{
    VisibilityServer* server = VisibilityServer::Instance();
    bool result = true;
    if (this->enabled)
    {
        if (this->boxesDirty)
        {
            this->visBoxes.Clear();
            server->GetVisibilityBoxes(this->bbox, this->visBoxes);
            this->boxesDirty = false;
        }
        // An owner that overlaps no box is not governed by boxes and passes.
        if (!this->visBoxes.IsEmpty())
        {
            result = false;
            for (int i = 0; (i < this->visBoxes.Size()) && !result; i++)
            {
                result = this->visBoxes[i]->IsVisible();
            }
        }
    }
    server->CountVisCheck(result);
    return result;
}
} // namespace Graphics

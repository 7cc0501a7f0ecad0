//------------------------------------------------------------------------------
//  util/physicentitybox.cc
//------------------------------------------------------------------------------
#include "util/physicentitybox.h"
#include "core/debug.h"
#include "physics/composite.h"
#include "physics/shape.h"
#include "physics/stateentity.h"

namespace Util
{
// Merges the bounding boxes of a composite's shapes into one box, and finds the box of a named
// state by looking up that state's composite and merging its shapes the same way. The composite
// must not be null, since the loop reads it at once.
bbox3
PhysicEntityBox::ComputeCompositeBox(Physics::Composite* composite)
{
    bbox3 box;
    box.BeginExtend();
    for (int i = 0; i < composite->GetNumShapes(); i++)
    {
        box.Extend(composite->GetShapeAt(i)->GetBoundingBox());
    }
    box.EndExtend();
    return box;
}

bbox3
PhysicEntityBox::ComputeStateBox(Physics::StateEntity* physEntity, const nString& stateName)
{
    n_assert(0 != physEntity);
    // GetComposite is reached only for a state that exists; an unknown one is reported and gives a
    // box with both corners at the origin.
    if (!physEntity->HasState(stateName))
    {
        Core::Confirm("StateObject: Initial state '%s' not found in state object '%s'\n", stateName.Get(),
                      physEntity->GetResourceName().Get());
        bbox3 zero;
        zero.vmin.Set(0.0f, 0.0f, 0.0f);
        zero.vmax.Set(0.0f, 0.0f, 0.0f);
        return zero;
    }
    return ComputeCompositeBox(physEntity->GetComposite(stateName));
}
} // namespace Util

// Minimal: composites of rigid bodies with box, sphere and capsule shapes only; joints, mesh shapes and ragdolls are refused.
#pragma once
//------------------------------------------------------------------------------
//  Physics::CompositeLoader
//
//  Reads a physics composite file ("physics:<name>.xml") into complete,
//  detached composites in document order.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "physics/composite.h"
#include "util/array.h"
#include "util/nstring.h"

class nStream;

namespace Physics
{
class CompositeLoader
{
public:
    /// the composites of the file of a resource name, in document order
    static Util::Array<Ptr<Composite>> Load(const nString& filename);

private:
    /// one composite element
    static Ptr<Composite> LoadComposite(nStream& stream, const nString& path);
    /// one rigid body element
    static Ptr<RigidBody> LoadRigidBody(nStream& stream, const nString& path);
    /// the shapes of one element name under the current rigid body element
    static void LoadShapes(nStream& stream, const nString& path, const char* element, RigidBody* body);
    /// one shape element
    static Shape* LoadShape(nStream& stream, const nString& path, const char* element);
    /// a count attribute, which must not be negative
    static int GetCount(nStream& stream, const nString& path, const char* element, const char* attr);
};
} // namespace Physics

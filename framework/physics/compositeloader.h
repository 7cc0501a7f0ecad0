#pragma once
//------------------------------------------------------------------------------
//  Physics::CompositeLoader
//
//  Reads a physics composite file ("physics:<name>.xml") into complete,
//  detached composites in document order: rigid bodies with their shapes,
//  joints grouped by kind, static mesh shapes. The file is outside input:
//  whatever breaks the format is one fatal error naming the file, the
//  element and the attribute.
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
    /// the stream's current mesh shape element of a file, placed by a transform with a shape tag and its
    /// collide mesh loaded; a malformed element is fatal, naming file and element
    static Shape* LoadMeshShape(nStream& stream, const nString& path, const matrix44& transform, int shapeTag);

private:
    /// one composite element
    static Ptr<Composite> LoadComposite(nStream& stream, const nString& path);
    /// one rigid body element
    static Ptr<RigidBody> LoadRigidBody(nStream& stream, const nString& path);
    /// one shape element of a rigid body
    static Shape* LoadShape(nStream& stream, const nString& path, const nString& kind);
    /// one joint element of a kind, with its bodies from the composite
    static Joint* LoadJoint(nStream& stream, const nString& path, const nString& kind, Composite* composite);
    /// the number of child elements of a name under the current element
    static int CountChildren(nStream& stream, const char* name);
};
} // namespace Physics

//------------------------------------------------------------------------------
//  physics/compositeloader.cc
//------------------------------------------------------------------------------
#include "physics/compositeloader.h"
#include "mathlib/vector4.h"
#include "physics/balljoint.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/hinge2joint.h"
#include "physics/hingejoint.h"
#include "physics/materialtable.h"
#include "physics/meshshape.h"
#include "physics/ragdoll.h"
#include "physics/server.h"
#include "physics/sliderjoint.h"
#include "physics/sphereshape.h"
#include "physics/universaljoint.h"
#include "xml/nstream.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
/// the shape tag of shapes read inside a rigid body
const int BodyShapeTag = 3;
/// the shape tag of mesh shapes
const int MeshShapeTag = 4;
/// degrees of the file to radians
const float DegToRad = std::numbers::pi_v<float> / 180.0f;
/// the shape elements of a rigid body, in loading order
const char* const ShapeKinds[] = { "BoxShape", "SphereShape", "CapsuleShape" };
/// the joint elements of a composite, in loading order
const char* const JointKinds[] = { "BallAndSocket", "Hinge", "UniversalJoint", "Slider", "Hinge2" };

/// the attributes of the current element, each checked before it is trusted
class ElementReader
{
public:
    /// reader of the stream's current element of a file
    ElementReader(nStream& s, const nString& p) :
        stream(s),
        path(p)
    {
    }

    /// end the program naming file, element and attribute
    [[noreturn]] void Fail(const char* attr, const char* reason) const
    {
        // The node path is read at the moment of failure, so the message names the element the
        // stream stands on then. Callers must have the stream back on their own element before
        // they fail an attribute.
        n_error("Physics::CompositeLoader: '%s': %s attribute '%s' %s!", this->path.Get(),
                this->stream.GetCurrentNodePath().Get(), attr, reason);
    }
    /// true when the attribute is there
    bool Has(const char* attr) const
    {
        return this->stream.HasAttr(attr);
    }
    /// a required text
    nString String(const char* attr) const
    {
        if (!this->Has(attr))
        {
            this->Fail(attr, "is missing");
        }
        return this->stream.GetString(attr);
    }
    /// a required count, not negative
    int Count(const char* attr) const
    {
        const nString text = this->String(attr);
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an old error would otherwise
        // reject a good number.
        errno = 0;
        long value = strtol(text.Get(), &end, 10);
        // "12" passes; "12a" stops at the "a" and fails, and "-1" fails as negative. An empty text
        // needs its own test because its end pointer also sits on a zero. Where long has 64 bits
        // the INT_MAX test catches what errno does not, such as 3000000000.
        if (text.IsEmpty() || (*end != 0) || (errno != 0) || (value < 0) || (value > INT_MAX))
        {
            this->Fail(attr, "is no count");
        }
        return (int)value;
    }
    /// a required finite number
    float Float(const char* attr) const
    {
        return this->Number(attr, this->String(attr));
    }
    /// a required finite number, not negative
    float Size(const char* attr) const
    {
        float value = this->Float(attr);
        // Zero is allowed, so a radius or length of 0 gets through.
        if (value < 0.0f)
        {
            this->Fail(attr, "is negative");
        }
        return value;
    }
    /// exactly n finite numbers separated by ", \t"
    void Numbers(const char* attr, float* values, int n) const
    {
        // Separators may be mixed, as in "1, 2 3". The count is compared before the loop, so the
        // caller's array of n floats is filled exactly.
        Util::Array<nString> tokens = this->String(attr).Tokenize(", \t");
        if (tokens.Size() != n)
        {
            // The message knows just the two sizes used by Vector3 and Vector4; another n would
            // need its own text.
            this->Fail(attr, (3 == n) ? "needs 3 components" : "needs 4 components");
        }
        for (int i = 0; i < n; i++)
        {
            values[i] = this->Number(attr, tokens[i]);
        }
    }
    /// a required vector3
    vector3 Vector3(const char* attr) const
    {
        float v[3];
        this->Numbers(attr, v, 3);
        return vector3(v[0], v[1], v[2]);
    }
    /// an optional vector3
    vector3 OptVector3(const char* attr, const vector3& defaultValue) const
    {
        // The default stands in for an absent attribute only. One that is present but malformed
        // still ends the program.
        return this->Has(attr) ? this->Vector3(attr) : defaultValue;
    }
    /// a required vector4
    vector4 Vector4(const char* attr) const
    {
        float v[4];
        this->Numbers(attr, v, 4);
        return vector4(v[0], v[1], v[2], v[3]);
    }
    /// an optional vector4
    vector4 OptVector4(const char* attr, const vector4& defaultValue) const
    {
        return this->Has(attr) ? this->Vector4(attr) : defaultValue;
    }
    /// a required direction, not zero
    vector3 Axis(const char* attr) const
    {
        vector3 axis = this->Vector3(attr);
        // A zero vector gives no direction. The length is otherwise left as written, so the result
        // is not normalised.
        if (axis.LengthSquared() <= 0.0f)
        {
            this->Fail(attr, "is a zero axis");
        }
        return axis;
    }
    /// a required direction, neither zero nor parallel to another
    vector3 CrossAxis(const char* attr, const vector3& other) const
    {
        vector3 axis = this->Axis(attr);
        const vector3 cross = vector3::Cross(axis, other);
        // The squared cross product is |a|^2 * |b|^2 * sin^2, so scaling by both lengths makes
        // this a test of the angle alone. It fails when the sine is 0.001 or less, about 0.057
        // degrees from parallel or opposite. For (1, 0, 0) and (2, 0, 0) the cross product is zero
        // and the test fails; for (1, 0, 0) and (0, 2, 0) it is 4 against 0.000004.
        if (cross.LengthSquared() <= 1.0e-6f * axis.LengthSquared() * other.LengthSquared())
        {
            this->Fail(attr, "is parallel to the other axis");
        }
        return axis;
    }
    /// a required material name of the material table
    int Material(const char* attr) const
    {
        int materialType = Physics::MaterialTable::StringToMaterialType(this->String(attr).Get());
        // -1 is how the material table reports a name it does not know; it must not reach a shape
        // as a material.
        if (-1 == materialType)
        {
            this->Fail(attr, "names an unknown material");
        }
        return materialType;
    }
    /// an optional body of the composite by name, null when absent
    Physics::RigidBody* Body(const char* attr, const Physics::Composite* composite) const
    {
        if (!this->Has(attr))
        {
            // Absence is a valid answer here, so callers have to expect null. A name that is given
            // but matches no body is an error.
            return nullptr;
        }
        const nString name = this->String(attr);
        // Asked first because GetBodyByName asserts that the name exists, while Fail can name the
        // file and element.
        if (!composite->HasBodyWithName(name))
        {
            this->Fail(attr, "names no body of the composite");
        }
        return composite->GetBodyByName(name);
    }
    /// the parameters of a joint axis; the attributes end in the axis number
    void AxisParams(Physics::JointAxis& axis, int axisIndex) const
    {
        const nString loStop = AxisAttr("lostop", axisIndex);
        const nString hiStop = AxisAttr("histop", axisIndex);
        // The two stops are optional and independent, so an axis may be limited on one side. The
        // remaining parameters below are required, and a missing one ends the program.
        if (this->Has(loStop.Get()))
        {
            axis.loStopEnabled = true;
            // The file gives degrees: a "lostop0" of -45 becomes about -0.785 radians.
            axis.loStop = this->Float(loStop.Get()) * DegToRad;
        }
        if (this->Has(hiStop.Get()))
        {
            axis.hiStopEnabled = true;
            axis.hiStop = this->Float(hiStop.Get()) * DegToRad;
        }
        axis.velocity = this->Float(AxisAttr("vel", axisIndex).Get()) * DegToRad;
        axis.fMax = this->Float(AxisAttr("fmax", axisIndex).Get());
        axis.fudgeFactor = this->Float(AxisAttr("fudge", axisIndex).Get());
        axis.bounce = this->Float(AxisAttr("bounce", axisIndex).Get());
        axis.cfm = this->Float(AxisAttr("cfm", axisIndex).Get());
        axis.stopErp = this->Float(AxisAttr("stopErp", axisIndex).Get());
        axis.stopCfm = this->Float(AxisAttr("stopCfm", axisIndex).Get());
    }

private:
    /// the name of an axis attribute: its base and the axis number
    static nString AxisAttr(const char* base, int axisIndex)
    {
        nString name;
        // The base "lostop" with axis 1 becomes "lostop1". Numbers start at 0.
        name.Format("%s%d", base, axisIndex);
        return name;
    }
    /// one finite number, the whole token
    float Number(const char* attr, const nString& token) const
    {
        char* end = nullptr;
        double value = strtod(token.Get(), &end);
        // Finiteness is tested after narrowing, since 1e39 fits a double but not a float. It also
        // stops "nan" and "inf", which strtod accepts. The end test rejects trailing text such as
        // "1.5m", and the empty test covers a token with no digits to stop at.
        if (token.IsEmpty() || (*end != 0) || !std::isfinite((float)value))
        {
            this->Fail(attr, "is no finite number");
        }
        return (float)value;
    }

    // Both members are references, so the stream and the path must outlive the reader. The reader
    // also follows the stream: once the stream moves to a child, attributes are read from that
    // child.
    nStream& stream;
    const nString& path;
};

/// the rotation of a quaternion (x, y, z, w) taken as it is, translated by a position
matrix44
Placement(const vector4& q, const vector3& pos)
{
    // Elements outside the rotation and the position keep what the matrix44 constructor gave them.
    // The layout is for row vectors: a quarter turn about z, (0, 0, 0.7071, 0.7071), gives a first
    // row of (0, 1, 0), so x turns to y. No normalisation takes place, so a quaternion not of unit
    // length generally adds distortion.
    matrix44 m;
    m.m[0][0] = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    m.m[0][1] = 2.0f * (q.x * q.y + q.w * q.z);
    m.m[0][2] = 2.0f * (q.x * q.z - q.w * q.y);
    m.m[1][0] = 2.0f * (q.x * q.y - q.w * q.z);
    m.m[1][1] = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    m.m[1][2] = 2.0f * (q.y * q.z + q.w * q.x);
    m.m[2][0] = 2.0f * (q.x * q.z + q.w * q.y);
    m.m[2][1] = 2.0f * (q.y * q.z - q.w * q.x);
    m.m[2][2] = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    m.SetPosition(pos);
    return m;
}
} // namespace

namespace Physics
{
// A file that cannot be opened gives an empty array, and so does one without Composite elements. A
// file that opens but has the wrong root, or bad content in a composite, ends the program. The
// composites come back in file order.
Util::Array<Ptr<Composite>>
CompositeLoader::Load(const nString& filename)
{
    n_assert(!filename.IsEmpty());
    Util::Array<Ptr<Composite>> result;
    nString path;
    path.Format("physics:%s.xml", filename.Get());
    nStream stream(path);
    if (!stream.Open(nStream::Read))
    {
        return result;
    }
    if (!stream.HasNode("/Physics"))
    {
        n_error("Not a valid physics composite file: '%s'!", path.Get());
    }
    stream.SetToNode("/Physics");
    if (stream.SetToFirstChild("Composite"))
    {
        do
        {
            result.Append(LoadComposite(stream, path));
        } while (stream.SetToNextChild("Composite"));
    }
    stream.Close();
    return result;
}

// Moves the stream through the children and counts on it standing on the parent again once no
// further child is found. The callers depend on that, as they count several kinds in a row and
// then go on reading the parent.
int
CompositeLoader::CountChildren(nStream& stream, const char* name)
{
    int count = 0;
    if (stream.SetToFirstChild(name))
    {
        do
        {
            count++;
        } while (stream.SetToNextChild(name));
    }
    return count;
}

// Works in two stages: read the announced counts and compare them with the elements present, then
// build bodies, joints and meshes. The check has to come first because the composite's arrays get
// a fixed size from these counts.
Ptr<Composite>
CompositeLoader::LoadComposite(nStream& stream, const nString& path)
{
    const ElementReader reader(stream, path);
    Server* server = Server::Instance();
    Ptr<Composite> composite;
    // Any type other than "ragdoll", including a missing one, gives a plain composite.
    if (stream.GetOptString("type", "") == "ragdoll")
    {
        composite = server->CreateRagdoll();
        n_assert(composite->IsA(Composite::RTTI));
    }
    else
    {
        composite = server->CreateComposite();
    }
    n_assert(composite);
    composite->SetName(reader.String("name"));
    const int numBodies = reader.Count("numBodies");
    const int numJoints = reader.Count("numJoints");
    const int numMeshes = reader.Count("numMeshes");
    int numJointChildren = 0;
    for (const char* kind : JointKinds)
    {
        // One count covers all joint kinds: two Hinge and one Slider elements need numJoints to be
        // 3.
        numJointChildren += CountChildren(stream, kind);
    }
    if (numBodies != CountChildren(stream, "RigidBody"))
    {
        reader.Fail("numBodies", "differs from the number of RigidBody elements");
    }
    if (numJoints != numJointChildren)
    {
        reader.Fail("numJoints", "differs from the number of joint elements");
    }
    if (numMeshes != CountChildren(stream, "MeshShape"))
    {
        reader.Fail("numMeshes", "differs from the number of MeshShape elements");
    }

    // The do loop below would run once even without an element, so a count of zero has to skip it.
    // Above zero, the check before has proved that the first child exists, which is why the result
    // of SetToFirstChild is not tested.
    if (numBodies > 0)
    {
        composite->BeginBodies(numBodies);
        stream.SetToFirstChild("RigidBody");
        do
        {
            composite->AddBody(LoadRigidBody(stream, path));
        } while (stream.SetToNextChild("RigidBody"));
        composite->EndBodies();
    }
    // Joints are read after the bodies because LoadJoint looks up its bodies by name in this
    // composite.
    if (numJoints > 0)
    {
        composite->BeginJoints(numJoints);
        // Joints are stored kind by kind, not in file order: a Slider written before a Hinge still
        // gets the higher index. Reordering JointKinds would change the indices seen by
        // GetJointAt.
        for (const char* kind : JointKinds)
        {
            if (stream.SetToFirstChild(kind))
            {
                do
                {
                    composite->AddJoint(LoadJoint(stream, path, kind, composite));
                } while (stream.SetToNextChild(kind));
            }
        }
        composite->EndJoints();
    }
    if (numMeshes > 0)
    {
        composite->BeginShapes(numMeshes);
        stream.SetToFirstChild("MeshShape");
        do
        {
            // Identity is enough, as Composite::Attach gives the static shapes the composite's
            // transform. AddShape builds the geometry right away, so the mesh has to be loaded by
            // then.
            composite->AddShape(LoadMeshShape(stream, path, matrix44::identity, MeshShapeTag));
        } while (stream.SetToNextChild("MeshShape"));
        composite->EndShapes();
    }
    return composite;
}

// The stream must stand on a RigidBody element. Shapes are counted over all kinds and compared
// with numShapes before BeginShapes receives that number.
Ptr<RigidBody>
CompositeLoader::LoadRigidBody(nStream& stream, const nString& path)
{
    const ElementReader reader(stream, path);
    Ptr<RigidBody> body = Server::Instance()->CreateRigidBody();
    n_assert(body != 0);
    body->SetName(reader.String("name"));
    body->SetJointCollide(stream.GetOptBool("jointCollide", false));
    // The link names are optional; a missing attribute is passed on as an empty text.
    body->SetLinkName(RigidBody::ModelNode, stream.GetOptString("model", ""));
    body->SetLinkName(RigidBody::ShadowNode, stream.GetOptString("shadow", ""));
    body->SetLinkName(RigidBody::JointNode, stream.GetOptString("joint", ""));
    const int numShapes = reader.Count("numShapes");
    int numShapeChildren = 0;
    for (const char* kind : ShapeKinds)
    {
        numShapeChildren += CountChildren(stream, kind);
    }
    if (numShapes != numShapeChildren)
    {
        reader.Fail("numShapes", "differs from the number of shape elements");
    }
    body->BeginShapes(numShapes);
    // Without "rot" and "pos" this is the identity, since (0, 0, 0, 1) is the quaternion of no
    // rotation. Composite multiplies it with its own transform to place the body.
    body->SetInitialTransform(Placement(reader.OptVector4("rot", vector4(0.0f, 0.0f, 0.0f, 1.0f)),
                                        reader.OptVector3("pos", vector3(0.0f, 0.0f, 0.0f))));
    // Boxes come first, then spheres, then capsules, whatever their order in the file. That order
    // decides the index of a shape in the body.
    for (const char* kind : ShapeKinds)
    {
        if (stream.SetToFirstChild(kind))
        {
            do
            {
                body->AddShape(LoadShape(stream, path, kind));
            } while (stream.SetToNextChild(kind));
        }
    }
    body->EndShapes();
    return body;
}

Shape*
CompositeLoader::LoadShape(nStream& stream, const nString& path, const nString& kind)
{
    const ElementReader reader(stream, path);
    Server* server = Server::Instance();
    const vector3 pos = reader.Vector3("pos");
    // A sphere looks the same however it is turned, so its "rot" is not read. For the other kinds
    // the attribute is required.
    const vector4 rot = (kind == "SphereShape") ? vector4(0.0f, 0.0f, 0.0f, 1.0f) : reader.Vector4("rot");
    const matrix44 m = Placement(rot, pos);
    const int materialType = reader.Material("mat");
    Shape* shape = nullptr;
    if (kind == "BoxShape")
    {
        const vector3 size = reader.Vector3("size");
        // Zero is let through on each side, matching the rule for radius and length.
        if ((size.x < 0.0f) || (size.y < 0.0f) || (size.z < 0.0f))
        {
            reader.Fail("size", "is negative");
        }
        shape = server->CreateBoxShape(m, materialType, size, BodyShapeTag);
        n_assert(shape != 0);
    }
    else if (kind == "SphereShape")
    {
        shape = server->CreateSphereShape(m, materialType, reader.Size("radius"), BodyShapeTag);
    }
    else
    {
        // Stands for CapsuleShape, the one kind left in ShapeKinds. A new entry in that list needs
        // its own branch above, or it would be built as a capsule.
        shape = server->CreateCapsuleShape(m, materialType, reader.Size("radius"), reader.Size("length"),
                                           BodyShapeTag);
        n_assert(shape != 0);
    }
    return shape;
}

// Creates the joint for the kind, fills in what that kind needs, then sets the bodies and link
// name shared by all kinds. The composite must already hold its bodies, as they are found by name.
Joint*
CompositeLoader::LoadJoint(nStream& stream, const nString& path, const nString& kind, Composite* composite)
{
    const ElementReader reader(stream, path);
    Server* server = Server::Instance();
    Joint* joint = nullptr;
    if (kind == "BallAndSocket")
    {
        BallJoint* ball = server->CreateBallJoint();
        ball->SetAnchor(reader.Vector3("anchor"));
        joint = ball;
    }
    else if (kind == "Hinge")
    {
        HingeJoint* hinge = server->CreateHingeJoint();
        hinge->SetAnchor(reader.Vector3("anchor"));
        hinge->AxisParams().axis = reader.Axis("axis");
        reader.AxisParams(hinge->AxisParams(), 0);
        joint = hinge;
    }
    else if (kind == "UniversalJoint")
    {
        UniversalJoint* universal = server->CreateUniversalJoint();
        universal->SetAnchor(reader.Vector3("anchor"));
        universal->AxisParams(0).axis = reader.Axis("axis1");
        // The first axis must be stored before this line, because the second is checked against
        // it. Parallel axes would leave the joint without two distinct directions to turn about.
        universal->AxisParams(1).axis = reader.CrossAxis("axis2", universal->AxisParams(0).axis);
        // The numbering differs between attributes: directions are "axis1" and "axis2", but their
        // parameters end in 0 and 1. The speed for "axis2" is therefore read from "vel1".
        reader.AxisParams(universal->AxisParams(0), 0);
        reader.AxisParams(universal->AxisParams(1), 1);
        joint = universal;
    }
    else if (kind == "Slider")
    {
        SliderJoint* slider = server->CreateSliderJoint();
        // A slider has a direction but no anchor, so no "anchor" attribute is asked for.
        slider->AxisParams().axis = reader.Axis("axis");
        reader.AxisParams(slider->AxisParams(), 0);
        joint = slider;
    }
    else
    {
        // Stands for Hinge2, the last entry of JointKinds. A kind added to the list without a
        // branch of its own would end up here.
        Hinge2Joint* hinge2 = server->CreateHinge2Joint();
        hinge2->SetAnchor(reader.Vector3("anchor"));
        hinge2->AxisParams(0).axis = reader.Axis("axis1");
        hinge2->AxisParams(1).axis = reader.CrossAxis("axis2", hinge2->AxisParams(0).axis);
        reader.AxisParams(hinge2->AxisParams(0), 0);
        reader.AxisParams(hinge2->AxisParams(1), 1);
        hinge2->SetSuspensionErp(reader.Float("suspERP"));
        hinge2->SetSuspensionCfm(reader.Float("suspCFM"));
        joint = hinge2;
    }
    // Either body may be absent, in which case null is passed on for that side.
    joint->SetBodies(reader.Body("body1", composite), reader.Body("body2", composite));
    // Tested first because String ends the program on a missing attribute, and this link name is
    // optional.
    if (reader.Has("joint"))
    {
        joint->SetLinkName(reader.String("joint"));
    }
    return joint;
}

Shape*
CompositeLoader::LoadMeshShape(nStream& stream, const nString& path, const matrix44& transform, int shapeTag)
{
    const ElementReader reader(stream, path);
    const nString file = reader.String("file");
    const int materialType = reader.Material("mat");
    const int meshGroup = reader.Count("meshGroup");
    MeshShape* shape = Server::Instance()->CreateMeshShape(transform, materialType, file, meshGroup, shapeTag);
    // The number of groups is known only from the loaded mesh, so loading comes before the check
    // below.
    shape->LoadMesh();
    // Groups count from 0: a mesh with 3 groups takes 0, 1 and 2, and a meshGroup of 3 ends the
    // program. Negative values were already refused by Count.
    if (meshGroup >= shape->GetMesh()->GetNumGroups())
    {
        reader.Fail("meshGroup", "names no group of the mesh");
    }
    return shape;
}
} // namespace Physics

//------------------------------------------------------------------------------
//  physics/compositeloader.cc
//------------------------------------------------------------------------------
#include "physics/compositeloader.h"
#include "mathlib/vector4.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "xml/nstream.h"

namespace
{
/// the shape tag of shapes read inside a rigid body
const int BodyShapeTag = 3;

/// the rotation of a quaternion (x, y, z, w) taken as it is, translated by a position
matrix44
Placement(const vector4& q, const vector3& pos)
{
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

Ptr<Composite>
CompositeLoader::LoadComposite(nStream& stream, const nString& path)
{
    if (stream.GetOptString("type", "") == "ragdoll")
    {
        n_error("Physics::CompositeLoader: '%s': ragdoll composites are not supported!", path.Get());
    }
    if ((GetCount(stream, path, "Composite", "numJoints") > 0) || (GetCount(stream, path, "Composite", "numMeshes") > 0))
    {
        n_error("Physics::CompositeLoader: '%s': composites with joints or mesh shapes are not supported!",
                path.Get());
    }
    Ptr<Composite> composite = Server::Instance()->CreateComposite();
    n_assert(composite);
    composite->SetName(stream.GetString("name"));
    int numBodies = GetCount(stream, path, "Composite", "numBodies");
    if (numBodies > 0)
    {
        composite->BeginBodies(numBodies);
    }
    if (stream.SetToFirstChild("RigidBody"))
    {
        do
        {
            composite->AddBody(LoadRigidBody(stream, path));
        } while (stream.SetToNextChild("RigidBody"));
    }
    if (numBodies > 0)
    {
        composite->EndBodies();
    }
    return composite;
}

Ptr<RigidBody>
CompositeLoader::LoadRigidBody(nStream& stream, const nString& path)
{
    Ptr<RigidBody> body = Server::Instance()->CreateRigidBody();
    n_assert(body != 0);
    body->SetName(stream.GetString("name"));
    body->SetJointCollide(stream.GetOptBool("jointCollide", false));
    body->SetLinkName(RigidBody::ModelNode, stream.GetOptString("model", ""));
    body->SetLinkName(RigidBody::ShadowNode, stream.GetOptString("shadow", ""));
    body->SetLinkName(RigidBody::JointNode, stream.GetOptString("joint", ""));
    body->BeginShapes(GetCount(stream, path, "RigidBody", "numShapes"));
    body->SetInitialTransform(Placement(stream.GetOptVector4("rot", vector4(0.0f, 0.0f, 0.0f, 1.0f)),
                                        stream.GetOptVector3("pos", vector3(0.0f, 0.0f, 0.0f))));
    for (const char* element : { "BoxShape", "SphereShape", "CapsuleShape" })
    {
        LoadShapes(stream, path, element, body);
    }
    body->EndShapes();
    return body;
}

void
CompositeLoader::LoadShapes(nStream& stream, const nString& path, const char* element, RigidBody* body)
{
    if (stream.SetToFirstChild(element))
    {
        do
        {
            body->AddShape(LoadShape(stream, path, element));
        } while (stream.SetToNextChild(element));
    }
}

Shape*
CompositeLoader::LoadShape(nStream& stream, const nString& path, const char* element)
{
    Server* server = Server::Instance();
    const nString kind(element);
    const vector3 pos = stream.GetVector3("pos");
    const vector4 rot = (kind == "SphereShape") ? vector4(0.0f, 0.0f, 0.0f, 1.0f) : stream.GetVector4("rot");
    const matrix44 m = Placement(rot, pos);
    const nString material = stream.GetString("mat");
    const int materialType = MaterialTable::StringToMaterialType(material.Get());
    if (-1 == materialType)
    {
        n_error("Physics::CompositeLoader: '%s': %s names the unknown material '%s'!", path.Get(), element,
                material.Get());
    }
    Shape* shape = nullptr;
    if (kind == "BoxShape")
    {
        shape = server->CreateBoxShape(m, materialType, stream.GetVector3("size"), BodyShapeTag);
    }
    else if (kind == "SphereShape")
    {
        shape = server->CreateSphereShape(m, materialType, stream.GetFloat("radius"), BodyShapeTag);
    }
    else
    {
        shape = server->CreateCapsuleShape(m, materialType, stream.GetFloat("radius"), stream.GetFloat("length"),
                                           BodyShapeTag);
    }
    n_assert(shape != 0);
    return shape;
}

int
CompositeLoader::GetCount(nStream& stream, const nString& path, const char* element, const char* attr)
{
    int count = stream.GetInt(attr);
    if (count < 0)
    {
        n_error("Physics::CompositeLoader: '%s': %s has a negative %s!", path.Get(), element, attr);
    }
    return count;
}
} // namespace Physics

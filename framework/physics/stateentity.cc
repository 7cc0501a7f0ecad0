//------------------------------------------------------------------------------
//  physics/stateentity.cc
//------------------------------------------------------------------------------
#include "physics/stateentity.h"
#include "physics/materialtable.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "xml/nstream.h"

namespace Physics
{
FrameworkImplementClass(Physics::StateEntity, Physics::Entity);

StateEntity::StateEntity()
{
}

StateEntity::~StateEntity()
{
}

void
StateEntity::LoadPhysicsFile(Util::Array<Ptr<MeshShape>>& shapes, const nString& fileName,
    const matrix44& transform, int shapeTag)
{
    nString path;
    path.Format("physics:%s.xml", fileName.Get());
    nStream stream(path);
    if (!stream.Open(nStream::Read))
    {
        return;
    }
    if (!stream.HasNode("/Physics"))
    {
        n_error("Not a valid physics file: '%s'!", path.Get());
    }
    stream.SetToNode("/Physics/Composite");
    int numBodies = stream.GetInt("numBodies");
    int numJoints = stream.GetInt("numJoints");
    int numMeshes = stream.GetInt("numMeshes");
    if ((numMeshes > 0) && (0 == numBodies) && (0 == numJoints) && stream.SetToFirstChild("MeshShape"))
    {
        Server* server = Server::Instance();
        do
        {
            nString file = stream.GetString("file");
            int materialType = MaterialTable::StringToMaterialType(stream.GetString("mat").Get());
            int meshGroup = stream.GetInt("meshGroup");
            shapes.Append(server->CreateMeshShape(transform, materialType, file, meshGroup, shapeTag));
        } while (stream.SetToNextChild("MeshShape"));
    }
    stream.Close();
}
} // namespace Physics

//------------------------------------------------------------------------------
//  loader/visibilityclusterloader.cc
//------------------------------------------------------------------------------
#include "loader/visibilityclusterloader.h"
#include "attr/typedattrid.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "graphics/visibilitycluster.h"
#include "graphics/visibilityserver.h"
#include "kernel/nguid.h"
#include "managers/categorymanager.h"
#include "managers/enventitymanager.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"
#include "util/blob.h"

#include <cstdint>
#include <cstring>

namespace Loader
{
// Turns the rows of the "VisibilityCluster" instance table into clusters, each built from box
// transforms and graphics entities decoded from the row's blobs. Load brackets the whole pass with
// the server's begin and end calls and hands the rows one by one to LoadCluster. That method has
// CheckRow test counts and blob sizes first, then passes the results of ReadBoxTransforms and
// ReadEntities to the cluster's Setup. An unusable row sets the loader's error but does not stop
// the pass, so the other rows still load. Environment objects are looked up by guid in the
// EnvEntityManager, so they must exist before Load runs.
FrameworkImplementClass(Loader::VisibilityClusterLoader, Loader::EntityLoaderBase);

/// bytes of one box transform: 16 little-endian floats
static const int64_t MatrixSize = 64;
/// bytes of one environment object guid
static const int64_t GuidSize = 16;

VisibilityClusterLoader::~VisibilityClusterLoader()
{
}

/// the name of a cluster row in messages: its index and, when the table has one, its Id
static nString
RowName(Db2::ValueTable* table, IndexT rowIndex)
{
    static const Attr::StringAttrId idId("Id");
    nString name;
    // The Id column is optional. Row 12 reads "12 ('east')" with an Id of "east", or plain "12" in
    // a table without the column.
    if (table->HasColumn(idId))
    {
        name.Format("%d ('%s')", rowIndex, table->GetString(idId, rowIndex).Get());
    }
    else
    {
        name.Format("%d", rowIndex);
    }
    return name;
}

/// why a count and its blob cannot be read, empty when the blob holds count items of itemSize bytes
static nString
CheckBlob(Db2::ValueTable* table, IndexT rowIndex, const Attr::IntAttrId& countId, const Attr::AttrId& blobId,
          int64_t itemSize)
{
    const int count = table->GetInt(countId, rowIndex);
    const Util::Blob& blob = table->GetBlob(blobId, rowIndex);
    // A blob that is not valid counts as zero bytes, so a row without data is reported as too
    // short by the size test below.
    const int64_t size = blob.IsValid() ? (int64_t)blob.Size() : 0;
    nString reason;
    if (count <= 0)
    {
        // Zero and negative counts are refused here, so the size test only multiplies positive
        // counts.
        reason.Format("'%s' is %d", countId.GetName().Get(), count);
    }
    else if (size < (int64_t)count * itemSize)
    {
        // The product is taken in 64 bits because a large count could overflow an int: 40,000,000
        // boxes of 64 bytes need 2,560,000,000. A blob longer than needed is accepted and its tail
        // is not read.
        reason.Format("'%s' holds %lld bytes, %d items need %lld", blobId.GetName().Get(), (long long)size, count,
                      (long long)((int64_t)count * itemSize));
    }
    return reason;
}

/// the blob of a column, which must hold count items of itemSize bytes
static const Util::Blob&
CheckedBlob(Db2::ValueTable* table, IndexT rowIndex, const Attr::AttrId& id, int count, int64_t itemSize)
{
    const Util::Blob& blob = table->GetBlob(id, rowIndex);
    n_assert(blob.IsValid());
    // The size is tested here as well because the two public read methods can be called without
    // CheckRow. LoadCluster has already turned such a row into a recorded error before it gets
    // this far.
    if ((int64_t)blob.Size() < (int64_t)count * itemSize)
    {
        n_error("VisibilityClusterLoader: row %s: '%s' holds %d bytes, %d items need %lld!",
                RowName(table, rowIndex).Get(), id.GetName().Get(), (int)blob.Size(), count,
                (long long)((int64_t)count * itemSize));
    }
    return blob;
}

/// a little-endian float
static float
ReadFloat(const unsigned char* p)
{
    // Assembling the value byte by byte makes it independent of the machine's byte order and of
    // the blob's alignment. The bytes 00 00 80 3F give 0x3F800000, which is 1.0.
    uint32_t bits = (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    float value;
    static_assert(sizeof(value) == sizeof(bits), "32-bit float");
    // Copying the bits avoids reading an integer through a float pointer, which the language's
    // aliasing rules forbid.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

Util::Array<matrix44>
VisibilityClusterLoader::ReadBoxTransforms(Db2::ValueTable* table, IndexT rowIndex)
{
    static const Attr::IntAttrId numBoxesId("VCNumBoundingBoxes");
    static const Attr::AttrId boxesId("VCBoundingBoxes");
    int numBoxes = table->GetInt(numBoxesId, rowIndex);
    n_assert(numBoxes > 0);
    const Util::Blob& blob = CheckedBlob(table, rowIndex, boxesId, numBoxes, MatrixSize);
    const unsigned char* data = static_cast<const unsigned char*>(blob.GetPtr());
    Util::Array<matrix44> transforms(numBoxes, 8);
    for (int i = 0; i < numBoxes; i++)
    {
        matrix44 m;
        for (int k = 0; k < 16; k++)
        {
            // Each row of the matrix takes four consecutive floats. For box 1 and k = 6 the float
            // starts at byte 64 + 24 = 88 and goes to m[1][2].
            m.m[k / 4][k % 4] = ReadFloat(data + i * MatrixSize + k * 4);
        }
        transforms.Append(m);
    }
    return transforms;
}

Util::Array<Ptr<Graphics::Entity>>
VisibilityClusterLoader::ReadEntities(Db2::ValueTable* table, IndexT rowIndex)
{
    static const Attr::IntAttrId numEnvObjectsId("VCNumEnvObjects");
    static const Attr::AttrId envObjectsId("VCEnvObjects");
    static const Attr::StringAttrId namesId("VCEnvObjectNames");
    int numEnvObjects = table->GetInt(numEnvObjectsId, rowIndex);
    n_assert(numEnvObjects > 0);
    const Util::Blob& blob = CheckedBlob(table, rowIndex, envObjectsId, numEnvObjects, GuidSize);
    const unsigned char* data = static_cast<const unsigned char*>(blob.GetPtr());
    Managers::EnvEntityManager* envManager = Managers::EnvEntityManager::Instance();
    Util::Array<Ptr<Graphics::Entity>> entities;
    Util::Array<nString> names;
    for (int k = 0; k < numEnvObjects; k++)
    {
        nGuid guid;
        guid.SetBinary(data + k * GuidSize, (SizeT)GuidSize);
        if (envManager->ExistsEnvironmentObjectByGuid(guid))
        {
            // One object can add several entities, so the size of the result need not match the
            // object count.
            entities.AppendArray(envManager->GetEnvironmentGraphicsEntities(guid));
            continue;
        }
        // The name list serves only the warning, so it is split when the first object is missing
        // and then kept for the others.
        if (names.IsEmpty())
        {
            names = table->GetString(namesId, rowIndex).Tokenize(";");
        }
        // Names pair with guids by position. When the list is too short, for example two names and
        // k = 2, the guid itself is printed.
        nString name = (k < names.Size()) ? names[k] : guid.AsString();
        n_printf("WARNING: VisibilityClusterLoader: environment entity '%s' not found (might be animated or have "
                 "physics!)\n",
                 name.Get());
    }
    return entities;
}

nString
VisibilityClusterLoader::CheckRow(Db2::ValueTable* table, IndexT rowIndex)
{
    static const Attr::IntAttrId numBoxesId("VCNumBoundingBoxes");
    static const Attr::AttrId boxesId("VCBoundingBoxes");
    static const Attr::IntAttrId numEnvObjectsId("VCNumEnvObjects");
    static const Attr::AttrId envObjectsId("VCEnvObjects");
    nString reason = CheckBlob(table, rowIndex, numBoxesId, boxesId, MatrixSize);
    // The boxes are checked first and their problem wins, so a row with both parts unusable
    // reports only the boxes. Three boxes need 192 bytes, three objects 48.
    return reason.IsValid() ? reason : CheckBlob(table, rowIndex, numEnvObjectsId, envObjectsId, GuidSize);
}

void
VisibilityClusterLoader::LoadCluster(Db2::ValueTable* table, IndexT rowIndex)
{
    // This check must come before the read methods, which assert positive counts and valid blobs.
    const nString problem = CheckRow(table, rowIndex);
    if (problem.IsValid())
    {
        // Only the first refused row is kept for GetError; later ones are skipped without a
        // message.
        if (!this->error.IsSet())
        {
            const nString& tableName =
                Managers::CategoryManager::Instance()->GetCategory("VisibilityCluster").GetInstanceTableName();
            nString reason;
            reason.Format("table '%s', row %s: %s!", tableName.Get(), RowName(table, rowIndex).Get(), problem.Get());
            this->error = Db2::DataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
        }
        return;
    }
    Util::Array<matrix44> transforms = ReadBoxTransforms(table, rowIndex);
    Util::Array<Ptr<Graphics::Entity>> entities = ReadEntities(table, rowIndex);
    // A row whose objects are all missing is only warned about. It leaves the error unset, so Load
    // can still return true.
    if (entities.IsEmpty())
    {
        n_printf("WARNING: VisibilityClusterLoader: cluster %s has no environment entities, skipped!\n",
                 RowName(table, rowIndex).Get());
        return;
    }
    Ptr<Graphics::VisibilityCluster> cluster = Graphics::VisibilityCluster::Create();
    cluster->Setup(transforms, entities);
}

bool
VisibilityClusterLoader::Load(const Util::Array<nString>& /*activeLayers*/)
{
    Graphics::VisibilityServer* visServer = Graphics::VisibilityServer::Instance();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // The error of an earlier Load must go first, otherwise this run would return false and
    // LoadCluster would not record its own first problem.
    this->error.Clear();
    visServer->BeginAttachClusters();
    if (categoryManager->HasInstanceTable("VisibilityCluster"))
    {
        const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("VisibilityCluster");
        for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
        {
            LoadCluster(table, rowIndex);
        }
    }
    // Reached with refused rows and without a table too, so each begin call gets its matching end
    // call. A level without the table loads successfully with no clusters.
    visServer->EndAttachClusters();
    return !this->error.IsSet();
}
} // namespace Loader

//------------------------------------------------------------------------------
//  nmeshbundle.cc
//------------------------------------------------------------------------------
#include "tools/nmeshbundle.h"
#include "util/fixedarray.h"

//------------------------------------------------------------------------------
nMeshBundle::nMeshBundle() = default;

//------------------------------------------------------------------------------
nMeshBundle::~nMeshBundle()
{
    this->Clear();
}

//------------------------------------------------------------------------------
nMeshBuilder*
nMeshBundle::NewPart(const nMeshBuilder& source)
{
    nMeshBuilder* part = new nMeshBuilder;
    part->SetExportNormalGroupIds(source.GetExportNormalGroupIds());
    return part;
}

//------------------------------------------------------------------------------
/**
    A new part is started before a triangle whenever the current one holds
    maxVertices - 3 vertices, so a part never exceeds maxVertices - 1.
*/
void
nMeshBundle::Build(const nMeshBuilder& source, int maxVertices)
{
    n_assert(maxVertices > 0);
    Util::FixedArray<int> indexMap(source.GetNumVertices());
    indexMap.Fill(-1);
    nMeshBuilder* part = NewPart(source);
    for (int t = 0; t < source.GetNumTriangles(); t++)
    {
        if (part->GetNumVertices() >= (maxVertices - 3))
        {
            this->meshes.Append(part);
            part = NewPart(source);
            indexMap.Fill(-1);
        }
        part->CopyTriangleFrom(source, t, indexMap);
    }
    this->meshes.Append(part);
}

//------------------------------------------------------------------------------
void
nMeshBundle::Clear()
{
    for (int i = 0; i < this->meshes.Size(); i++)
    {
        delete this->meshes[i];
    }
    this->meshes.Clear();
}

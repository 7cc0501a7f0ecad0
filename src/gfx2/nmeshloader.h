#pragma once
//------------------------------------------------------------------------------
//  nMeshLoader
//
//  Base of the mesh file loaders: the caller sets the file name, the index
//  type and the components it wants, opens the loader, reads the counts
//  and groups, then reads vertices, indices and (optionally) edges into
//  buffers of its own, in that order, and closes it. The loader drops the
//  components the caller does not want while it reads.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gfx2/nmeshgroup.h"
#include "io/binaryreader.h"
#include "util/array.h"
#include "util/nstring.h"

class nMeshLoader
{
public:
    /// index sizes ReadIndices delivers
    enum IndexType
    {
        Index16 = 0,
        Index32 = 1,
    };

    nMeshLoader();
    /// releases the reader
    virtual ~nMeshLoader();
    /// open the file and read its header and groups; the base finishes a derived Open
    virtual bool Open();
    /// close the file
    virtual void Close();
    /// read all vertices into a buffer of numVertices × vertexWidth × 4 bytes
    virtual bool ReadVertices(void* buffer, int bufferSize);
    /// read all indices into a buffer of numIndices × 2 or × 4 bytes
    virtual bool ReadIndices(void* buffer, int bufferSize);
    /// read all edges into a buffer of numEdges × 8 bytes; false without edges
    virtual bool ReadEdges(void* buffer, int bufferSize);

    /// the file name, not empty
    void SetFilename(const nString& name);
    const nString& GetFilename() const;
    /// the index size ReadIndices delivers
    void SetIndexType(IndexType t);
    IndexType GetIndexType() const;
    /// the components the caller accepts; before Open
    void SetValidVertexComponents(int mask);
    int GetValidVertexComponents() const;

    int GetNumGroups() const;
    /// the groups in file order
    const Util::Array<nMeshGroup>& GetGroups() const;
    const nMeshGroup& GetGroupAt(int index) const;
    int GetNumVertices() const;
    /// words per delivered vertex
    int GetVertexWidth() const;
    int GetNumTriangles() const;
    int GetNumIndices() const;
    int GetNumEdges() const;
    /// the delivered components: the valid ones the file has
    int GetVertexComponents() const;

protected:
    nString filename;
    Ptr<IO::BinaryReader> streamReader;
    IndexType indexType;
    int numGroups;
    int numVertices;
    int vertexWidth;
    int fileVertexWidth;
    int numTriangles;
    int numIndices;
    int numEdges;
    int vertexComponents;
    int fileVertexComponents;
    int validVertexComponents;
    Util::Array<nMeshGroup> groupArray;
};

//------------------------------------------------------------------------------
inline void
nMeshLoader::SetFilename(const nString& name)
{
    n_assert(!name.IsEmpty());
    this->filename = name;
}

inline const nString&
nMeshLoader::GetFilename() const
{
    return this->filename;
}

inline void
nMeshLoader::SetIndexType(IndexType t)
{
    this->indexType = t;
}

inline nMeshLoader::IndexType
nMeshLoader::GetIndexType() const
{
    return this->indexType;
}

inline void
nMeshLoader::SetValidVertexComponents(int mask)
{
    this->validVertexComponents = mask;
}

inline int
nMeshLoader::GetValidVertexComponents() const
{
    return this->validVertexComponents;
}

inline int
nMeshLoader::GetNumGroups() const
{
    return this->numGroups;
}

inline const Util::Array<nMeshGroup>&
nMeshLoader::GetGroups() const
{
    return this->groupArray;
}

inline const nMeshGroup&
nMeshLoader::GetGroupAt(int index) const
{
    return this->groupArray[index];
}

inline int
nMeshLoader::GetNumVertices() const
{
    return this->numVertices;
}

inline int
nMeshLoader::GetVertexWidth() const
{
    return this->vertexWidth;
}

inline int
nMeshLoader::GetNumTriangles() const
{
    return this->numTriangles;
}

inline int
nMeshLoader::GetNumIndices() const
{
    return this->numIndices;
}

inline int
nMeshLoader::GetNumEdges() const
{
    return this->numEdges;
}

inline int
nMeshLoader::GetVertexComponents() const
{
    return this->vertexComponents;
}

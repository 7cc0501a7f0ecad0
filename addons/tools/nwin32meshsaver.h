#pragma once
//------------------------------------------------------------------------------
//  nWin32MeshSaver
//
//  Writes a mesh builder as an nvx2 file in little-endian order: header,
//  one group per run of equal group, material and usage, the vertices packed
//  as the builder's options ask, 16-bit triangle indices and the edges.
//  Meshes that 16-bit indices cannot address are refused, not cut.
//------------------------------------------------------------------------------
#include "io/binarywriter.h"
#include "tools/nmeshbuilder.h"
#include "tools/nmeshsaver.h"

class nWin32MeshSaver : public nMeshSaver
{
public:
    /// the name must end in "nvx2"; false when the file is not written
    virtual bool Save(const Util::String& filename) override;

    /// the most vertices the 16-bit indices of a file address
    static const int MaxVertices = 65536;
    /// the most triangles 16-bit edge face indices address (0xFFFF marks an open edge)
    static const int MaxEdgeTriangles = 65535;

private:
    /// create the file and write it; false when it cannot be created or the mesh does not fit
    bool SaveNvx2(const Util::String& filename);
    /// false, with a message, when the mesh's indices do not fit the file's 16-bit fields
    bool FitsNvx2(const Util::String& filename) const;
    /// write header, groups, vertices, indices and edges
    void WriteNvx2(IO::BinaryWriter& writer);
    /// the file's component mask and vertex width in words after packing
    void GetFileComponents(int& mask, int& width) const;
    /// one record per group with its vertex and edge ranges
    void WriteGroups(IO::BinaryWriter& writer, const Util::Array<nMeshBuilder::Group>& groups) const;
    /// the vertex block in one write
    void WriteVertices(IO::BinaryWriter& writer, int width) const;
    /// the index block in one write
    void WriteIndices(IO::BinaryWriter& writer) const;
    /// the edge block in one write
    void WriteEdges(IO::BinaryWriter& writer) const;
};

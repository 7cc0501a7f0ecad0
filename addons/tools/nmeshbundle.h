#pragma once
//------------------------------------------------------------------------------
//  nMeshBundle
//
//  Cuts one mesh builder into several whose vertex counts stay below a limit,
//  so that each can be written with 16-bit indices. Vertices shared within a
//  part stay shared; a vertex used on both sides of a cut is copied. The
//  bundle owns the resulting builders.
//------------------------------------------------------------------------------
#include "tools/nmeshbuilder.h"
#include "util/array.h"

class nMeshBundle
{
public:
    /// no builders
    nMeshBundle();
    /// destroys the builders
    ~nMeshBundle();

    /// append builders that hold the source's triangles, starting a new one at maxVertices - 3 vertices
    void Build(const nMeshBuilder& source, int maxVertices);
    /// number of resulting builders
    int GetNumMeshes() const;
    /// a resulting builder; the bundle keeps it
    nMeshBuilder* GetMeshAt(int index) const;
    /// destroy every resulting builder
    void Clear();

private:
    /// a new empty builder with the source's export option
    static nMeshBuilder* NewPart(const nMeshBuilder& source);

    Util::Array<nMeshBuilder*> meshes;
};

inline int
nMeshBundle::GetNumMeshes() const
{
    return this->meshes.Size();
}

inline nMeshBuilder*
nMeshBundle::GetMeshAt(int index) const
{
    return this->meshes[index];
}

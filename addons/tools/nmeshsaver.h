#pragma once
//------------------------------------------------------------------------------
//  nMeshSaver
//
//  Base of the mesh writers: holds the builder to save and packs vertex
//  components into the 4-byte slots of the mesh file. Every packing stays in
//  the range of its bytes, whatever the input (NaN packs as 0).
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/string.h"

class nMeshBuilder;

class nMeshSaver
{
public:
    /// no builder
    nMeshSaver();
    virtual ~nMeshSaver();

    /// the builder to save (not owned)
    void SetMeshBuilder(nMeshBuilder* builder);
    nMeshBuilder* GetMeshBuilder() const;
    /// write the builder to a file; false when the file cannot be written
    virtual bool Save(const Util::String& filename) = 0;

    /// x, y, z in -1..1 as bytes, then 0
    static void PackNormal(const vector3& v, uchar* slot);
    /// x, y, z, w in -1..1 as bytes
    static void PackNormalWithW(const vector4& v, uchar* slot);
    /// r, g, b, a in 0..1 as rounded bytes
    static void PackColor(const vector4& v, uchar* slot);
    /// u, v times 8192 as little-endian signed 16-bit values, saturated
    static void PackUv(const vector2& v, uchar* slot);
    /// four weights as bytes that sum to exactly 255
    static void PackWeights(const vector4& v, uchar* slot);
    /// four joint indices as bytes
    static void PackJointIndices(const vector4& v, uchar* slot);

protected:
    nMeshBuilder* meshBuilder;
};

inline nMeshBuilder*
nMeshSaver::GetMeshBuilder() const
{
    return this->meshBuilder;
}

#pragma once
//------------------------------------------------------------------------------
//  nD3D9OcclusionQuery
//
//  Occlusion queries on the device: each shape is drawn with the occlusion
//  shader ("shaders:occlusionquery.fx", loaded by the first Begin) inside
//  a device occlusion query. A device without occlusion queries gives
//  entries without a query, and a result that is not ready counts as
//  visible, so uncertain information never hides a shape.
//------------------------------------------------------------------------------
#include "gfx2/nocclusionquery.h"
#include "kernel/nref.h"
#include "util/array.h"

namespace Gfx
{
class Query;
}
class nShader2;

class nD3D9OcclusionQuery : public nOcclusionQuery
{
public:
    nD3D9OcclusionQuery();
    /// clear and release the shader
    virtual ~nD3D9OcclusionQuery();

    void Begin() override;
    void AddShapeQuery(nGfxServer2::ShapeType type, const matrix44& modelMatrix, void* userData) override;
    void End() override;
    int GetNumQueries() const override;
    void* GetUserData(int index) override;
    bool GetOcclusionStatus(int index) override;
    void Clear() override;

private:
    /// one query with the caller's data; no query when the device has none
    struct QueryEntry
    {
        Gfx::Query* d3dQuery;
        void* userData;
    };

    Util::Array<QueryEntry> queries;
    nRef<nShader2> refOcclusionShader;
    bool inBegin;
};

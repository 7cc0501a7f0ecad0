#pragma once
//------------------------------------------------------------------------------
//  nOcclusionQuery
//
//  Asks the device which shapes, drawn after what is already on screen,
//  would show any pixel. Each frame: Begin, AddShapeQuery per candidate,
//  End, then GetNumQueries, GetUserData and GetOcclusionStatus per index,
//  and Clear. The caller's user data is pointer-sized. This base does
//  nothing and reports nothing occluded.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nrefcounted.h"

class nOcclusionQuery : public nRefCounted
{
public:
    virtual ~nOcclusionQuery();

    /// start a batch of queries
    virtual void Begin();
    /// query a shape placed by a model matrix, remembering the caller's data with it
    virtual void AddShapeQuery(nGfxServer2::ShapeType type, const matrix44& modelMatrix, void* userData);
    /// end the batch
    virtual void End();
    /// number of queries of the last batch
    virtual int GetNumQueries() const;
    /// the caller's data of a query
    virtual void* GetUserData(int index);
    /// true when the query's shape showed no pixel
    virtual bool GetOcclusionStatus(int index);
    /// forget the queries
    virtual void Clear();
};

//------------------------------------------------------------------------------
//  gfx2/nocclusionquery.cc
//------------------------------------------------------------------------------
#include "gfx2/nocclusionquery.h"

// Accepts a batch of shape queries without keeping any of them, so that a caller's loop over the
// results runs zero times.
nOcclusionQuery::~nOcclusionQuery() = default;

void
nOcclusionQuery::Begin()
{
}

void
nOcclusionQuery::AddShapeQuery(nGfxServer2::ShapeType /*type*/, const matrix44& /*modelMatrix*/, void* /*userData*/)
{
}

void
nOcclusionQuery::End()
{
}

int
nOcclusionQuery::GetNumQueries() const
{
    return 0;
}

void*
nOcclusionQuery::GetUserData(int /*index*/)
{
    return nullptr;
}

bool
nOcclusionQuery::GetOcclusionStatus(int /*index*/)
{
    // False means not occluded, so a caller relying on it still draws the shape.
    return false;
}

void
nOcclusionQuery::Clear()
{
}

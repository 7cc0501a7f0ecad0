//------------------------------------------------------------------------------
//  gfx2/nclipvolume.cc
//------------------------------------------------------------------------------
#include "gfx2/nclipvolume.h"
#include "gfx2/ngfxserver2.h"

#include <algorithm>

// Decides whether a box can be skipped because no part of it can be seen. Excludes takes the box's
// corners to clip space, tests them against the view volume and then against each user clip plane.
// The transform is copied but the planes are only pointed to, so their array must outlive this
// object. The count is limited to the array's size.
nClipVolume::nClipVolume(const matrix44& m, const Util::Array<vector4>& planes, int num) :
    toClip(m),
    clipPlanes(&planes),
    numPlanes(std::min(num, planes.Size()))
{
}

nClipVolume::nClipVolume(const matrix44& m) :
    nClipVolume(m, nGfxServer2::Instance()->GetClipPlanes(), nGfxServer2::Instance()->GetNumAppliedClipPlanes())
{
}

bool
nClipVolume::Excludes(const bbox3& box) const
{
    vector4 corners[8];
    int anyOutside = 0;
    if (0 != box.ClipCorners(this->toClip, corners, anyOutside))
    {
        return true;
    }
    for (int plane = 0; plane < this->numPlanes; plane++)
    {
        const vector4& c = (*this->clipPlanes)[plane];
        int behind = 0;
        for (int i = 0; i < 8; i++)
        {
            behind += ((c.x * corners[i].x + c.y * corners[i].y + c.z * corners[i].z + c.w * corners[i].w) < 0.0f) ? 1 : 0;
        }
        // All eight corners must be behind the same plane. With seven behind, part of the box may
        // still show, and a corner exactly on the plane counts as in front.
        if (8 == behind)
        {
            return true;
        }
    }
    return false;
}

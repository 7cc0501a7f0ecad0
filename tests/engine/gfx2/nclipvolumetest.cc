//------------------------------------------------------------------------------
//  tests/engine/gfx2/nclipvolumetest.cc
//
//  The clip volume: boxes outside the view volume of a transform or behind
//  one of the applied clip planes are excluded, boxes that reach into it are
//  not, and planes past the applied count do not limit it.
//------------------------------------------------------------------------------
#include "gfx2/nclipvolume.h"

#include <gtest/gtest.h>

namespace
{
struct ClipVolumeCase
{
    const char* name;
    vector3 center;
    vector3 extents;
    int numPlanes;
    bool excluded;
};

class ClipVolumeTest : public testing::TestWithParam<ClipVolumeCase>
{
};

TEST_P(ClipVolumeTest, ExcludesOnlyBoxesWhollyOutsideOnePlane)
{
    const ClipVolumeCase& c = GetParam();
    // moved by +1 in x: the view volume holds world x from -2 to 0
    matrix44 toClip;
    toClip.Translate(vector3(1.0f, 0.0f, 0.0f));
    Util::Array<vector4> planes;
    planes.Append(vector4(0.0f, 1.0f, 0.0f, 0.0f));  // keeps clip y >= 0
    planes.Append(vector4(0.0f, 0.0f, -1.0f, 0.5f)); // keeps clip z <= 0.5
    const nClipVolume volume(toClip, planes, c.numPlanes);
    EXPECT_EQ(volume.Excludes(bbox3(c.center, c.extents)), c.excluded) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipVolumeTest, testing::Values(
    ClipVolumeCase{ "inside", vector3(-1.0f, 0.5f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, false },
    ClipVolumeCase{ "right of the view", vector3(0.5f, 0.5f, 0.0f), vector3(0.4f, 0.2f, 0.2f), 2, true },
    ClipVolumeCase{ "across the right edge", vector3(0.1f, 0.5f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, false },
    ClipVolumeCase{ "touching the right edge", vector3(0.2f, 0.5f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, false },
    ClipVolumeCase{ "left of the view", vector3(-2.5f, 0.5f, 0.0f), vector3(0.4f, 0.2f, 0.2f), 2, true },
    ClipVolumeCase{ "beyond the far plane", vector3(-1.0f, 0.5f, 1.5f), vector3(0.2f, 0.2f, 0.4f), 2, true },
    ClipVolumeCase{ "in front of the near plane", vector3(-1.0f, 0.5f, -1.5f), vector3(0.2f, 0.2f, 0.4f), 2, true },
    ClipVolumeCase{ "outside two planes, none wholly", vector3(0.0f, 1.0f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, false },
    ClipVolumeCase{ "behind the first clip plane", vector3(-1.0f, -0.5f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, true },
    ClipVolumeCase{ "across the first clip plane", vector3(-1.0f, 0.1f, 0.0f), vector3(0.2f, 0.2f, 0.2f), 2, false },
    ClipVolumeCase{ "behind the second clip plane", vector3(-1.0f, 0.5f, 0.8f), vector3(0.2f, 0.2f, 0.2f), 2, true },
    // a plane the device does not apply clips nothing
    ClipVolumeCase{ "behind an unapplied plane", vector3(-1.0f, 0.5f, 0.8f), vector3(0.2f, 0.2f, 0.2f), 1, false },
    ClipVolumeCase{ "behind planes, none applied", vector3(-1.0f, -0.5f, 0.8f), vector3(0.2f, 0.2f, 0.2f), 0, false },
    ClipVolumeCase{ "more planes asked than given", vector3(-1.0f, 0.5f, 0.8f), vector3(0.2f, 0.2f, 0.2f), 6, true }));
} // namespace

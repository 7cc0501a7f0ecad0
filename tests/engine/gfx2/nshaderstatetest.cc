//------------------------------------------------------------------------------
//  tests/engine/gfx2/nshaderstatetest.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderstate.h"

#include <gtest/gtest.h>

TEST(nShaderStateTest, NamesGiveTheirIds)
{
    const struct
    {
        const char* name;
        int id;
    } cases[] = {
        { "Model", 0 },
        { "ModelViewProjection", 7 },
        { "DiffMap0", 41 },
        { "Vector3", 165 },
        { "model", 167 },
        { "", 167 },
        { "Vector", 167 },
        { "Vector30", 167 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(nShaderState::StringToParam(c.name), c.id) << c.name;
    }
    EXPECT_EQ(nShaderState::NoParameter, 167);
    EXPECT_EQ(nShaderState::NumParameters, 166);
}

TEST(nShaderStateTest, EveryIdRoundTrips)
{
    EXPECT_STREQ(nShaderState::ParamToString(nShaderState::Vector3), "Vector3");
    EXPECT_STREQ(nShaderState::ParamToString(nShaderState::HalfPixelSize), "HalfPixelSize");
    for (int i = 0; i < nShaderState::NumParameters; i++)
    {
        const auto p = static_cast<nShaderState::ParamId>(i);
        EXPECT_EQ(nShaderState::StringToParam(nShaderState::ParamToString(p)), p) << i;
    }
}

TEST(nShaderStateDeathTest, IdsOutsideTheTableFail)
{
    EXPECT_DEATH(nShaderState::ParamToString(static_cast<nShaderState::ParamId>(-1)), "p >= 0");
    EXPECT_DEATH(nShaderState::ParamToString(nShaderState::NumParameters), "p < nShaderState::NumParameters");
    EXPECT_DEATH(nShaderState::StringToParam(nullptr), "str");
}

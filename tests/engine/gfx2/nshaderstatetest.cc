//------------------------------------------------------------------------------
//  tests/engine/gfx2/nshaderstatetest.cc
//------------------------------------------------------------------------------
#include "gfx2/nshaderstate.h"

#include <gtest/gtest.h>

// Ties the shader state names to their numeric ids in both directions. The first test takes
// samples and names that must not match, the second walks the complete table, and the last checks
// that bad arguments stop the program. The ids are written out as numbers, so moving a state
// within the enumeration fails here even if the name table moves along with it.
TEST(nShaderStateTest, NamesGiveTheirIds)
{
    const struct
    {
        const char* name;
        // A plain int, so that the table can hold the id for "not found" next to the real ones.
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
        // Names must match exactly. "model" differs in case, "Vector" is only the start of known
        // names and "Vector30" has one character too many, so all of them give 167, as the empty
        // string does.
        EXPECT_EQ(nShaderState::StringToParam(c.name), c.id) << c.name;
    }
    EXPECT_EQ(nShaderState::NoParameter, 167);
    // Not the same value as NoParameter: valid ids run from 0 to 165, and 166 is neither a state
    // nor the "not found" id. Code must not use one constant in place of the other.
    EXPECT_EQ(nShaderState::NumParameters, 166);
}

TEST(nShaderStateTest, TheNameTableHoldsEveryIdInOrder)
{
    // The position of a name in this list is its expected id: "Model" is 0, "ModelViewProjection"
    // 7, "DiffMap0" 41 and "Vector3" 165. A new state needs its name at the matching place.
    const char* const names[] = {
        "Model", "InvModel", "View", "InvView", "Projection", "ModelView", "InvModelView", "ModelViewProjection",
        "ModelShadowProjection", "EyeDir",
        "EyePos", "ModelEyePos", "ModelLightPos", "LightPos", "LightType", "LightRange", "LightAmbient", "LightDiffuse",
        "LightSpecular", "LightBackColor",
        "LightBackFactor", "LightShadowIntensity", "MatAmbient", "MatDiffuse", "MatEmissive", "MatEmissiveIntensity",
        "MatSpecular", "MatSpecularIntensity", "MatSpecularPower", "MatTransparency",
        "MatFresnel", "Scale", "Noise", "MatTranslucency", "AlphaRef", "CullMode", "DirAmbient", "FogDistances",
        "FogColor", "DirFogParams",
        "ShadowDistances", "DiffMap0", "DiffMap1", "DiffMap2", "DiffMap3", "DiffMap4", "DiffMap5", "DiffMap6",
        "DiffMap7", "SpecMap0",
        "SpecMap1", "SpecMap2", "SpecMap3", "EmsvMap0", "EmsvMap1", "EmsvMap2", "EmsvMap3", "AmbientMap0",
        "AmbientMap1", "AmbientMap2",
        "AmbientMap3", "BumpMap0", "BumpMap1", "BumpMap2", "BumpMap3", "CubeMap0", "CubeMap1", "CubeMap2", "CubeMap3",
        "NoiseMap0",
        "NoiseMap1", "NoiseMap2", "NoiseMap3", "LightModMap", "ShadowMap", "DepthMap", "SpecularMap", "ShadowModMap",
        "JointPalette", "Time",
        "Wind", "Swing", "InnerLightIntensity", "OuterLightIntensity", "BoxMinPos", "BoxMaxPos", "BoxCenter", "MinDist",
        "MaxDist", "SpriteSize",
        "MinSpriteSize", "MaxSpriteSize", "SpriteSwingAngle", "SpriteSwingTime", "SpriteSwingTranslate",
        "DisplayResolution", "TexGenS", "TexGenT", "TexGenR", "TexGenQ",
        "TextureTransform0", "TextureTransform1", "TextureTransform2", "TextureTransform3", "SampleOffsets",
        "SampleWeights", "VertexStreams", "VertexWeights1", "VertexWeights2", "AlphaBlendEnable",
        "AlphaSrcBlend", "AlphaDstBlend", "BumpScale", "FresnelBias", "FresnelPower", "Intensity0", "Intensity1",
        "Intensity2", "Intensity3", "Amplitude",
        "Frequency", "Velocity", "StencilFrontZFailOp", "StencilFrontPassOp", "StencilBackZFailOp", "StencilBackPassOp",
        "ZWriteEnable", "ZEnable", "ShadowIndex", "DOFDistances",
        "Color0", "Color1", "Color2", "Color3", "HalfPixelSize", "MLPUVStretch", "MLPSpecIntensity", "UVStretch0",
        "UVStretch1", "UVStretch2",
        "UVStretch3", "UVStretch4", "UVStretch5", "UVStretch6", "UVStretch7", "WindMatrices", "TexCoords360",
        "CameraAzimuth", "CameraPitch", "SpecialAzimuth",
        "CameraAzimuthTrig", "BBNormals", "BBBinormals", "BBTangents", "LeafRotationMatrix", "LeafAngleScalars",
        "LeafAngles", "PointOfInterest", "RenderTargetOffset", "RenderComplexity",
        "Switch0", "RgbaMask", "Vector0", "Vector1", "Vector2", "Vector3",
    };
    // Stops the build when a state is added without its name, and keeps the loop below inside the
    // array.
    static_assert(sizeof(names) / sizeof(names[0]) == nShaderState::NumParameters);
    for (int i = 0; i < nShaderState::NumParameters; i++)
    {
        const auto p = static_cast<nShaderState::ParamId>(i);
        EXPECT_STREQ(nShaderState::ParamToString(p), names[i]) << i;
        // The way back catches what the first check cannot, such as a lookup that stops at the
        // wrong entry.
        EXPECT_EQ(nShaderState::StringToParam(names[i]), p) << names[i];
    }
}

TEST(nShaderStateDeathTest, IdsOutsideTheTableFail)
{
    // The cast is needed to form an id below the table; the lower and the upper bound have
    // separate checks.
    EXPECT_DEATH(nShaderState::ParamToString(static_cast<nShaderState::ParamId>(-1)), "p >= 0");
    // 166 is the first id past the end, so this catches a bound that is off by one.
    EXPECT_DEATH(nShaderState::ParamToString(nShaderState::NumParameters), "p < nShaderState::NumParameters");
    // A null pointer is an error, unlike the empty string, which is simply an unknown name.
    EXPECT_DEATH(nShaderState::StringToParam(nullptr), "str");
}

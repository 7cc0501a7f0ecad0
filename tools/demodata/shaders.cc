//------------------------------------------------------------------------------
//  demodata/shaders.cc
//------------------------------------------------------------------------------
#include "shaders.h"
#include "bloomeffect.h"
#include "composeeffect.h"

#include <cstring>

namespace DemoData
{
namespace
{
/// the parameters, samplers and vertex shader of the lit surfaces
const char* const SurfaceCommon = R"(shared float4x4 Model;
shared float4x4 ModelView;
shared float4x4 ModelViewProjection;
shared float4 LightPos = {0, -1, 0, 0};
shared float4 LightDiffuse = {1, 1, 1, 1};
shared float4 LightAmbient = {0.2, 0.2, 0.2, 1};
shared float LightRange = 1;
float4 MatDiffuse = {1, 1, 1, 1};
int CullMode = 2;
bool AlphaBlendEnable = false;
int AlphaDstBlend = 6;
float4x4 TextureTransform0 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
texture DiffMap0;

sampler DiffSampler
{
    Texture = <DiffMap0>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = Linear;
    AddressU = Wrap;
    AddressV = Wrap;
};

vertexshader vsSurface
{
    in vec4 position : POSITION;
    in vec3 normal : NORMAL;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    out vec3 worldNormal;
    out vec3 worldPos;
    out vec3 viewPos;
    void main()
    {
        gl_Position = position * ModelViewProjection;
        uv = (vec4(uv0, 0.0, 1.0) * TextureTransform0).xy;
        worldNormal = normalize((vec4(normal, 0.0) * Model).xyz);
        worldPos = (position * Model).xyz;
        viewPos = (position * ModelView).xyz;
    }
}
)";

/// the directional light's pixel shader and technique
const char* const DirectionalSurface = R"(
pixelshader psDirectional
{
    in vec2 uv;
    in vec3 worldNormal;
    in vec3 worldPos;
    in vec3 viewPos;
    out vec4 color;
    void main()
    {
        vec4 albedo = texture(DiffSampler, uv) * MatDiffuse;
        float diffuse = max(dot(normalize(worldNormal), -normalize(LightPos.xyz)), 0.0);
        float distance = length(viewPos);
        color = vec4(albedo.rgb * (LightAmbient.rgb + LightDiffuse.rgb * diffuse), distance / (distance + 100.0));
    }
}

technique tDirectional
{
    pass p0
    {
        VertexShader = vsSurface;
        PixelShader = psDirectional;
        CullMode = <CullMode>;
        ZEnable = True;
        ZWriteEnable = True;
        ZFunc = LessEqual;
        AlphaTestEnable = False;
        AlphaBlendEnable = <AlphaBlendEnable>;
        SrcBlend = One;
        DestBlend = <AlphaDstBlend>;
        ColorWriteEnable = 15;
    }
}
)";

/// the point light's pixel shader and technique: as a shape's first light it writes the colour and, in alpha, the
/// distance the depth of field reads (as the directional light does); as a further light it adds colour only
/// (alpha 0 keeps the distance); drawn a little nearer than the first light, since the light's clip planes cut the
/// triangles and their cut pieces need not repeat the depth of the whole triangles bit for bit
const char* const PointSurface = R"(
pixelshader psPoint
{
    in vec2 uv;
    in vec3 worldNormal;
    in vec3 worldPos;
    in vec3 viewPos;
    out vec4 color;
    void main()
    {
        vec4 albedo = texture(DiffSampler, uv) * MatDiffuse;
        vec3 toLight = LightPos.xyz - worldPos;
        float distance = max(length(toLight), 0.0001);
        float falloff = clamp(1.0 - distance / LightRange, 0.0, 1.0);
        float diffuse = max(dot(normalize(worldNormal), toLight / distance), 0.0) * falloff * falloff;
        float viewDistance = length(viewPos);
        color = vec4(albedo.rgb * LightDiffuse.rgb * diffuse,
                     AlphaBlendEnable ? 0.0 : viewDistance / (viewDistance + 100.0));
    }
}

technique tPoint
{
    pass p0
    {
        VertexShader = vsSurface;
        PixelShader = psPoint;
        CullMode = <CullMode>;
        ZEnable = True;
        ZWriteEnable = False;
        ZFunc = LessEqual;
        SlopeScaleDepthBias = -1.0;
        DepthBias = -0.000002;
        AlphaTestEnable = False;
        AlphaBlendEnable = <AlphaBlendEnable>;
        SrcBlend = One;
        DestBlend = <AlphaDstBlend>;
        ColorWriteEnable = 15;
    }
}
)";

/// soft round billboards of the particle vertex contract: the corner lies at the corner angle (colour y) and the
/// size (colour z) from the particle, along the orientation axis (normal) and the axis a quarter turn from it in
/// view space; colour w packs the RGB bytes, colour x holds alpha × 255
const char* const Particle = R"(// Particles: soft round billboards blended over the scene.
shared float4x4 ModelView;
shared float4x4 Projection;

common
{
    vec4 Unpack(vec4 c)
    {
        float rgb = c.w;
        float r = floor(rgb / 65536.0);
        float g = floor((rgb - r * 65536.0) / 256.0);
        float b = rgb - r * 65536.0 - g * 256.0;
        return vec4(r, g, b, c.x) / 255.0;
    }
}

vertexshader vsBillboard
{
    in vec4 position : POSITION;
    in vec3 normal : NORMAL;
    in vec2 uv0 : TEXCOORD0;
    in vec4 colour : COLOR0;
    out vec4 tint;
    out vec2 uv;
    void main()
    {
        vec4 viewPos = vec4(position.xyz, 1.0) * ModelView;
        vec2 right = normalize((vec4(normal, 0.0) * ModelView).xy);
        vec2 up = vec2(-right.y, right.x);
        viewPos.xy += (right * cos(colour.y) + up * sin(colour.y)) * colour.z;
        gl_Position = viewPos * Projection;
        uv = uv0;
        tint = Unpack(colour);
    }
}

pixelshader psParticle
{
    in vec4 tint;
    in vec2 uv;
    out vec4 color;
    void main()
    {
        float r = length(uv - 0.5) * 2.0;
        float cover = clamp(1.6 * (1.0 - r * r), 0.0, 1.0);
        color = vec4(tint.rgb, tint.a * cover);
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsBillboard;
        PixelShader = psParticle;
        CullMode = None;
        ZEnable = True;
        ZWriteEnable = False;
        ZFunc = LessEqual;
        AlphaBlendEnable = True;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ColorWriteEnable = 7;
    }
}
)";

/// the parameters every effect shares through the pool, the lights' among them, so that the graphics device
/// can set them
const char* const Shared = R"(// The parameters every effect shares through the pool.
shared float4x4 Model;
shared float4x4 View;
shared float4x4 InvView;
shared float4x4 Projection;
shared float4x4 ModelView;
shared float4x4 ModelViewProjection;
shared float4 EyePos = {0, 0, 0, 1};
shared float4 LightPos = {0, -1, 0, 0};
shared float4 LightDiffuse = {1, 1, 1, 1};
shared float4 LightAmbient = {0.2, 0.2, 0.2, 1};
shared float LightRange = 1;
shared float Time = 0;
shared float4 DisplayResolution = {1, 1, 0, 0};
shared float4 FogDistances[2];
shared float4 FogColor[2];

vertexshader vsShared
{
    in vec4 position : POSITION;
    void main()
    {
        gl_Position = position * ModelViewProjection;
    }
}

pixelshader psShared
{
    out vec4 color;
    void main()
    {
        color = vec4(fract(Time), LightDiffuse.g, LightAmbient.b * LightRange, LightPos.w);
    }
}

technique tShared
{
    pass p0
    {
        VertexShader = vsShared;
        PixelShader = psShared;
    }
}
)";

/// the sky dome: turned with the view but never moved by it, drawn behind everything at the far plane; the post
/// effects cross-fade it from its texture to a second one (by the weight Intensity2) and set its contrast
/// (Intensity0) and brightness (Intensity1)
const char* const SkyDome = R"(// Sky: the level's sky texture on a dome around the viewer.
shared float4x4 ModelView;
shared float4x4 Projection;
texture DiffMap0;
texture DiffMap1;
float Intensity0 = 1;
float Intensity1 = 0;
float Intensity2 = 0;

sampler SkySampler
{
    Texture = <DiffMap0>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = Linear;
    AddressU = Wrap;
    AddressV = Clamp;
};

sampler NextSkySampler
{
    Texture = <DiffMap1>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = Linear;
    AddressU = Wrap;
    AddressV = Clamp;
};

vertexshader vsSky
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    void main()
    {
        vec4 viewPos = vec4((vec4(position.xyz, 0.0) * ModelView).xyz, 1.0);
        vec4 clip = viewPos * Projection;
        gl_Position = vec4(clip.xy, clip.w * 0.9999, clip.w);
        uv = uv0;
    }
}

pixelshader psSky
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        vec3 sky = texture(SkySampler, uv).rgb;
        if (Intensity2 > 0.0)
        {
            sky = mix(sky, texture(NextSkySampler, uv).rgb, Intensity2);
        }
        color = vec4(sky * Intensity0 + vec3(Intensity1), 1.0);
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsSky;
        PixelShader = psSky;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaTestEnable = False;
        AlphaBlendEnable = False;
        ColorWriteEnable = 15;
    }
}
)";

/// the stencil shadow volumes of the shadow casters: each caster's vertices come twice, w = 1 in place and w = 0 to
/// be pushed to infinity away from the light (along a directional light's direction, or from a point light's
/// position), which is why this is the effect's only technique; the shadow server sets the stencil operations of
/// the depth-fail method, whose volumes must stay closed, so the points at infinity are held on the far plane
const char* const ShadowVolume = R"(// Stencil shadow volumes, extruded away from the light.
shared float4x4 ModelViewProjection;
int LightType = 0;
float LightRange = 1;
float3 ModelLightPos = {0, 0, 0};
int StencilFrontZFailOp = 1;
int StencilFrontPassOp = 1;
int StencilBackZFailOp = 1;
int StencilBackPassOp = 1;

vertexshader vsExtrude
{
    in vec4 position : POSITION;
    void main()
    {
        if (position.w > 0.5)
        {
            gl_Position = vec4(position.xyz, 1.0) * ModelViewProjection;
        }
        else
        {
            // at infinity, held on the far plane so that the far cap and the far ends of the sides are drawn
            vec3 away = (LightType == 1) ? ModelLightPos : (position.xyz - ModelLightPos);
            vec4 clip = vec4(away, 0.0) * ModelViewProjection;
            gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
        }
    }
}

pixelshader psVolume
{
    out vec4 color;
    void main()
    {
        color = vec4(0.0, 0.0, 0.0, 0.0);
    }
}

technique tExtrude
{
    pass p0
    {
        VertexShader = vsExtrude;
        PixelShader = psVolume;
        CullMode = None;
        ZEnable = True;
        ZWriteEnable = False;
        ZFunc = Less;
        ColorWriteEnable = 0;
        AlphaBlendEnable = False;
        StencilEnable = True;
        TwoSidedStencilMode = True;
        StencilFunc = Always;
        StencilFail = Keep;
        StencilZFail = <StencilFrontZFailOp>;
        StencilPass = <StencilFrontPassOp>;
        CCW_StencilFunc = Always;
        CCW_StencilFail = Keep;
        CCW_StencilZFail = <StencilBackZFailOp>;
        CCW_StencilPass = <StencilBackPassOp>;
    }
}
)";

/// the shadow darkening quad
const char* const ShadowDarken = R"(// Darkens the pixels whose stencil the shadow volumes left non-zero.
float4 ShadowColor = {0.5, 0.5, 0.55, 1};

vertexshader vsQuad
{
    in vec4 position : POSITION;
    void main()
    {
        gl_Position = position;
    }
}

pixelshader psDarken
{
    out vec4 color;
    void main()
    {
        color = ShadowColor;
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsQuad;
        PixelShader = psDarken;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        ScissorTestEnable = True;
        StencilEnable = True;
        TwoSidedStencilMode = False;
        StencilFunc = NotEqual;
        StencilRef = 0;
        StencilFail = Keep;
        StencilZFail = Keep;
        StencilPass = Keep;
        AlphaBlendEnable = True;
        SrcBlend = Zero;
        DestBlend = SrcColor;
        ColorWriteEnable = 7;
    }
}
)";

/// the skinned surfaces' vertex shader: up to four joints of the joint palette per vertex move position and normal;
/// it replaces the lit surfaces' vertex shader of the same name and outputs
const char* const SkinnedVertexShader = R"(float4x4 JointPalette[72];

vertexshader vsSurface
{
    in vec4 position : POSITION;
    in vec3 normal : NORMAL;
    in vec2 uv0 : TEXCOORD0;
    in vec4 weights : BLENDWEIGHT0;
    in vec4 indices : BLENDINDICES;
    out vec2 uv;
    out vec3 worldNormal;
    out vec3 worldPos;
    out vec3 viewPos;
    void main()
    {
        mat4 skin = JointPalette[int(indices.x)] * weights.x + JointPalette[int(indices.y)] * weights.y +
                    JointPalette[int(indices.z)] * weights.z + JointPalette[int(indices.w)] * weights.w;
        vec4 skinned = vec4((position * skin).xyz, 1.0);
        gl_Position = skinned * ModelViewProjection;
        uv = (vec4(uv0, 0.0, 1.0) * TextureTransform0).xy;
        worldNormal = normalize((vec4((vec4(normal, 0.0) * skin).xyz, 0.0) * Model).xyz);
        worldPos = (skinned * Model).xyz;
        viewPos = (skinned * ModelView).xyz;
    }
}
)";

/// the lit surfaces' effect text with the skinned vertex shader in place of the plain one
std::string
Skinned(const std::string& surface)
{
    std::string text = surface;
    const size_t begin = text.find("vertexshader vsSurface");
    const size_t end = text.find("\n}\n", begin);
    if ((begin == std::string::npos) || (end == std::string::npos))
    {
        return text;
    }
    return text.replace(begin, end + 3 - begin, SkinnedVertexShader);
}

/// the skinned variants of the lit surfaces' effects
void
AddSkinnedEffects(std::vector<Shaders::Effect>& effects)
{
    const size_t count = effects.size();
    for (size_t i = 0; i < count; i++)
    {
        if ((effects[i].name == "static") || (0 == effects[i].name.compare(0, 7, "static_")))
        {
            effects.push_back({ "skinned" + effects[i].name.substr(6), Skinned(effects[i].text) });
        }
    }
}
} // namespace

const std::vector<std::string>&
Shaders::VariantSuffixes()
{
    static const std::vector<std::string> suffixes = { "_point", "_dir", "_pointshadow", "_dirshadow" };
    return suffixes;
}

std::vector<Shaders::Effect>
Shaders::Own()
{
    const std::string directional = std::string("// Lit surfaces: a directional light.\n") + SurfaceCommon +
                                    DirectionalSurface;
    // drawn without a light, the surfaces take their light from straight above
    std::string unlit = directional;
    unlit.replace(unlit.find("-normalize(LightPos.xyz)"), std::strlen("-normalize(LightPos.xyz)"), "vec3(0.0, 1.0, 0.0)");
    const std::string point = std::string("// Lit surfaces: a point light.\n") + SurfaceCommon + PointSurface;
    std::vector<Effect> effects = {
        { "static", unlit },          { "static_dir", directional }, { "static_dirshadow", directional },
        { "static_point", point },          { "static_pointshadow", point }, { "shared", Shared },
        { "shadow", ShadowVolume },
        { "composescene", ComposeEffect::Text() },   { "bloom", BloomEffect::Text() },
    };
    for (const auto& [name, text] : { std::pair<const char*, const char*>{ "particle", Particle },
                                      std::pair<const char*, const char*>{ "shadowdarken", ShadowDarken },
                                      std::pair<const char*, const char*>{ "sky", SkyDome } })
    {
        effects.push_back({ name, text });
        for (const std::string& suffix : VariantSuffixes())
        {
            effects.push_back({ name + suffix, text });
        }
    }
    AddSkinnedEffects(effects);
    return effects;
}

std::filesystem::path
Shaders::File(const std::filesystem::path& shaderFolder, const std::string& name)
{
    return shaderFolder / (name + "_vs_3_0_ps_3_0");
}
} // namespace DemoData

//------------------------------------------------------------------------------
//  demodata/vegetationshaders.cc
//------------------------------------------------------------------------------
#include "vegetationshaders.h"
#include "textfile.h"

namespace DemoData
{
namespace
{
/// the billboard vertex: its model position in the quad's plane (x across, y up), its packed uv (8192 a unit),
/// the instance's world position and scale, and the packed instance axis and level-of-detail alpha
const char* const TreeBillboard = R"(// Tree billboards: quads facing the camera about the up axis.
shared float4x4 View;
shared float4x4 InvView;
shared float4x4 ModelViewProjection;
shared float4 LightPos = {0, -1, 0, 0};
shared float4 LightDiffuse = {1, 1, 1, 1};
shared float4 LightAmbient = {0.2, 0.2, 0.2, 1};
bool AlphaBlendEnable = false;
int AlphaDstBlend = 6;
texture DiffMap0;

sampler DiffSampler
{
    Texture = <DiffMap0>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = Linear;
    AddressU = Clamp;
    AddressV = Clamp;
};

vertexshader vsTreeBillboard
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    in vec4 instance : BLENDWEIGHT1;
    in vec4 bytes : BLENDWEIGHT2;
    out vec2 uv;
    out float lodAlpha;
    out float viewDistance;
    void main()
    {
        vec3 right = (vec4(1.0, 0.0, 0.0, 0.0) * InvView).xyz;
        right = normalize(vec3(right.x, 0.0, right.z) + vec3(0.0001, 0.0, 0.0));
        vec3 world = instance.xyz + (right * position.x + vec3(0.0, position.y, 0.0)) * instance.w;
        gl_Position = vec4(world, 1.0) * ModelViewProjection;
        uv = uv0 / 8192.0;
        lodAlpha = bytes.w;
        viewDistance = length((vec4(world, 1.0) * View).xyz);
    }
}

pixelshader psTreeBillboard
{
    in vec2 uv;
    in float lodAlpha;
    in float viewDistance;
    out vec4 color;
    void main()
    {
        vec4 albedo = texture(DiffSampler, uv);
        DITHER_RANK
        if ((albedo.a < 0.5) || (rank <= 1.0 - lodAlpha))
        {
            discard;
        }
        float diffuse = LIGHTING;
        color = vec4(albedo.rgb * (AMBIENT + LightDiffuse.rgb * diffuse), viewDistance / (viewDistance + 100.0));
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsTreeBillboard;
        PixelShader = psTreeBillboard;
        CullMode = None;
        ZEnable = True;
        ZWriteEnable = True;
        ZFunc = LessEqual;
        AlphaTestEnable = False;
        AlphaBlendEnable = <AlphaBlendEnable>;
        SrcBlend = One;
        DestBlend = <AlphaDstBlend>;
    }
}
)";

/// the start of a fading pixel shader: the pixel's rank in a 4 x 4 ordered dither, 0..1; a mesh level at alpha a keeps
/// the pixels ranked below a, a billboard those ranked above 1 - a, so the two levels of a cross-fade fill each
/// other's gaps, and the fade needs neither sorting nor blending
const char* const DitherRank = R"(
        const int order[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
        float rank = (float(order[(int(gl_FragCoord.y) & 3) * 4 + (int(gl_FragCoord.x) & 3)]) + 0.5) / 16.0;)";

/// what a tree's mesh level adds to the start of the lit surfaces' pixel shaders: the cut by its alpha (Intensity1)
const char* const MeshFade = R"(
        if (rank >= Intensity1)
        {
            discard;
        })";

/// grass patches: each vertex raised by the ground height under it (TEXCOORD1 x, 256 a unit) and cut away where its
/// layer does not grow (TEXCOORD1 y 0); the blades shrink into the ground between MinDist and MaxDist from the eye
const char* const GrassCommon = R"(// Grass patches: tufts of blades standing on the ground.
shared float4x4 Model;
shared float4x4 ModelView;
shared float4x4 ModelViewProjection;
shared float4 EyePos = {0, 0, 0, 1};
shared float4 LightPos = {0, -1, 0, 0};
shared float4 LightDiffuse = {1, 1, 1, 1};
shared float4 LightAmbient = {0.2, 0.2, 0.2, 1};
shared float LightRange = 1;
float MinDist = 35;
float MaxDist = 45;
bool AlphaBlendEnable = false;
int AlphaDstBlend = 6;

vertexshader vsGrass
{
    in vec4 position : POSITION;
    in vec2 uv1 : TEXCOORD1;
    in vec4 colour : COLOR0;
    out vec4 tint;
    out float visible;
    out vec3 worldPos;
    out float viewDistance;
    void main()
    {
        vec3 foot = (vec4(position.x, uv1.x / 256.0, position.z, 1.0) * Model).xyz;
        float grow = clamp((MaxDist - length(foot - EyePos.xyz)) / max(MaxDist - MinDist, 0.001), 0.0, 1.0);
        vec4 local = vec4(position.x, position.y * grow + uv1.x / 256.0, position.z, 1.0);
        gl_Position = local * ModelViewProjection;
        worldPos = (local * Model).xyz;
        viewDistance = length((local * ModelView).xyz);
        tint = colour;
        visible = uv1.y;
    }
}
)";

/// the grass lit by a directional light (the blades face every way, so they take half their light from above)
const char* const GrassDirectional = R"(
pixelshader psGrass
{
    in vec4 tint;
    in float visible;
    in vec3 worldPos;
    in float viewDistance;
    out vec4 color;
    void main()
    {
        if (visible < 0.5)
        {
            discard;
        }
        float diffuse = 0.5 + 0.5 * max(-normalize(LightPos.xyz).y, 0.0);
        color = vec4(tint.rgb * (LightAmbient.rgb + LightDiffuse.rgb * DIFFUSE), viewDistance / (viewDistance + 100.0));
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsGrass;
        PixelShader = psGrass;
        CullMode = None;
        ZEnable = True;
        ZWriteEnable = True;
        ZFunc = LessEqual;
        AlphaTestEnable = False;
        AlphaBlendEnable = <AlphaBlendEnable>;
        SrcBlend = One;
        DestBlend = <AlphaDstBlend>;
    }
}
)";

/// the grass lit by a point light: colour only, added to what the first light wrote
const char* const GrassPoint = R"(
pixelshader psGrass
{
    in vec4 tint;
    in float visible;
    in vec3 worldPos;
    in float viewDistance;
    out vec4 color;
    void main()
    {
        if (visible < 0.5)
        {
            discard;
        }
        float falloff = clamp(1.0 - length(LightPos.xyz - worldPos) / LightRange, 0.0, 1.0);
        color = vec4(tint.rgb * LightDiffuse.rgb * falloff * falloff, 1.0);
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsGrass;
        PixelShader = psGrass;
        CullMode = None;
        ZEnable = True;
        ZWriteEnable = True;
        ZFunc = LessEqual;
        AlphaTestEnable = False;
        AlphaBlendEnable = True;
        SrcBlend = One;
        DestBlend = One;
        ColorWriteEnable = 7;
    }
}
)";

/// the ground drawn into the grass maps from above: its height, colour, light, normal and where grass grows (the
/// red channel, layer channel 0: above the water and not steep)
const char* const GrassGround = R"(// The ground as the grass maps see it.
shared float4x4 Model;
shared float4x4 ModelViewProjection;

vertexshader vsGround
{
    in vec4 position : POSITION;
    in vec3 normal : NORMAL;
    out float height;
    out vec3 worldNormal;
    void main()
    {
        gl_Position = position * ModelViewProjection;
        height = (position * Model).y;
        worldNormal = normalize((vec4(normal, 0.0) * Model).xyz);
    }
}

pixelshader psHeight
{
    in float height;
    in vec3 worldNormal;
    out vec4 color;
    void main()
    {
        color = vec4(height, 0.0, 0.0, 1.0);
    }
}

pixelshader psColor
{
    in float height;
    in vec3 worldNormal;
    out vec4 color;
    void main()
    {
        color = vec4(0.3, 0.45, 0.22, 1.0);
    }
}

pixelshader psLight
{
    in float height;
    in vec3 worldNormal;
    out vec4 color;
    void main()
    {
        color = vec4(vec3(0.4 + 0.6 * max(worldNormal.y, 0.0)), 1.0);
    }
}

pixelshader psNormal
{
    in float height;
    in vec3 worldNormal;
    out vec4 color;
    void main()
    {
        color = vec4(worldNormal * 0.5 + 0.5, 1.0);
    }
}

pixelshader psWeight
{
    in float height;
    in vec3 worldNormal;
    out vec4 color;
    void main()
    {
        float grows = ((height > -0.25) && (worldNormal.y > 0.8)) ? 1.0 : 0.0;
        color = vec4(grows, 0.0, 0.0, 1.0);
    }
}
)";

/// a technique of the ground effect drawing with a pixel shader
std::string
GroundTechnique(const std::string& name, const std::string& pixelShader)
{
    return "\ntechnique " + name + "\n{\n    pass p0\n    {\n        VertexShader = vsGround;\n        PixelShader = " +
           pixelShader +
           ";\n        CullMode = None;\n        ZEnable = True;\n        ZWriteEnable = True;\n"
           "        ZFunc = LessEqual;\n        AlphaBlendEnable = False;\n    }\n}\n";
}

/// the grass maps: the section name's middle, the technique drawing it
const std::pair<const char*, const char*> GrassMaps[] = {
    { "Height", "tHeight" }, { "Color", "tColor" },   { "Light", "tLight" },
    { "Normal", "tNormal" }, { "Weight", "tWeight" }, { "Patch", "tWeight" },
};

/// replace every occurrence of a word in a text
std::string
Replaced(std::string text, const std::string& word, const std::string& by)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
    {
        text.replace(at, word.size(), by);
    }
    return text;
}

/// the billboard effect with a lighting term and an ambient term
std::string
Billboard(const char* lighting, const char* ambient)
{
    return Replaced(Replaced(Replaced(TreeBillboard, "LIGHTING", lighting), "AMBIENT", ambient), "\n        DITHER_RANK",
                    DitherRank);
}

/// a lit surfaces' effect whose pixel shaders keep the share of their pixels the parameter Intensity1 gives
std::string
Faded(const std::string& surface)
{
    std::string text = "// Tree meshes: lit surfaces fading by their level of detail's alpha.\nfloat Intensity1 = 1;\n" +
                       surface;
    const std::string fade = std::string(DitherRank) + MeshFade;
    for (size_t at = text.find("pixelshader "); at != std::string::npos; at = text.find("pixelshader ", at))
    {
        at = text.find('{', text.find("void main()", at));
        if (at == std::string::npos)
        {
            break;
        }
        text.insert(at + 1, fade);
    }
    return text;
}

/// the tree meshes' effects: each of the lit surfaces' effects ("static" and its light variants), fading
void
AddTreeEffects(std::vector<Shaders::Effect>& effects)
{
    for (const Shaders::Effect& surface : Shaders::Own())
    {
        if ((surface.name == "static") || (0 == surface.name.compare(0, 7, "static_")))
        {
            effects.push_back({ "tree" + surface.name.substr(6), Faded(surface.text) });
        }
    }
}
} // namespace

std::vector<Shaders::Effect>
VegetationShaders::Own()
{
    // a crown seen from the side takes the light of a sun above it, the more the higher the sun stands
    const std::string lit = Billboard("0.35 + 0.65 * max(-normalize(LightPos.xyz).y, 0.0)", "LightAmbient.rgb");
    // without a light the billboards take it from straight above, as the unlit surfaces do
    const std::string unlit = Billboard("1.0", "LightAmbient.rgb");
    std::vector<Shaders::Effect> effects = { { "treebillboard", unlit } };
    const std::string grassLit = Replaced(std::string(GrassCommon) + GrassDirectional, "DIFFUSE", "diffuse");
    effects.push_back({ "grass", Replaced(std::string(GrassCommon) + GrassDirectional, "DIFFUSE", "1.0") });
    const std::string grassPoint = std::string(GrassCommon) + GrassPoint;
    std::string ground = GrassGround;
    for (const auto& [map, technique] : GrassMaps)
    {
        // the patch map is the weight map, smaller
        if (std::string(map) != "Patch")
        {
            ground += GroundTechnique(technique, std::string("ps") + map);
        }
    }
    effects.push_back({ "grassground", ground });
    for (const std::string& suffix : Shaders::VariantSuffixes())
    {
        const bool point = (suffix.find("point") != std::string::npos);
        effects.push_back({ "treebillboard" + suffix, lit });
        effects.push_back({ "grass" + suffix, point ? grassPoint : grassLit });
        effects.push_back({ "grassground" + suffix, ground });
    }
    AddTreeEffects(effects);
    return effects;
}

std::string
VegetationShaders::GrassSections()
{
    std::string xml;
    for (const auto& [map, technique] : GrassMaps)
    {
        xml += std::string("    <Section name=\"Grass") + map + "MapSection\" mainRenderTarget=\"grassmap\">\n"
               "        <Pass name=\"map\" renderTarget=\"grassmap\" clearColor=\"0 0 0 0\" clearDepth=\"1\">\n"
               "            <Phase name=\"ground\" shader=\"flat\" sort=\"None\" lightMode=\"Off\">\n"
               "                <Sequence shader=\"grassground\" technique=\"" + technique + "\"/>\n"
               "            </Phase>\n"
               "        </Pass>\n"
               "    </Section>\n";
    }
    return xml;
}

bool
VegetationShaders::Write(const std::filesystem::path& shaderFolder)
{
    for (const Shaders::Effect& effect : Own())
    {
        if (!TextFile::Write(Shaders::File(shaderFolder, effect.name), effect.text))
        {
            return false;
        }
    }
    return true;
}
} // namespace DemoData

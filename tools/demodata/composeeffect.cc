//------------------------------------------------------------------------------
//  demodata/composeeffect.cc
//------------------------------------------------------------------------------
#include "composeeffect.h"

namespace DemoData
{
namespace
{
// The blur pass and the blend must agree on where focus ends: psDofBlur discards below a radius of
// 0.5 pixels, and fxDepthOfField subtracts 1/7, which is 0.5 / 3.5, so the blend starts at the
// same radius. With DOFDistances (10, 4, 7) a pixel at distance 14 lies (4 - 2) / 4 = 0.5 out of
// focus, its radius is 3.5, and the blend is 0.5 * 2 - 1/7, about 0.86. Dividing by the blurred
// alpha takes out the transparent black that linear filtering mixes in beside discarded texels. If
// one constant changes, the other has to follow.
const char* const EffectText = R"(// Lays the frame together from the scene target (DiffMap3; its alpha holds
// the view distance d as d / (d + 100), 1 where nothing was drawn: the sky)
// with a full-screen quad whose positions arrive in clip space, then each
// GUI layer target that holds something (DiffMap0, premultiplied colour)
// over it. "tScene" takes the scene; "tDof" blends the scene with its
// blurred copy (DiffMap4) where it lies out of focus; both then lay the two
// fog layers over it, add the glow (DiffMap5) and grade the colour.
// "tLayer" lays a layer over what the frame holds. "tDofBlur" draws the
// blurred copy into a smaller target: a gather of two rings of eight taps
// around each of its pixels, each tap weighted by its own blur radius so
// that sharper neighbours keep their colour to themselves; pixels in focus
// and the sky are discarded, so the target (cleared to transparent) holds
// alpha 1 exactly where a blur was drawn. DOFDistances holds the focus
// distance, the focus length and the filter size in pixels of the display:
// a pixel farther than half the focus length from the focus distance blurs
// with a radius growing to the filter size one focus length further out.
//
// Fog layer i (layer 1 first, then the ground-near layer 0 over it):
// FogDistances[i] = (near, far, height, far - near), FogColor[i] = (colour,
// 1 - intensity). It fills the space below its height, thinning linearly
// from the ground (y 0) up, and thickens from its near to its far distance;
// a layer without a distance range or a height is off. The point a pixel shows is
// found from the camera's shared matrices and the view distance; the sky
// takes each layer as it stands at the layer's far distance, so the
// horizon fades into the fog and the sky above stays clear. The vertex
// shader turns each layer into the factors the pixels need, the same on
// every vertex.
//
// The glow (DiffMap5, from the bloom effect; alpha the sky's share of its
// brightness) is added in the bloom colour (Color1); over drawn pixels the
// sky's share is faded by the sky bloom fade (Intensity1). Last the colour
// is graded: saturation (Intensity0, 0 grey, 1 as drawn) and balance
// (Color0, a factor per channel).
texture DiffMap0;
texture DiffMap3;
texture DiffMap4;
texture DiffMap5;
float4 DOFDistances = {0, 0, 0, 0};
float Intensity0 = 1;
float Intensity1 = 1;
float4 Color0 = {1, 1, 1, 1};
float4 Color1 = {1, 1, 1, 1};
shared float4x4 InvView;
shared float4x4 Projection;
shared float4 FogDistances[2];
shared float4 FogColor[2];

sampler Layer
{
    Texture = <DiffMap0>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler Scene
{
    Texture = <DiffMap3>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler SmoothScene
{
    Texture = <DiffMap3>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler Blurred
{
    Texture = <DiffMap4>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler Glow
{
    Texture = <DiffMap5>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

common
{
    const vec3 fxLuma = vec3(0.299, 0.587, 0.114);

    // the view distance of a scene texel
    float fxDistance(vec4 texel)
    {
        float encoded = min(texel.a, 0.999);
        return 100.0 * encoded / (1.0 - encoded);
    }

    // the factors of the depth of field's blend: a texel at a distance d blends with its blurred copy by
    // clamp(clamp((abs(d - x) - y) * z) * w - 1 / 7), its blur radius less half a pixel over 3.5 pixels
    vec4 fxFocusFactors()
    {
        return vec4(DOFDistances.x, 0.5 * DOFDistances.y, 1.0 / max(DOFDistances.y, 0.001), DOFDistances.z / 3.5);
    }

    // how far, from 0 in focus to 1 at the full filter size, a view distance lies out of focus, from the factors
    float fxOutsideFocus(float distance, vec4 focus)
    {
        return clamp((abs(distance - focus.x) - focus.y) * focus.z, 0.0, 1.0);
    }

    // the blur radius in display pixels of a scene texel
    float fxBlurRadius(vec4 texel)
    {
        return DOFDistances.z * fxOutsideFocus(fxDistance(texel), fxFocusFactors());
    }

    // true where nothing was drawn
    bool fxIsSky(vec4 texel)
    {
        return texel.a > 0.999;
    }

    // the scene's texel under a texture coordinate
    ivec2 fxSceneTexel(vec2 uv)
    {
        ivec2 size = textureSize(Scene, 0);
        return clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1);
    }

    // the colour of the scene's texel under a texture coordinate, blended with its blurred copy by the blur radius
    // where it lies out of focus
    vec3 fxDepthOfField(vec4 centre, vec2 uv, vec4 focus)
    {
        vec4 blurred = textureLod(Blurred, uv, 0.0);
        float outside = fxOutsideFocus(fxDistance(centre), focus);
        float amount = fxIsSky(centre) ? 0.0 : clamp(outside * focus.w - 1.0 / 7.0, 0.0, 1.0);
        // where part of the bilinear footprint was discarded, the blurred texels that remain stand for it
        amount *= clamp(4.0 * blurred.a, 0.0, 1.0);
        return mix(centre.rgb, blurred.rgb / max(blurred.a, 0.001), amount);
    }

    // the factors of a fog layer (its distances) for a camera at a height: a point at a distance d along a ray
    // rising by r per unit lies in the layer's thickness d * x + y and its depth z + r * d * w, both clamped to
    // 0..1
    vec4 fxFogFactors(vec4 range, float eyeHeight)
    {
        float perDistance = 1.0 / max(range.w, 0.0001);
        float perHeight = -1.0 / max(range.z, 0.0001);
        return vec4(perDistance, -range.x * perDistance, 1.0 + eyeHeight * perHeight, perHeight);
    }

    // how much of a fog layer (its distances, its intensity) covers a point at most; a layer without a distance
    // range or a height covers nothing
    float fxFogCover(vec4 range, float intensity)
    {
        return float(range.w > 0.0) * float(range.z > 0.0) * (1.0 - intensity);
    }

    // the two fog layers over a pixel's colour, seen from the eye along a ray in the world, from their factors
    // (layer 1 in x and y, layer 0 in z and w) and limits (far distances, then covers); the sky takes each layer as
    // it stands at the layer's far distance
    vec3 fxFog(vec3 colour, vec4 texel, vec3 worldRay, vec4 thickness, vec4 depth, vec4 limits)
    {
        float rise = worldRay.y * inversesqrt(dot(worldRay, worldRay));
        vec2 along = fxIsSky(texel) ? limits.xy : vec2(fxDistance(texel));
        vec2 thick = clamp(along * thickness.xz + thickness.yw, 0.0, 1.0);
        vec2 deep = clamp(depth.xz + (rise * along) * depth.yw, 0.0, 1.0);
        vec2 amount = clamp(limits.zw * thick * deep, 0.0, 1.0);
        colour = mix(colour, FogColor[1].rgb, amount.x);
        return mix(colour, FogColor[0].rgb, amount.y);
    }

    // the glow over a pixel, the sky's share faded over drawn pixels
    vec3 fxGlow(vec2 uv, bool sky)
    {
        vec4 glow = textureLod(Glow, uv, 0.0);
        float reach = sky ? 1.0 : 1.0 - (1.0 - Intensity1) * glow.a;
        return glow.rgb * reach * Color1.rgb;
    }

    // a colour's saturation and balance
    vec3 fxGrade(vec3 colour)
    {
        return mix(vec3(dot(colour, fxLuma)), colour, Intensity0) * Color0.rgb;
    }

    // a pixel's final colour from its scene texel and its colour so far
    vec4 fxPost(vec3 colour, vec4 texel, vec2 uv, vec3 worldRay, vec4 thickness, vec4 depth, vec4 limits)
    {
        vec3 fogged = fxFog(colour, texel, worldRay, thickness, depth, limits) + fxGlow(uv, fxIsSky(texel));
        return vec4(fxGrade(fogged), 1.0);
    }
}

vertexshader vsCompose
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    out vec3 worldRay;
    flat out vec4 fogThickness;
    flat out vec4 fogDepth;
    flat out vec4 fogLimits;
    flat out vec4 focus;
    void main()
    {
        gl_Position = position;
        uv = uv0;
        // the way from the camera through this corner into the world, which stays linear across the quad
        vec4 viewRay = vec4(position.x / Projection[0][0], position.y / Projection[1][1], -1.0, 0.0);
        worldRay = (viewRay * InvView).xyz;
        // the fog layers' factors, layer 1 in x and y, layer 0 in z and w; the limits hold their far distances
        // and how much they cover at most
        float eyeHeight = (vec4(0.0, 0.0, 0.0, 1.0) * InvView).y;
        vec4 layer1 = fxFogFactors(FogDistances[1], eyeHeight);
        vec4 layer0 = fxFogFactors(FogDistances[0], eyeHeight);
        fogThickness = vec4(layer1.xy, layer0.xy);
        fogDepth = vec4(layer1.zw, layer0.zw);
        fogLimits = vec4(FogDistances[1].y, FogDistances[0].y, fxFogCover(FogDistances[1], FogColor[1].w),
                         fxFogCover(FogDistances[0], FogColor[0].w));
        focus = fxFocusFactors();
    }
}

pixelshader psScene
{
    in vec2 uv;
    in vec3 worldRay;
    flat in vec4 fogThickness;
    flat in vec4 fogDepth;
    flat in vec4 fogLimits;
    out vec4 color;
    void main()
    {
        vec4 texel = texelFetch(Scene, fxSceneTexel(uv), 0);
        color = fxPost(texel.rgb, texel, uv, worldRay, fogThickness, fogDepth, fogLimits);
    }
}

pixelshader psDof
{
    in vec2 uv;
    in vec3 worldRay;
    flat in vec4 fogThickness;
    flat in vec4 fogDepth;
    flat in vec4 fogLimits;
    flat in vec4 focus;
    out vec4 color;
    void main()
    {
        vec4 texel = texelFetch(Scene, fxSceneTexel(uv), 0);
        color = fxPost(fxDepthOfField(texel, uv, focus), texel, uv, worldRay, fogThickness, fogDepth, fogLimits);
    }
}

pixelshader psLayer
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        color = texture(Layer, uv);
    }
}

pixelshader psDofBlur
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        vec4 centre = texture(SmoothScene, uv);
        float radius = fxBlurRadius(centre);
        if ((radius < 0.5) || fxIsSky(centre))
        {
            discard;
        }
        // eight directions, the outer ring turned by half a step
        const vec2 ring[8] = vec2[8](vec2(1.0, 0.0), vec2(0.7071068, 0.7071068), vec2(0.0, 1.0),
                                     vec2(-0.7071068, 0.7071068), vec2(-1.0, 0.0), vec2(-0.7071068, -0.7071068),
                                     vec2(0.0, -1.0), vec2(0.7071068, -0.7071068));
        const mat2 halfStep = mat2(0.9238795, 0.3826834, -0.3826834, 0.9238795);
        vec2 pixel = 1.0 / vec2(textureSize(SmoothScene, 0));
        vec3 sum = centre.rgb;
        float weight = 1.0;
        for (int i = 0; i < 16; i++)
        {
            float reach = (i < 8) ? 0.5 * radius : radius;
            vec2 direction = (i < 8) ? ring[i] : halfStep * ring[i - 8];
            vec4 tap = texture(SmoothScene, uv + direction * (reach * pixel));
            float w = clamp(fxBlurRadius(tap) - reach + 1.0, 0.0, 1.0);
            sum += tap.rgb * w;
            weight += w;
        }
        color = vec4(sum / weight, 1.0);
    }
}

technique tScene
{
    pass p0
    {
        VertexShader = vsCompose;
        PixelShader = psScene;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}

technique tDof
{
    pass p0
    {
        VertexShader = vsCompose;
        PixelShader = psDof;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}

technique tLayer
{
    pass p0
    {
        VertexShader = vsCompose;
        PixelShader = psLayer;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        ScissorTestEnable = True;
        AlphaBlendEnable = True;
        SrcBlend = One;
        DestBlend = InvSrcAlpha;
    }
}

technique tDofBlur
{
    pass p0
    {
        VertexShader = vsCompose;
        PixelShader = psDofBlur;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}
)";
} // namespace

std::string
ComposeEffect::Text()
{
    // The conversion copies the literal into a new string on each call, so a caller may change or
    // keep its copy without touching the constant.
    return EffectText;
}
} // namespace DemoData

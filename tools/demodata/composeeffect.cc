//------------------------------------------------------------------------------
//  demodata/composeeffect.cc
//------------------------------------------------------------------------------
#include "composeeffect.h"

namespace DemoData
{
namespace
{
const char* const EffectText = R"(// Lays the frame together from the scene target (DiffMap3; its alpha holds
// the view distance d as d / (d + 100), 1 where nothing was drawn: the sky)
// with a full-screen quad whose positions arrive in clip space, then each
// GUI layer target that holds something (DiffMap0, premultiplied colour)
// over it. "tScene" copies the scene; "tDof" blends the scene with its
// blurred copy (DiffMap4) where it lies out of focus; "tLayer" lays a layer
// over what the frame holds. "tDofBlur" draws the blurred copy into a
// smaller target: a gather of two rings of eight taps around each of its
// pixels, each tap weighted by its own blur radius so that sharper
// neighbours keep their colour to themselves; pixels in focus and the sky
// are discarded, so the target (cleared to transparent) holds alpha 1
// exactly where a blur was drawn. DOFDistances holds the focus distance,
// the focus length and the filter size in pixels of the display: a pixel
// farther than half the focus length from the focus distance blurs with a
// radius growing to the filter size one focus length further out.
texture DiffMap0;
texture DiffMap3;
texture DiffMap4;
float4 DOFDistances = {0, 0, 0, 0};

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

common
{
    // the blur radius in display pixels of a scene texel
    float fxBlurRadius(vec4 texel)
    {
        float encoded = min(texel.a, 0.999);
        float distance = 100.0 * encoded / (1.0 - encoded);
        float outside = abs(distance - DOFDistances.x) - 0.5 * DOFDistances.y;
        return DOFDistances.z * clamp(outside / max(DOFDistances.y, 0.001), 0.0, 1.0);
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

    // the scene's colour, blended with its blurred copy by the blur radius where it lies out of focus
    vec3 fxDepthOfField(vec2 uv)
    {
        vec4 centre = texelFetch(Scene, fxSceneTexel(uv), 0);
        vec4 blurred = texture(Blurred, uv);
        float amount = fxIsSky(centre) ? 0.0 : clamp((fxBlurRadius(centre) - 0.5) / 3.5, 0.0, 1.0);
        // where part of the bilinear footprint was discarded, the blurred texels that remain stand for it
        amount *= clamp(4.0 * blurred.a, 0.0, 1.0);
        return mix(centre.rgb, blurred.rgb / max(blurred.a, 0.001), amount);
    }
}

vertexshader vsCompose
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    void main()
    {
        gl_Position = position;
        uv = uv0;
    }
}

pixelshader psScene
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        color = vec4(texelFetch(Scene, fxSceneTexel(uv), 0).rgb, 1.0);
    }
}

pixelshader psDof
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        color = vec4(fxDepthOfField(uv), 1.0);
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
    return EffectText;
}
} // namespace DemoData

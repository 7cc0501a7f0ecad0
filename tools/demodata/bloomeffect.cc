//------------------------------------------------------------------------------
//  demodata/bloomeffect.cc
//------------------------------------------------------------------------------
#include "bloomeffect.h"

namespace DemoData
{
namespace
{
// Holds the source of a two-step glow effect as one raw string, which Text hands out. Both
// techniques share a vertex shader that passes positions through unchanged, so the geometry must
// already be in clip space. They are linked by the alpha channel: psBright stores the brightness
// of the sky's glow there, and psBlur divides its blurred value by the brightness of the whole
// blurred glow. The result is 1 where all glow comes from the sky and 0 where none does; the floor
// of 0.0001 avoids a division by zero where there is no glow.
const char* const BloomText = R"(// The glow of the scene's bright parts. "tBright" draws into a target of a
// quarter of the scene target's size (DiffMap3; its alpha is 1 where the sky
// was drawn): four bilinear taps, each the mean of 2 x 2 scene texels, cover
// the 4 x 4 texels under each of its texels. What a tap holds above the
// bright-pass threshold (Intensity0) glows by the bloom scale (Intensity2);
// on the sky its own threshold (Intensity1) and scale (Intensity3) hold. The
// alpha keeps the brightness of the sky's share of the glow. "tBlur" spreads
// that target (DiffMap0) into one of half its size: 4 x 4 bilinear taps,
// weighted 1 3 3 1 each way, cover 8 x 8 of its texels around each of its
// own; its alpha is the sky's share of the spread glow's brightness, so that
// the compose pass can fade the sky's glow where it reaches over the drawn
// scene.
texture DiffMap0;
texture DiffMap3;
float Intensity0 = 1;
float Intensity1 = 1;
float Intensity2 = 0;
float Intensity3 = 0;

sampler Scene
{
    Texture = <DiffMap3>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler Bright
{
    Texture = <DiffMap0>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

vertexshader vsBloom
{
    in vec4 position : POSITION;
    void main()
    {
        gl_Position = position;
    }
}

pixelshader psBright
{
    out vec4 color;
    void main()
    {
        const vec3 luma = vec3(0.299, 0.587, 0.114);
        // taps on the corners between the 2 x 2 texel groups of this texel's 4 x 4 block
        vec2 block = floor(gl_FragCoord.xy) * 4.0;
        vec2 texel = 1.0 / vec2(textureSize(Scene, 0));
        vec3 glow = vec3(0.0);
        float skyGlow = 0.0;
        for (int i = 0; i < 4; i++)
        {
            vec2 corner = block + vec2(((i & 1) == 0) ? 1.0 : 3.0, (i < 2) ? 1.0 : 3.0);
            vec4 tap = texture(Scene, corner * texel);
            bool sky = tap.a > 0.999;
            vec3 bright = max(tap.rgb - vec3(sky ? Intensity1 : Intensity0), 0.0) * (sky ? Intensity3 : Intensity2);
            glow += bright;
            skyGlow += sky ? dot(bright, luma) : 0.0;
        }
        color = vec4(glow, skyGlow) * 0.25;
    }
}

pixelshader psBlur
{
    out vec4 color;
    void main()
    {
        const vec3 luma = vec3(0.299, 0.587, 0.114);
        const float weights[4] = float[4](1.0, 3.0, 3.0, 1.0);
        // the corner between this texel's 2 x 2 source texels, and taps on the corners one and three texels off
        vec2 centre = floor(gl_FragCoord.xy) * 2.0 + 1.0;
        vec2 texel = 1.0 / vec2(textureSize(Bright, 0));
        vec4 sum = vec4(0.0);
        for (int y = 0; y < 4; y++)
        {
            for (int x = 0; x < 4; x++)
            {
                vec2 offset = vec2(float(2 * x - 3), float(2 * y - 3));
                sum += texture(Bright, (centre + offset) * texel) * (weights[x] * weights[y]);
            }
        }
        sum /= 64.0;
        color = vec4(sum.rgb, clamp(sum.a / max(dot(sum.rgb, luma), 0.0001), 0.0, 1.0));
    }
}

technique tBright
{
    pass p0
    {
        VertexShader = vsBloom;
        PixelShader = psBright;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}

technique tBlur
{
    pass p0
    {
        VertexShader = vsBloom;
        PixelShader = psBlur;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}
)";
} // namespace

// Returns a fresh copy of the text. The tap positions in it depend on the target sizes: in
// tBright, target texel 5 starts at scene texel 20 and taps at 21 and 23, covering 20 to 23; in
// tBlur, texel 5 has its centre at 11 and taps at 8, 10, 12 and 14, covering 7 to 14. The blur
// weights add up to 8 each way, hence the division by 64. Another size ratio needs other factors
// and offsets.
std::string
BloomEffect::Text()
{
    return BloomText;
}
} // namespace DemoData

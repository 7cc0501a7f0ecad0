// GUI text labels: the rendered text (DiffMap1) over the label's background
// (DiffMap0 tinted by MatDiffuse, opacity MatTransparency), faded by
// Intensity0, in the GUI's orthographic view; premultiplied output.
shared float4x4 Model;
float4 MatDiffuse = {1, 1, 1, 1};
float MatTransparency = 0;
float Intensity0 = 1;
float4x4 TextureTransform0 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
texture DiffMap0;
texture DiffMap1;

sampler BackgroundSampler
{
    Texture = <DiffMap0>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

sampler TextSampler
{
    Texture = <DiffMap1>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

vertexshader vsGuiText
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    out vec2 textUv;
    void main()
    {
        mat4 ortho = mat4(0.5, 0.0, 0.0, 0.0,
                          0.0, 0.6667, 0.0, 0.0,
                          0.0, 0.0, -0.5, 0.5,
                          0.0, 0.0, 0.0, 1.0);
        gl_Position = position * Model * ortho;
        uv = (vec4(uv0, 0.0, 1.0) * TextureTransform0).xy;
        textUv = uv0;
    }
}

pixelshader psGuiText
{
    in vec2 uv;
    in vec2 textUv;
    out vec4 color;
    void main()
    {
        vec4 background = texture(BackgroundSampler, uv) * MatDiffuse;
        float backgroundAlpha = background.a * MatTransparency;
        vec4 text = texture(TextSampler, textUv);
        vec3 rgb = text.rgb * text.a + background.rgb * backgroundAlpha * (1.0 - text.a);
        float a = text.a + backgroundAlpha * (1.0 - text.a);
        color = vec4(rgb, a) * Intensity0;
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsGuiText;
        PixelShader = psGuiText;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = True;
        SrcBlend = One;
        DestBlend = InvSrcAlpha;
    }
}

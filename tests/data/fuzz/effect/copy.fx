// Copies a texture onto the target texel for texel: the positions arrive in
// clip space and the texture is point-sampled.
float4 MatDiffuse = {1, 1, 1, 1};
texture DiffMap0;

sampler CopySampler
{
    Texture = <DiffMap0>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

vertexshader vsCopy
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

pixelshader psCopy
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        color = texture(CopySampler, uv) * MatDiffuse;
    }
}

technique tCopy
{
    pass p0
    {
        VertexShader = vsCopy;
        PixelShader = psCopy;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}

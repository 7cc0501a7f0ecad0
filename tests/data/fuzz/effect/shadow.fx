// Stencil shadow volumes: depth-tested, writing neither colour nor depth. The
// four stencil operations come from the shadow server. The first technique
// counts both sides in one pass with two-sided stencil; the second takes a
// pass per side. The third extrudes the copies with w = 0 to infinity away
// from the light, as the shadow casters' meshes need.
shared float4x4 ModelViewProjection;
int LightType = 0;
float LightRange = 1;
float3 ModelLightPos = {0, 0, 0};
int StencilFrontZFailOp = 1;
int StencilFrontPassOp = 1;
int StencilBackZFailOp = 1;
int StencilBackPassOp = 1;

vertexshader vsVolume
{
    in vec4 position : POSITION;
    void main()
    {
        gl_Position = position * ModelViewProjection;
    }
}

vertexshader vsExtrude
{
    in vec4 position : POSITION;
    void main()
    {
        if (position.w > 0.5)
        {
            gl_Position = position * ModelViewProjection;
        }
        else
        {
            vec3 dir = (LightType == 1) ? ModelLightPos : (position.xyz - ModelLightPos);
            gl_Position = vec4(dir, 0.0) * ModelViewProjection;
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

technique tTwoSided
{
    pass p0
    {
        VertexShader = vsVolume;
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

technique tTwoPass
{
    pass pFront
    {
        VertexShader = vsVolume;
        PixelShader = psVolume;
        CullMode = CCW;
        ZEnable = True;
        ZWriteEnable = False;
        ZFunc = Less;
        ColorWriteEnable = 0;
        AlphaBlendEnable = False;
        StencilEnable = True;
        TwoSidedStencilMode = False;
        StencilFunc = Always;
        StencilFail = Keep;
        StencilZFail = <StencilFrontZFailOp>;
        StencilPass = <StencilFrontPassOp>;
    }
    pass pBack
    {
        VertexShader = vsVolume;
        PixelShader = psVolume;
        CullMode = CW;
        ZEnable = True;
        ZWriteEnable = False;
        ZFunc = Less;
        ColorWriteEnable = 0;
        AlphaBlendEnable = False;
        StencilEnable = True;
        TwoSidedStencilMode = False;
        StencilFunc = Always;
        StencilFail = Keep;
        StencilZFail = <StencilBackZFailOp>;
        StencilPass = <StencilBackPassOp>;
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

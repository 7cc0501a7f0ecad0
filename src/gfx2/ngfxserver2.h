#pragma once
//------------------------------------------------------------------------------
//  nGfxServer2
//
//  The device-independent graphics server: the frame and scene cycle, the
//  camera, the 13 transforms with their stacks and derived products, the
//  current target, meshes, font and shader, lights, ranges, scissor, clip
//  planes, hints and the mouse cursor. Its one concrete subclass drives the
//  platform's device.
//------------------------------------------------------------------------------
#include "gfx2/ncamera2.h"
#include "gfx2/ndisplaymode2.h"
#include "gfx2/nlight.h"
#include "gfx2/nmousecursor.h"
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "mathlib/line3.h"
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"
#include "util/array.h"

class nFont2;
class nFontDesc;
class nMesh2;
class nOcclusionQuery;
class nShader2;
class nTexture2;

class nGfxServer2 : public nRoot
{
public:
    /// the solid debug shapes, each a unit shape placed by its model matrix
    enum ShapeType
    {
        Box = 0,
        Cylinder,
        Sphere,
        Torus,
        Teapot,

        NumShapeTypes,
    };

    /// transform types; Model, View, Projection, Light and ShadowProjection are writable
    enum TransformType
    {
        Model = 0,
        View,
        Projection,
        InvModel,
        InvView,
        ModelView,
        InvModelView,
        ModelViewProjection,
        ViewProjection,
        Light,
        ModelLight,
        InvModelLight,
        ShadowProjection,

        NumTransformTypes,
    };

    /// feature sets
    enum FeatureSet
    {
        DX9 = 0,
        DX9LOW = 1,
        DX9FLT = 2,
        InvalidFeatureSet = 4,
    };

    /// primitive types
    enum PrimitiveType
    {
        PointList = 0,
        LineList,
        LineStrip,
        TriangleList,
        TriangleStrip,
        TriangleFan,
    };

    /// buffers of Clear
    enum BufferType
    {
        ColorBuffer = (1 << 0),
        DepthBuffer = (1 << 1),
        StencilBuffer = (1 << 2),
        AllBuffers = ColorBuffer | DepthBuffer | StencilBuffer,
    };

    /// cursor visibility modes
    enum CursorVisibility
    {
        None = 0,
        System = 1,
        Custom = 2,
        Hidden = 3,
    };

    /// render hints
    enum Hint
    {
        MvpOnly = (1 << 0),
        CountStats = (1 << 1),
        LowResTextures = (1 << 2),
        MipTest = (1 << 3),
    };

    enum
    {
        MaxTransformStackDepth = 4,
        MaxTextureStages = 4,
    };

    /// become the singleton
    nGfxServer2();
    /// give up the singleton
    virtual ~nGfxServer2();
    /// the singleton
    static nGfxServer2* Instance();
    /// true while a graphics server exists
    static bool HasInstance();

    /// a shared mesh resource
    virtual nMesh2* NewMesh(const nString& rsrcName);
    /// a shared texture resource
    virtual nTexture2* NewTexture(const nString& rsrcName);
    /// a shared shader resource
    virtual nShader2* NewShader(const nString& rsrcName);
    /// a shared font resource with a description
    virtual nFont2* NewFont(const nString& rsrcName, const nFontDesc& fontDesc);
    /// a render target texture
    virtual nTexture2* NewRenderTarget(const nString& rsrcName, int width, int height, int format, int usageFlags, bool multisampled);
    /// an occlusion query object
    virtual nOcclusionQuery* NewOcclusionQuery();

    /// set the display mode
    virtual void SetDisplayMode(const nDisplayMode2& mode);
    /// the display mode
    virtual const nDisplayMode2& GetDisplayMode() const;
    /// the modes the display offers
    virtual Util::Array<nDisplayMode2> GetDisplayModes();
    /// set the camera: Projection, then ShadowProjection
    void SetCamera(nCamera2& camera);
    /// the current camera
    nCamera2& GetCamera();
    /// the feature set in use
    virtual FeatureSet GetFeatureSet();
    /// true when vertex shaders run on the CPU
    virtual bool AreVertexShadersEmulated();

    /// open the display
    virtual bool OpenDisplay();
    /// close the display
    virtual void CloseDisplay();
    /// pump the window; false: the application should quit
    virtual bool Trigger();
    /// stencil bits of the depth buffer
    virtual int GetNumStencilBits() const;
    /// depth bits of the depth buffer
    virtual int GetNumDepthBits() const;

    /// set the scissor rectangle, relative to the target size
    virtual void SetScissorRect(const rectangle& r);
    /// the scissor rectangle
    const rectangle& GetScissorRect() const;
    /// set the user clip planes
    virtual void SetClipPlanes(const Util::Array<vector4>& planes);
    /// the user clip planes
    const Util::Array<vector4>& GetClipPlanes() const;
    /// how many of the first user clip planes the device applies; none here
    virtual int GetNumAppliedClipPlanes() const;
    /// set the render target, null for the back buffer
    virtual void SetRenderTarget(nTexture2* t);
    /// the render target, null for the back buffer
    nTexture2* GetRenderTarget() const;

    /// begin a frame; false: skip the frame
    virtual bool BeginFrame();
    /// begin a scene; false while the display is closed
    virtual bool BeginScene();
    /// end the scene
    virtual void EndScene();
    /// show the frame
    virtual void PresentScene();
    /// end the frame
    virtual void EndFrame();
    /// clear buffers of the target
    virtual void Clear(int bufferTypes, float red, float green, float blue, float alpha, float z, int stencil);
    /// drop managed resources from device memory
    virtual void EvictResources();

    /// empty the light list
    virtual void ClearLights();
    /// append a copy of a light; the number of lights
    virtual int AddLight(const nLight& light);
    /// the lights of the scene
    const Util::Array<nLight>& GetLights() const;

    /// set the vertex and the index mesh; either may be null
    virtual void SetMesh(nMesh2* vertexMesh, nMesh2* indexMesh);
    /// set the shader
    virtual void SetShader(nShader2* shader);
    /// the shader, null when none
    nShader2* GetShader() const;
    /// set the font
    virtual void SetFont(nFont2* font);
    /// the font, null when none
    nFont2* GetFont() const;

    /// set a writable transform; derived transforms follow
    virtual void SetTransform(TransformType type, const matrix44& matrix);
    /// a transform
    const matrix44& GetTransform(TransformType type) const;
    /// push the current matrix of a type and set a new one
    void PushTransform(TransformType type, const matrix44& matrix);
    /// restore the last pushed matrix of a type
    const matrix44& PopTransform(TransformType type);
    /// the world ray of a length through a screen position (0..1 on both axes, 0,0 top left)
    line3 ComputeWorldMouseRay(const vector2& mousePos, float length);

    /// set the vertices of the next draw
    void SetVertexRange(int first, int num);
    /// set the indices of the next indexed draw
    void SetIndexRange(int first, int num);
    /// draw indexed primitives through the shader
    virtual void DrawIndexed(PrimitiveType primType);
    /// draw primitives through the shader
    virtual void Draw(PrimitiveType primType);
    /// draw indexed primitives within a shader pass
    virtual void DrawIndexedNS(PrimitiveType primType);
    /// draw primitives within a shader pass
    virtual void DrawNS(PrimitiveType primType);

    /// draw or queue a text with a shadow colour
    virtual void DrawText(const nString& text, const vector4& textColor, const vector4& shadowColor, const rectangle& rect, uint flags, bool immediate);
    /// draw or queue a text
    virtual void DrawText(const nString& text, const vector4& textColor, const rectangle& rect, uint flags, bool immediate);
    /// draw the queued texts
    virtual void DrawTextBuffer();
    /// the extent of a text
    virtual vector2 GetTextExtent(const nString& text);

    /// set the cursor image
    virtual void SetMouseCursor(const nMouseCursor& cursor);
    /// the cursor image
    virtual const nMouseCursor& GetMouseCursor() const;
    /// set the cursor visibility
    virtual void SetCursorVisibility(CursorVisibility v);
    /// the cursor visibility
    virtual CursorVisibility GetCursorVisibility() const;

    /// let dialog boxes show over the display
    virtual void EnterDialogBoxMode();
    /// leave dialog-box mode
    virtual void LeaveDialogBoxMode();
    /// save the back buffer into a file
    virtual bool SaveScreenshot(const char* filename, int fileFormat);
    /// copy a render target (null: the back buffer) into a plain-surface texture; false when the device refuses
    virtual bool CopyToPlainSurface(nTexture2* source, nTexture2* destination);
    /// copy a plain-surface texture into a render target
    virtual void CopyToRenderTarget(nTexture2* source, nTexture2* destination);
    /// a render target of the back buffer's size and format that a copy of the back buffer fits into; null when
    /// the device can copy none
    virtual nTexture2* NewBackBufferCopy(const nString& rsrcName);
    /// copy the whole of a render target into another of its size and format (null: the back buffer) on the
    /// device; false when the device refuses
    virtual bool CopyRenderTarget(nTexture2* source, nTexture2* destination);

    /// begin a batch of debug shapes
    virtual void BeginShapes();
    /// draw one shape of a batch with a model matrix and a colour (red, green, blue, alpha)
    virtual void DrawShape(ShapeType type, const matrix44& model, const vector4& color);
    /// draw one shape within a shader pass
    virtual void DrawShapeNS(ShapeType type, const matrix44& model);
    /// draw user primitives as a shape
    virtual void DrawShapePrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int vertexWidth, const matrix44& model, const vector4& color);
    /// draw indexed user primitives as a shape
    virtual void DrawShapeIndexedPrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int numVertices, int vertexWidth, void* indices, int indexType, const matrix44& model, const vector4& color);
    /// end the batch of debug shapes
    virtual void EndShapes();
    /// begin drawing screen-space lines
    virtual void BeginLines();
    /// draw a line strip
    virtual void DrawLines(const vector2* vertices, int numVertices, const vector4& color);
    /// end drawing lines
    virtual void EndLines();

    /// force a feature set; InvalidFeatureSet forces none
    void SetFeatureSetOverride(FeatureSet f);
    /// the forced feature set
    FeatureSet GetFeatureSetOverride() const;
    /// the feature set of an exact name, InvalidFeatureSet for any other
    static FeatureSet StringToFeatureSet(const char* str);
    /// the name of a feature set, "invalid" for any other
    static const char* FeatureSetToString(FeatureSet f);
    /// set or clear hint bits
    void SetHint(int mask, bool enable);
    /// true when any bit of the mask is set
    bool AreHintsEnabled(int mask) const;
    /// the frame counter
    int GetFrameId() const;
    /// set the time in seconds
    void SetTime(double t);
    /// the time in seconds
    double GetTime() const;
    /// factor applied to font heights
    float GetFontScale() const;
    /// smallest font height
    int GetFontMinHeight() const;
    /// set how lights reach the device
    void SetLightingType(int t);
    /// how lights reach the device
    int GetLightingType() const;
    /// the weak chip detected, 0 for none
    int GetDeviceIdentifier() const;
    /// true between BeginFrame and EndFrame
    bool InBeginFrame() const;
    /// true between BeginScene and EndScene
    bool InBeginScene() const;
    /// true in dialog-box mode
    bool InDialogBoxMode() const;
    /// true while the display is open
    bool IsDisplayOpen() const;
    /// store the statistics switch
    void SetD3DStats(bool b);

    /// true between BeginShapes and EndShapes
    bool InBeginShapes() const;

private:
    static nGfxServer2* Singleton;

protected:
    /// end the program: an operation without implementation was called
    [[noreturn]] static void PureVirtual();

    bool displayOpen;
    bool inBeginFrame;
    bool inBeginScene;
    bool inBeginLines;
    bool inBeginShapes;
    bool d3dStats;
    nCamera2 camera;
    nRef<nTexture2> refRenderTarget;
    nRef<nMesh2> refVertexMesh;
    nRef<nMesh2> refIndexMesh;
    nRef<nFont2> refFont;
    nRef<nShader2> refShader;
    nMouseCursor mouseCursor;
    int vertexRangeFirst;
    int vertexRangeNum;
    int indexRangeFirst;
    int indexRangeNum;
    FeatureSet featureSetOverride;
    matrix44 transform[NumTransformTypes];
    int transformTopOfStack[NumTransformTypes];
    matrix44 transformStack[NumTransformTypes][MaxTransformStackDepth];
    bool cursorDirty;
    bool inDialogBoxMode;
    Util::Array<nLight> lights;
    float fontScale;
    int fontMinHeight;
    int deviceIdentifier;
    int lightingType;
    rectangle scissorRect;
    int frameId;
    int hints;
    Util::Array<vector4> clipPlanes;
    double time;
    CursorVisibility cursorVisibility;
};

//------------------------------------------------------------------------------
inline nCamera2&
nGfxServer2::GetCamera()
{
    return this->camera;
}

inline const rectangle&
nGfxServer2::GetScissorRect() const
{
    return this->scissorRect;
}

inline const Util::Array<vector4>&
nGfxServer2::GetClipPlanes() const
{
    return this->clipPlanes;
}

inline const Util::Array<nLight>&
nGfxServer2::GetLights() const
{
    return this->lights;
}

inline const matrix44&
nGfxServer2::GetTransform(TransformType type) const
{
    n_assert(type < NumTransformTypes);
    return this->transform[type];
}

inline void
nGfxServer2::SetVertexRange(int first, int num)
{
    this->vertexRangeFirst = first;
    this->vertexRangeNum = num;
}

inline void
nGfxServer2::SetIndexRange(int first, int num)
{
    this->indexRangeFirst = first;
    this->indexRangeNum = num;
}

inline nGfxServer2::FeatureSet
nGfxServer2::GetFeatureSetOverride() const
{
    return this->featureSetOverride;
}

inline void
nGfxServer2::SetHint(int mask, bool enable)
{
    if (enable)
    {
        this->hints |= mask;
    }
    else
    {
        this->hints &= ~mask;
    }
}

inline bool
nGfxServer2::AreHintsEnabled(int mask) const
{
    return 0 != (this->hints & mask);
}

inline int
nGfxServer2::GetFrameId() const
{
    return this->frameId;
}

inline void
nGfxServer2::SetTime(double t)
{
    this->time = t;
}

inline double
nGfxServer2::GetTime() const
{
    return this->time;
}

inline float
nGfxServer2::GetFontScale() const
{
    return this->fontScale;
}

inline int
nGfxServer2::GetFontMinHeight() const
{
    return this->fontMinHeight;
}

inline void
nGfxServer2::SetLightingType(int t)
{
    this->lightingType = t;
}

inline int
nGfxServer2::GetLightingType() const
{
    return this->lightingType;
}

inline int
nGfxServer2::GetDeviceIdentifier() const
{
    return this->deviceIdentifier;
}

inline bool
nGfxServer2::InBeginFrame() const
{
    return this->inBeginFrame;
}

inline bool
nGfxServer2::InBeginScene() const
{
    return this->inBeginScene;
}

inline bool
nGfxServer2::InDialogBoxMode() const
{
    return this->inDialogBoxMode;
}

inline bool
nGfxServer2::IsDisplayOpen() const
{
    return this->displayOpen;
}

inline void
nGfxServer2::SetD3DStats(bool b)
{
    this->d3dStats = b;
}

inline bool
nGfxServer2::InBeginShapes() const
{
    return this->inBeginShapes;
}


#pragma once
//------------------------------------------------------------------------------
//  nD3D9Server
//
//  The graphics server of the platform's device: the game window, the
//  device with its feature set, buffer formats and multisampling, the
//  surfaces and shared shaders that live with the device, device loss and
//  reset, dialog-box mode, the resource factories, the frame and its draws,
//  text through a sprite with a default font, debug shapes and lines, and
//  occlusion queries. Tests choose the device system and the window
//  backend before construction.
//------------------------------------------------------------------------------
#include "gfx/types.h"
#include "gfx2/nd3d9windowhandler.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"

namespace Gfx
{
class Device;
class EffectPool;
class LineDrawer;
class Query;
class ShapeMesh;
class Sprite;
class Surface;
class System;
class VertexDeclaration;
}

class nD3D9Server : public nGfxServer2
{
public:
    nD3D9Server();
    virtual ~nD3D9Server();
    /// the singleton
    static nD3D9Server* Instance();

    /// the device system of new servers; null goes back to the built-in recording system
    static void SetSystem(Gfx::System* system);
    /// the device system in use
    static Gfx::System* GetSystem();

    nMesh2* NewMesh(const nString& rsrcName) override;
    nTexture2* NewTexture(const nString& rsrcName) override;
    nShader2* NewShader(const nString& rsrcName) override;
    nFont2* NewFont(const nString& rsrcName, const nFontDesc& fontDesc) override;

    void SetDisplayMode(const nDisplayMode2& mode) override;
    const nDisplayMode2& GetDisplayMode() const override;
    Util::Array<nDisplayMode2> GetDisplayModes() override;
    FeatureSet GetFeatureSet() override;
    bool AreVertexShadersEmulated() override;
    bool OpenDisplay() override;
    void CloseDisplay() override;
    bool Trigger() override;
    int GetNumStencilBits() const override;
    int GetNumDepthBits() const override;
    void EnterDialogBoxMode() override;
    void LeaveDialogBoxMode() override;

    // frame, targets and shared shader parameters
    nTexture2* NewRenderTarget(const nString& rsrcName, int width, int height, int format, int usageFlags, bool multisampled) override;
    bool BeginFrame() override;
    bool BeginScene() override;
    void EndScene() override;
    void PresentScene() override;
    void Clear(int bufferTypes, float red, float green, float blue, float alpha, float z, int stencil) override;
    void EvictResources() override;
    int AddLight(const nLight& light) override;
    void SetShader(nShader2* shader) override;
    void SetTransform(TransformType type, const matrix44& matrix) override;
    void SetScissorRect(const rectangle& r) override;
    void SetClipPlanes(const Util::Array<vector4>& planes) override;
    int GetNumAppliedClipPlanes() const override;
    void SetRenderTarget(nTexture2* t) override;
    bool SaveScreenshot(const char* filename, int fileFormat) override;
    bool CopyToPlainSurface(nTexture2* source, nTexture2* destination) override;
    void CopyToRenderTarget(nTexture2* source, nTexture2* destination) override;
    nTexture2* NewBackBufferCopy(const nString& rsrcName) override;
    bool CopyRenderTarget(nTexture2* source, nTexture2* destination) override;
    /// the size of the current render target, else of the display mode
    vector2 GetCurrentRenderTargetSize() const;
    /// apply the cursor image and visibility when they changed
    void UpdateCursor();
    /// unbind shaders, buffers and textures; the next SetMesh binds again
    void ClearDeviceBindings();

    // --- drawing ---
    /// bind the meshes' buffers and declaration when either differs from the held ones
    void SetMesh(nMesh2* vertexMesh, nMesh2* indexMesh) override;
    /// draw the index range in every pass of the current shader
    void DrawIndexed(PrimitiveType primType) override;
    /// draw the vertex range in every pass of the current shader
    void Draw(PrimitiveType primType) override;
    /// draw the index range inside the caller's shader pass
    void DrawIndexedNS(PrimitiveType primType) override;
    /// draw the vertex range inside the caller's shader pass
    void DrawNS(PrimitiveType primType) override;
    /// the device's primitive type and the number of primitives n indices or vertices make
    static uint32_t GetD3DPrimTypeAndCount(PrimitiveType primType, int n, Gfx::PrimitiveType& d3dPrimType);

    /// the device, null while the display is closed
    Gfx::Device* GetD3D9Device() const;
    /// the adapter ordinal in use
    uint32_t GetAdapter() const;
    /// the capabilities of the adapter, then of the device
    const Gfx::Caps& GetDeviceCaps() const;
    /// the accepted antialias sample count, 0 for none
    int GetMultiSampleType() const;
    /// the shared shader
    nShader2* GetSharedShader() const;
    /// the effect pool
    Gfx::EffectPool* GetEffectPool() const;
    /// the window handler
    nD3D9WindowHandler& GetWindowHandler();
    /// the presentation parameters of the device
    const Gfx::PresentParameters& GetPresentParams() const;
    /// true while vertices are processed in software
    bool GetSoftwareProcessing();
    /// switch software vertex processing on a mixed device
    void SetSoftwareProcessing(bool b);
    /// wait in 0.1 s steps while the device is lost
    void WaitWhileDeviceLost();
    /// reset a device that waits for it; false while the frame must be skipped
    bool TestResetDevice();

private:
    /// create the device system's entry and detect the feature set
    void OpenDirect3D();
    /// release the device system's entry
    void CloseDirect3D();
    /// detect known weak chips
    void InitDeviceState();
    /// detect the feature set of adapter 0
    void UpdateFeatureSet();
    /// use the requested adapter when it exists
    void ChooseAdapter();
    /// choose the adapter, back buffer and depth formats
    void FindBufferFormats(nDisplayMode2::Bpp bpp, Gfx::Format& adapterFormat, Gfx::Format& backBufferFormat, Gfx::Format& depthFormat);
    /// true when a depth format works with the other two
    bool CheckDepthFormat(Gfx::Format adapterFormat, Gfx::Format backBufferFormat, Gfx::Format depthFormat);
    /// the largest sample count up to the requested one that both formats support, else 0
    int CheckMultiSampleType(Gfx::Format backBufferFormat, Gfx::Format depthFormat, bool windowed);
    /// bound the display mode's size to the device's largest target, a window to the desktop where one exists and a
    /// full screen to the largest of the desktop and the adapter's modes, keeping the size's aspect
    void BoundDisplaySize();
    /// create the device and its objects
    bool DeviceOpen();
    /// release the device and its objects
    void DeviceClose();
    /// create the surfaces and shaders of the device; load or restore resources
    void CreateDeviceObjects(bool load);
    /// release them; unload resources or tell them the device was lost
    void ReleaseDeviceObjects(bool unload);
    /// the render states of a new or reset device
    void SetDefaultDeviceState();
    /// create the two queries of the frame throttle
    void CreateGpuSyncQueries();
    /// release them
    void ReleaseGpuSyncQueries();
    /// load a shared shader from a file; the reference stays empty when it fails
    void LoadDeviceShader(nRef<nShader2>& ref, const char* name, const char* file);
    /// release a device object and empty the pointer
    template<class TYPE> static void SafeRelease(TYPE*& obj);
    /// reset with parameters; the device objects are released around it
    void ResetWithParams(const Gfx::PresentParameters& params);

    // frame, targets and shared shader parameters
    /// the scissor rectangle in pixels of the current target
    void UpdateScissorRect();
    /// "Time" on the shared shader
    void UpdatePerFrameShaderParams();
    /// "DisplayResolution" and "HalfPixelSize" on the shared shader
    void UpdatePerSceneShaderParams();
    /// load the cursor image when needed and give it to the device
    void ApplyCursorImage();
    /// keep the CPU at most one presented frame ahead of the GPU
    void SyncGpu();
    /// the light parameters the shared shader uses
    void SetLightParams(nShader2* shader, const nLight& light);
    /// the shared shader while it is loaded, else null
    nShader2* LoadedSharedShader() const;
    /// report a failed device call the frame survives
    static void ReportFailure(Gfx::Result hr, const char* msg);

    static nD3D9Server* Singleton;

    nD3D9WindowHandler windowHandler;
    uint32_t deviceBehaviourFlags;
    Gfx::Caps devCaps;
    Gfx::DisplayMode d3dDisplayMode;
    FeatureSet featureSet;
    Gfx::Query* gpuSyncQuery[2];
    int gpuSyncQueryIndex;
    nRef<nShader2> refShapeShader;
    Gfx::PresentParameters presentParams;
    Gfx::Surface* backBufferSurface;
    Gfx::Surface* depthStencilSurface;
    Gfx::Surface* msaaDepthStencilSurface;
    Gfx::Surface* captureSurface;
    Gfx::EffectPool* effectPool;
    nRef<nShader2> refSharedShader;
    int multiSampleType;
    Gfx::Device* d3d9Device;
    Gfx::System* d3d9;
    uint32_t adapter;

    // --- text, debug shapes, lines and occlusion queries ---
public:
    using nGfxServer2::DrawText;
    void DrawText(const nString& text, const vector4& textColor, const vector4& shadowColor, const rectangle& rect, uint flags, bool immediate) override;
    void DrawTextBuffer() override;
    vector2 GetTextExtent(const nString& text) override;
    void BeginShapes() override;
    void DrawShape(ShapeType type, const matrix44& model, const vector4& color) override;
    void DrawShapeNS(ShapeType type, const matrix44& model) override;
    void DrawShapePrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int vertexWidth, const matrix44& model, const vector4& color) override;
    void DrawShapeIndexedPrimitives(PrimitiveType type, int numPrimitives, const vector3* vertices, int numVertices, int vertexWidth, void* indices, int indexType, const matrix44& model, const vector4& color) override;
    void EndShapes() override;
    void BeginLines() override;
    void DrawLines(const vector2* vertices, int numVertices, const vector4& color) override;
    void EndLines() override;
    nOcclusionQuery* NewOcclusionQuery() override;

    /// the shape mesh of a type, null while the display is closed
    Gfx::ShapeMesh* GetShapeMesh(ShapeType type) const;
    /// a colour as 0xAARRGGBB from the low 8 bits of each component times 255
    static uint32_t PackColor(const vector4& color);

private:
    /// one queued text
    struct TextElement
    {
        nRef<nFont2> refFont;
        nString text;
        vector4 color;
        vector4 shadowColor;
        rectangle rect;
        uint flags;
    };

    /// create the default font once, make it current, create the sprite
    void RestoreTextObjects();
    /// empty the text queue and release the sprite
    void ReleaseTextObjects();
    /// create the line drawer and the five shape meshes
    void CreateShapeObjects();
    /// release them
    void ReleaseShapeObjects();
    /// draw one text inside a sprite batch
    void DrawTextElement(nFont2* font, const nString& text, const vector4& color, const rectangle& rect, uint flags);
    /// true when the shape shader loaded; warns once when it did not
    bool CheckShapeShader();

    Util::Array<TextElement> textElements{ 64, 64 };
    Gfx::Sprite* d3dSprite = nullptr;
    nRef<nFont2> refDefaultFont;
    Gfx::LineDrawer* d3dxLine = nullptr;
    Gfx::ShapeMesh* shapeMeshes[NumShapeTypes] = {};
    /// positions of user primitives
    Gfx::VertexDeclaration* primitiveDeclaration = nullptr;
    /// the pixel points of the last line strip
    Util::Array<vector2> linePoints{ 64, 64 };
    bool shapeShaderWarned = false;
};

//------------------------------------------------------------------------------
inline Gfx::Device*
nD3D9Server::GetD3D9Device() const
{
    return this->d3d9Device;
}

inline uint32_t
nD3D9Server::GetAdapter() const
{
    return this->adapter;
}

inline const Gfx::Caps&
nD3D9Server::GetDeviceCaps() const
{
    return this->devCaps;
}

inline int
nD3D9Server::GetMultiSampleType() const
{
    return this->multiSampleType;
}

inline Gfx::EffectPool*
nD3D9Server::GetEffectPool() const
{
    return this->effectPool;
}

inline nD3D9WindowHandler&
nD3D9Server::GetWindowHandler()
{
    return this->windowHandler;
}

inline const Gfx::PresentParameters&
nD3D9Server::GetPresentParams() const
{
    return this->presentParams;
}

//------------------------------------------------------------------------------
//  gfx2/ngfxserver2_main.cc
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "core/debug.h"
#include "gfx2/nfont2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"

#include <cstring>

// Keeps the device-independent state of the graphics server and supplies default behaviour for its
// virtual operations. Calls nest as BeginFrame, BeginScene, EndScene, EndFrame, and asserts on the
// shared flags catch a wrong order. The current target, meshes, font and shader are held as
// counted references, swapped so that the new object is retained before the old one is released.
// Every matrix change, including push and pop, goes through SetTransform, which brings the derived
// products up to date.
nImplementEngineClass(nGfxServer2, "nroot");

nGfxServer2* nGfxServer2::Singleton = nullptr;

namespace
{
/// derived groups SetTransform recomputes
enum
{
    // SetTransform combines these bits to name the products that a changed matrix makes stale.
    ModelViewGroup = (1 << 0),
    ModelLightGroup = (1 << 1),
    ViewProjectionGroup = (1 << 2),
};

// Indexed by the FeatureSet values 0 to 2; both conversion functions rely on this order.
const char* const FeatureSetNames[] = { "dx9", "dx9low", "dx9flt" };
} // namespace

nGfxServer2::nGfxServer2() :
    displayOpen(false),
    inBeginFrame(false),
    inBeginScene(false),
    inBeginLines(false),
    inBeginShapes(false),
    d3dStats(false),
    vertexRangeFirst(0),
    vertexRangeNum(0),
    indexRangeFirst(0),
    indexRangeNum(0),
    featureSetOverride(InvalidFeatureSet),
    cursorDirty(true),
    inDialogBoxMode(false),
    lights(0, 8),
    fontScale(1.0f),
    fontMinHeight(12),
    deviceIdentifier(0),
    lightingType(0),
    scissorRect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)),
    frameId(0),
    hints(CountStats),
    clipPlanes(0, 8),
    time(0.0),
    cursorVisibility(System)
{
    // Each entry counts the pushed matrices of one type and is also the index of the next free
    // slot, so zero means an empty stack.
    memset(this->transformTopOfStack, 0, sizeof(this->transformTopOfStack));
    n_assert(0 == Singleton);
    Singleton = this;
}

nGfxServer2::~nGfxServer2()
{
    n_assert(0 != Singleton);
    // Cleared before the references go, so code run by a release already sees HasInstance return
    // false.
    Singleton = nullptr;
    // Virtual calls in a destructor resolve to this class's own versions: the subclass part is
    // already gone, so no override runs for these four releases.
    this->SetRenderTarget(nullptr);
    this->SetMesh(nullptr, nullptr);
    this->SetFont(nullptr);
    this->SetShader(nullptr);
}

nGfxServer2*
nGfxServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

bool
nGfxServer2::HasInstance()
{
    return 0 != Singleton;
}

void
nGfxServer2::PureVirtual()
{
    // Does not return, which lets callers with a return type, such as GetDisplayMode, end without
    // a return statement.
    n_error("nGfxServer2: Pure virtual function called!");
}

nMesh2*
nGfxServer2::NewMesh(const nString& /*rsrcName*/)
{
    // The base creates no resources: this and the other factory methods return null unless a
    // subclass overrides them.
    return nullptr;
}

nTexture2*
nGfxServer2::NewTexture(const nString& /*rsrcName*/)
{
    return nullptr;
}

nShader2*
nGfxServer2::NewShader(const nString& /*rsrcName*/)
{
    return nullptr;
}

nFont2*
nGfxServer2::NewFont(const nString& /*rsrcName*/, const nFontDesc& /*fontDesc*/)
{
    return nullptr;
}

nTexture2*
nGfxServer2::NewRenderTarget(const nString& /*rsrcName*/, int /*width*/, int /*height*/, int /*format*/, int /*usageFlags*/, bool /*multisampled*/)
{
    return nullptr;
}

nOcclusionQuery*
nGfxServer2::NewOcclusionQuery()
{
    return nullptr;
}

void
nGfxServer2::SetDisplayMode(const nDisplayMode2& /*mode*/)
{
    PureVirtual();
}

const nDisplayMode2&
nGfxServer2::GetDisplayMode() const
{
    PureVirtual();
}

Util::Array<nDisplayMode2>
nGfxServer2::GetDisplayModes()
{
    PureVirtual();
}

void
nGfxServer2::SetCamera(nCamera2& cam)
{
    // The copy is taken before cam is refreshed below, so the stored camera may still have a dirty
    // projection. ComputeWorldMouseRay checks its copy for that reason.
    this->camera = cam;
    this->SetTransform(Projection, cam.GetProjection());
    // The shadow projection is read only after a pending update has run. This can change the
    // caller's camera, which is why it is passed by non-const reference.
    if (cam.IsProjDirty())
    {
        cam.UpdateProjection();
    }
    this->SetTransform(ShadowProjection, cam.GetShadowProjection());
}

nGfxServer2::FeatureSet
nGfxServer2::GetFeatureSet()
{
    return InvalidFeatureSet;
}

bool
nGfxServer2::AreVertexShadersEmulated()
{
    n_error("nGfxServer2::AreVertexShadersEmulated() called!");
}

bool
nGfxServer2::OpenDisplay()
{
    // Opening and closing must alternate; a second open without a close asserts.
    n_assert(!this->displayOpen);
    this->displayOpen = true;
    return true;
}

void
nGfxServer2::CloseDisplay()
{
    n_assert(this->displayOpen);
    this->displayOpen = false;
}

bool
nGfxServer2::Trigger()
{
    return true;
}

int
nGfxServer2::GetNumStencilBits() const
{
    return 0;
}

int
nGfxServer2::GetNumDepthBits() const
{
    return 0;
}

void
nGfxServer2::SetScissorRect(const rectangle& r)
{
    this->scissorRect = r;
}

void
nGfxServer2::SetClipPlanes(const Util::Array<vector4>& planes)
{
    this->clipPlanes = planes;
}

int
nGfxServer2::GetNumAppliedClipPlanes() const
{
    // SetClipPlanes stores planes of any number, but the base applies none of them.
    return 0;
}

void
nGfxServer2::SetRenderTarget(nTexture2* t)
{
    if (t)
    {
        // Retained before the old target is released: setting the same target again takes its
        // count from 1 to 2 and back to 1, never through 0.
        t->AddRef();
        t->SetRenderedInto(true);
    }
    // the field changes before the old target is released: a release that destroys
    // the old target must not find it still current
    nTexture2* old = this->refRenderTarget.isvalid() ? this->refRenderTarget.get() : nullptr;
    this->refRenderTarget.invalidate();
    this->refRenderTarget = t;
    if (old)
    {
        old->Release();
    }
}

nTexture2*
nGfxServer2::GetRenderTarget() const
{
    return this->refRenderTarget.isvalid() ? this->refRenderTarget.get() : nullptr;
}

bool
nGfxServer2::BeginFrame()
{
    n_assert(!this->inBeginFrame);
    n_assert(!this->inBeginScene);
    this->inBeginFrame = true;
    // The counter starts at 0, so the first frame has id 1. It advances even if no scene follows.
    this->frameId++;
    return true;
}

bool
nGfxServer2::BeginScene()
{
    n_assert(this->inBeginFrame);
    n_assert(!this->inBeginScene);
    if (!this->displayOpen)
    {
        // The scene flag stays false here, so the caller must skip EndScene, which would assert.
        // EndFrame is still due.
        return false;
    }
    // Each scene starts with an empty light list, so lights have to be added after BeginScene.
    this->ClearLights();
    this->inBeginScene = true;
    return true;
}

void
nGfxServer2::EndScene()
{
    n_assert(this->inBeginFrame);
    n_assert(this->inBeginScene);
    this->inBeginScene = false;
}

void
nGfxServer2::PresentScene()
{
    // Presenting belongs after EndScene; whether a frame is open is not checked.
    n_assert(!this->inBeginScene);
}

void
nGfxServer2::EndFrame()
{
    n_assert(this->inBeginFrame);
    n_assert(!this->inBeginScene);
    this->inBeginFrame = false;
}

void
nGfxServer2::Clear(int /*bufferTypes*/, float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/, float /*z*/, int /*stencil*/)
{
}

void
nGfxServer2::EvictResources()
{
}

void
nGfxServer2::ClearLights()
{
    this->lights.Reset();
}

int
nGfxServer2::AddLight(const nLight& light)
{
    this->lights.Append(light);
    // The result is the new count, so the light just added has that number minus one as its index.
    return this->lights.Size();
}

/// point a counted reference at an object, one reference added, the old one released; the old
/// object is released only after the reference moved on, so an unload it triggers sees the new state
template<class TYPE> static void
SetCountedRef(nRef<TYPE>& ref, TYPE* obj)
{
    TYPE* old = ref.isvalid() ? ref.get() : nullptr;
    if (obj)
    {
        // Taken before the old reference is given up, so passing the current object again cannot
        // drop its last reference.
        obj->AddRef();
    }
    ref.invalidate();
    ref = obj;
    if (old)
    {
        old->Release();
    }
}

void
nGfxServer2::SetMesh(nMesh2* vertexMesh, nMesh2* indexMesh)
{
    // Both slots count separately: one mesh used for vertices and indices holds two references.
    // Null empties a slot.
    SetCountedRef(this->refVertexMesh, vertexMesh);
    SetCountedRef(this->refIndexMesh, indexMesh);
}

void
nGfxServer2::SetShader(nShader2* shader)
{
    SetCountedRef(this->refShader, shader);
}

nShader2*
nGfxServer2::GetShader() const
{
    // A slot whose reference is not valid reads as null, so get is never called on it.
    return this->refShader.isvalid() ? this->refShader.get() : nullptr;
}

void
nGfxServer2::SetFont(nFont2* font)
{
    SetCountedRef(this->refFont, font);
}

nFont2*
nGfxServer2::GetFont() const
{
    return this->refFont.isvalid() ? this->refFont.get() : nullptr;
}

void
nGfxServer2::SetTransform(TransformType type, const matrix44& matrix)
{
    n_assert(type < NumTransformTypes);
    // Each case stores its matrix and marks what depends on it; the products are then computed
    // once, below the switch.
    int groups = 0;
    switch (type)
    {
        case Model:
            this->transform[Model] = matrix;
            this->transform[InvModel] = matrix;
            this->transform[InvModel].InvertSimple();
            // Model is a factor of the view and the light products alike, so both groups are
            // stale. ViewProjection does not contain it and is kept.
            groups = ModelViewGroup | ModelLightGroup;
            break;
        case View:
            this->transform[View] = matrix;
            this->transform[InvView] = matrix;
            this->transform[InvView].InvertSimple();
            groups = ModelViewGroup | ViewProjectionGroup;
            break;
        case Projection:
            this->transform[Projection] = matrix;
            // The table has no slot for an inverse projection; ComputeWorldMouseRay takes that
            // matrix from the camera.
            groups = ViewProjectionGroup;
            break;
        case Light:
        case ShadowProjection:
            this->transform[type] = matrix;
            groups = ModelLightGroup;
            break;
        default:
            // Inverses and products end up here, since a value written directly would no longer
            // agree with its sources.
            n_error("nGfxServer2::SetTransform() Trying to set read-only transform type!");
    }
    if (groups & ModelViewGroup)
    {
        this->transform[ModelView] = this->transform[Model] * this->transform[View];
        // The inverse of a product multiplies the inverses in reverse order. Both factors were
        // refreshed in the switch.
        this->transform[InvModelView] = this->transform[InvView] * this->transform[InvModel];
    }
    if (groups & ModelLightGroup)
    {
        this->transform[ModelLight] = this->transform[Model] * this->transform[Light];
        this->transform[InvModelLight] = this->transform[Light] * this->transform[InvModel];
    }
    if (groups & ViewProjectionGroup)
    {
        this->transform[ViewProjection] = this->transform[View] * this->transform[Projection];
    }
    if (groups & (ModelViewGroup | ViewProjectionGroup))
    {
        // Must come after the ModelView step, whose result it uses. It runs for either group: a
        // new Projection changes this product although ModelView stays the same.
        this->transform[ModelViewProjection] = this->transform[ModelView] * this->transform[Projection];
    }
}

void
nGfxServer2::PushTransform(TransformType type, const matrix44& matrix)
{
    n_assert(type < NumTransformTypes);
    // Four matrices fit per type, in slots 0 to 3; a fifth push without a pop asserts.
    n_assert(this->transformTopOfStack[type] < MaxTransformStackDepth);
    // The old matrix is saved before SetTransform overwrites it. Only the source matrix is
    // stacked, as its products can be recomputed.
    this->transformStack[type][this->transformTopOfStack[type]++] = this->transform[type];
    this->SetTransform(type, matrix);
}

const matrix44&
nGfxServer2::PopTransform(TransformType type)
{
    n_assert(type < NumTransformTypes);
    n_assert(this->transformTopOfStack[type] > 0);
    // Restoring through SetTransform recomputes the derived matrices too. Each type has its own
    // stack, so pops of different types need no common order.
    this->SetTransform(type, this->transformStack[type][--this->transformTopOfStack[type]]);
    return this->transform[type];
}

line3
nGfxServer2::ComputeWorldMouseRay(const vector2& mousePos, float length)
{
    // Maps 0..1 to -1..1: the centre (0.5, 0.5) becomes (0, 0) and the top left (0, 0) becomes
    // (-1, -1).
    vector3 screenPos((mousePos.x - 0.5f) * 2.0f, (mousePos.y - 0.5f) * 2.0f, 1.0f);
    // The inverse projection is valid only after a pending update, for instance when the camera
    // was changed through GetCamera. Updating the stored camera is why this method is not const.
    if (this->camera.IsProjDirty())
    {
        this->camera.UpdateProjection();
    }
    vector3 viewPos = this->camera.GetInvProjection().TransformPoint(screenPos);
    // The point is scaled by a little more than the near distance: a near plane of 0.1 gives a
    // factor of 0.11.
    viewPos *= this->camera.GetNearPlane() * 1.1f;
    // Screen y grows downwards and view y upwards, so the top left's -1 turns positive.
    viewPos.y = -viewPos.y;
    const matrix44& invView = this->transform[InvView];
    vector3 start = invView.TransformPoint(viewPos);
    // The position of the inverse view matrix is the eye, so the ray points from the eye through
    // the start.
    vector3 dir = start - invView.GetPosition();
    dir.Normalize();
    dir *= length;
    // The length counts from the start point, so the end lies slightly farther than that from the
    // eye.
    return line3(start, start + dir);
}

void
nGfxServer2::DrawIndexed(PrimitiveType /*primType*/)
{
}

void
nGfxServer2::Draw(PrimitiveType /*primType*/)
{
}

void
nGfxServer2::DrawIndexedNS(PrimitiveType /*primType*/)
{
}

void
nGfxServer2::DrawNS(PrimitiveType /*primType*/)
{
}

void
nGfxServer2::DrawText(const nString& /*text*/, const vector4& /*textColor*/, const vector4& /*shadowColor*/, const rectangle& /*rect*/, uint /*flags*/, bool /*immediate*/)
{
}

void
nGfxServer2::DrawText(const nString& text, const vector4& textColor, const rectangle& rect, uint flags, bool immediate)
{
    // Forwards with a shadow of alpha 0. The call is virtual, so a subclass that overrides the
    // longer form receives these texts as well.
    this->DrawText(text, textColor, vector4(1.0f, 1.0f, 1.0f, 0.0f), rect, flags, immediate);
}

void
nGfxServer2::DrawTextBuffer()
{
}

vector2
nGfxServer2::GetTextExtent(const nString& /*text*/)
{
    return vector2(0.0f, 0.0f);
}

void
nGfxServer2::SetMouseCursor(const nMouseCursor& cursor)
{
    this->mouseCursor = cursor;
    // The flag tells a subclass that the cursor has to be set again; the base raises it, here and
    // for visibility, but does not clear it.
    this->cursorDirty = true;
}

const nMouseCursor&
nGfxServer2::GetMouseCursor() const
{
    return this->mouseCursor;
}

void
nGfxServer2::SetCursorVisibility(CursorVisibility v)
{
    this->cursorVisibility = v;
    this->cursorDirty = true;
}

nGfxServer2::CursorVisibility
nGfxServer2::GetCursorVisibility() const
{
    return this->cursorVisibility;
}

void
nGfxServer2::EnterDialogBoxMode()
{
    // The mode does not nest: entering twice or leaving without entering asserts.
    n_assert(!this->inDialogBoxMode);
    this->inDialogBoxMode = true;
}

void
nGfxServer2::LeaveDialogBoxMode()
{
    n_assert(this->inDialogBoxMode);
    this->inDialogBoxMode = false;
}

bool
nGfxServer2::SaveScreenshot(const char* /*filename*/, int /*fileFormat*/)
{
    return false;
}

bool
nGfxServer2::CopyToPlainSurface(nTexture2* /*source*/, nTexture2* /*destination*/)
{
    return false;
}

void
nGfxServer2::CopyToRenderTarget(nTexture2* /*source*/, nTexture2* /*destination*/)
{
}

nTexture2*
nGfxServer2::NewBackBufferCopy(const nString& /*rsrcName*/)
{
    return nullptr;
}

bool
nGfxServer2::CopyRenderTarget(nTexture2* /*source*/, nTexture2* /*destination*/)
{
    return false;
}

void
nGfxServer2::BeginShapes()
{
    // Batches do not nest, and DrawShape asserts outside one. The base checks this order but draws
    // nothing.
    n_assert(!this->inBeginShapes);
    this->inBeginShapes = true;
}

void
nGfxServer2::DrawShape(ShapeType /*type*/, const matrix44& /*model*/, const vector4& /*color*/)
{
    n_assert(this->inBeginShapes);
}

void
nGfxServer2::DrawShapeNS(ShapeType /*type*/, const matrix44& /*model*/)
{
}

void
nGfxServer2::DrawShapePrimitives(PrimitiveType /*type*/, int /*numPrimitives*/, const vector3* /*vertices*/, int /*vertexWidth*/, const matrix44& /*model*/, const vector4& /*color*/)
{
}

void
nGfxServer2::DrawShapeIndexedPrimitives(PrimitiveType /*type*/, int /*numPrimitives*/, const vector3* /*vertices*/, int /*numVertices*/, int /*vertexWidth*/, void* /*indices*/, int /*indexType*/, const matrix44& /*model*/, const vector4& /*color*/)
{
}

void
nGfxServer2::EndShapes()
{
    n_assert(this->inBeginShapes);
    this->inBeginShapes = false;
}

void
nGfxServer2::BeginLines()
{
    // Line drawing has its own flag, so it is tracked independently of shape batches.
    n_assert(!this->inBeginLines);
    this->inBeginLines = true;
}

void
nGfxServer2::DrawLines(const vector2* /*vertices*/, int /*numVertices*/, const vector4& /*color*/)
{
}

void
nGfxServer2::EndLines()
{
    n_assert(this->inBeginLines);
    this->inBeginLines = false;
}

void
nGfxServer2::SetFeatureSetOverride(FeatureSet f)
{
    this->featureSetOverride = f;
    // InvalidFeatureSet, which lifts the override, is logged as 'invalid'.
    n_printf("nGfxServer2: set feature set override to '%s'\n", FeatureSetToString(f));
}

nGfxServer2::FeatureSet
nGfxServer2::StringToFeatureSet(const char* str)
{
    n_assert(str);
    // The bound equals the number of names in the table: "dx9flt" matches at index 2 and returns
    // DX9FLT.
    for (int i = 0; i < 3; i++)
    {
        if (0 == strcmp(str, FeatureSetNames[i]))
        {
            return (FeatureSet)i;
        }
    }
    return InvalidFeatureSet;
}

const char*
nGfxServer2::FeatureSetToString(FeatureSet f)
{
    // The range check guards the table: InvalidFeatureSet is 4 and would read past its three
    // names.
    return ((f >= DX9) && (f <= DX9FLT)) ? FeatureSetNames[f] : "invalid";
}

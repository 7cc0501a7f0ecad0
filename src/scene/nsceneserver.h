#pragma once
//------------------------------------------------------------------------------
//  nSceneServer
//
//  Collects the scene graph's visible nodes each frame and renders them.
//  Transform nodes open groups on its hierarchy stack while they attach;
//  each group records its node, render context and world matrix. Rendering
//  splits the shape groups into one bucket per render path shader, the light
//  groups into light records and the shadow groups into the shadow array,
//  sorts each bucket and walks the render path's section: unlit phases once,
//  lit phases once per light, shadow passes through the shadow server and
//  occlusion passes that flag hidden render contexts. While asked to, it
//  keeps a copy of the back buffer as it stands before a section's closing
//  run of overlay passes, so that a later frame can lay that copy back and
//  draw only those passes over it.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector4.h"
#include "renderpath/nrenderpath2.h"
#include "util/array.h"
#include "util/fixedarray.h"

class nClass;
class nClipVolume;
class nLightNode;
class nOcclusionQuery;
class nRenderContext;
class nRpPass;
class nRpPhase;
class nRpSection;
class nRpSequence;
class nSceneNode;
class nTexture2;

class nSceneServer : public nRoot
{
public:
    /// deepest nesting of groups
    static const int MaxHierarchyDepth = 64;
    /// number of shape buckets
    static const int NumBuckets = 96;

    /// one attached node
    struct Group
    {
        /// the parent group, -1 for a group begun at depth 0
        int parentIndex = -1;
        /// how often the shape was drawn lit this frame
        int renderCount = 0;
        nRenderContext* renderContext = nullptr;
        nSceneNode* sceneNode = nullptr;
        /// the node's world matrix
        matrix44 modelTransform;
    };

    /// one light group of the frame
    struct LightInfo
    {
        /// the light's group
        int groupIndex = -1;
        /// the light's screen rectangle, relative to the target
        rectangle scissorRect = rectangle(vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
        /// the light's channel in a shadow buffer, all 0 when it casts no shadow
        vector4 shadowLightMask = vector4(0.0f, 0.0f, 0.0f, 0.0f);
        /// the light box's planes in clip space
        Util::Array<vector4> clipPlanes;
    };

    /// an empty group stack; becomes the singleton
    nSceneServer();
    /// gives up the singleton
    virtual ~nSceneServer();
    /// the singleton
    static nSceneServer* Instance();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// parse and open the render path, open the display and the shadow server
    virtual bool Open();
    /// close what Open opened
    virtual void Close();
    /// begin a frame seen through a camera's world matrix; false: skip the frame
    virtual bool BeginScene(const matrix44& viewer);
    /// attach one render context's scene graph
    virtual bool Attach(nRenderContext* renderContext);
    /// end attaching
    virtual void EndScene();
    /// split, load, sort and draw the attached groups
    virtual void RenderScene();
    /// lay the picture kept by the last drawn frame of the section into the back buffer and draw the section's
    /// closing overlay passes over it again
    void RenderOverlays();
    /// true when RenderOverlays can draw the current section: its last drawn frame kept the picture beneath its
    /// overlay passes
    bool HasKeptPicture() const;
    /// keep a copy of the back buffer beneath a section's closing overlay passes each time it is drawn; off
    /// drops the copy
    void SetPictureKept(bool on);
    /// read each kept picture back and compare it with the one kept just before it (of the same section), or
    /// not; a frame that keeps its picture without comparing leaves the next one none to compare with
    void SetPictureCompared(bool on);
    /// true when the picture kept by the last drawn frame was compared and equals, texel for texel, the one
    /// kept by the frame just before it
    bool IsKeptPictureUnchanged() const;
    /// flush the frame to the display
    virtual void PresentScene();
    /// open a group for a node and let it compute its world matrix
    virtual bool BeginGroup(nSceneNode* sceneNode, nRenderContext* renderContext);
    /// close the innermost group
    virtual void EndGroup();

    /// true between Open and Close
    bool IsOpen() const;
    /// the render path
    nRenderPath2& GetRenderPath();
    /// set the render path section RenderScene draws
    void SetRenderPathSection(const nString& name);
    /// the render path section RenderScene draws
    const nString& GetRenderPathSection() const;
    /// let lights light only the shapes that link them
    void SetObeyLightLinks(bool b);
    /// true when lights light only the shapes that link them
    bool GetObeyLightLinks() const;
    /// compute and set each light's clip planes
    void SetClipPlaneFencing(bool b);
    /// true when each light's clip planes are set
    bool GetClipPlaneFencing() const;
    /// let occlusion passes test the render contexts
    void SetOcclusionQuery(bool b);
    /// true when occlusion passes test the render contexts
    bool GetOcclusionQuery() const;

    /// the group begun last
    Group& GetCurrentGroup() const;
    /// number of groups
    int GetNumGroups() const;
    /// the group at an index
    Group& GetGroupAt(int index) const;
    /// number of attached render contexts that opened a group
    int GetNumRoots() const;
    /// the first group of an attached render context
    int GetRootAt(int index) const;
    /// the group indices of a bucket, sorted after RenderScene
    const Util::Array<int>& GetBucket(int bucketIndex) const;
    /// the light records of the frame
    const Util::Array<LightInfo>& GetLights() const;
    /// the shadow lights of the frame, by shadow buffer channel
    const Util::Array<LightInfo>& GetShadowLights() const;
    /// the shadow groups of the frame
    const Util::Array<int>& GetShadows() const;
    /// true when the shape's render context links the light's
    bool IsLinked(const Group& shapeGroup, const Group& lightGroup) const;

private:
    /// a bucket entry with its precomputed sort key
    struct SortEntry
    {
        int priority;
        /// squared distance of the group's translation from the viewer, -1 for NaN
        float distance;
        /// the same of a particle node's emitter, which orders particle groups among themselves
        float emitterDistance;
        int groupIndex;
    };

    /// fill the buckets, the light records and the shadow array
    void SplitNodes();
    /// load the resources of the nodes that lack them
    void ValidateNodeResources();
    /// sort the shapes of every bucket back to front
    void SortNodes();
    /// sort one bucket
    void SortBucket(Util::Array<int>& bucket, const vector3& viewerPos);
    /// walk a section's passes, keeping the picture beneath its closing overlay passes when asked to
    void RenderSection(nRpSection& section, int sectionIndex);
    /// draw one pass
    void RenderPass(nRpPass& pass);
    /// the index of the first of a section's closing run of overlay passes, the number of passes when none
    static int FirstOverlayPass(nRpSection& section);
    /// copy the back buffer into the kept picture, made anew when it no longer fits, and compare it with the
    /// last one when asked to; false when none is kept
    bool KeepPicture();
    /// read the kept picture back; true when it equals the one read back before it, of the same section
    bool ReadBackKeptPicture();
    /// release the kept picture and its read-back copies
    void ReleaseKeptPicture();
    /// draw the buckets of an unlit phase
    void RenderPhaseUnlit(nRpPhase& phase);
    /// draw one shape with its own scissor
    void RenderShape(const Group& group);
    /// draw the buckets of a lit phase once per light
    void RenderPhaseLights(nRpPhase& phase);
    /// the render path shader variant of a light
    static int LightVariant(const nLightNode& lightNode);
    /// draw a sequence's bucket unlit (no light group) or for one light
    void RenderSequence(nRpSequence& sequence, int variant, const Group* lightGroup);
    /// draw a shape with the blending of its first or a further light
    void RenderShapeLit(Group& group, const nRpSequence& sequence);

    /// the light node of a light record
    nLightNode* GetLightNode(const LightInfo& lightInfo) const;
    /// compute a light's screen rectangle
    void ComputeLightScissors(LightInfo& lightInfo);
    /// compute a light's clip planes
    void ComputeLightClipPlanes(LightInfo& lightInfo);
    /// set a light's scissor rectangle and clip planes
    void ApplyLightLimits(const LightInfo& lightInfo);
    /// the full scissor rectangle and no clip planes
    void ResetLightLimits();
    /// choose up to four shadow lights
    void ComputeShadowLights();
    /// draw a shadow pass
    void RenderShadow(nRpPass& pass);
    /// write the stencil of a shadow light into its channel of the pass target
    void RenderShadowLightChannel(nRpPass& pass, const vector4& shadowLightMask);

    /// test the render contexts' boxes and flag the hidden ones
    void DoOcclusionQuery();
    /// queue the test of one render context's box
    void IssueOcclusionQuery(int groupIndex);
    /// true when a shape's geometry, inside its render context's box, lies wholly outside a volume
    bool IsShapeOutside(const Group& group, const nClipVolume& volume) const;

    static nSceneServer* Singleton;

    bool isOpen;
    nOcclusionQuery* occlusionQuery;
    /// the class of the light groups' nodes
    nClass* lightNodeClass;
    /// the class whose groups sort by their emitter
    nClass* particleShapeClass;
    bool inBeginScene;
    bool obeyLightLinks;
    bool clipPlaneFencing;
    bool occlusionQueryEnabled;
    bool pictureKept;
    bool pictureCompared;
    /// the copy of the back buffer beneath the overlay passes, null when none
    nTexture2* keptPicture;
    /// the section whose last drawn frame the kept picture holds, -1 when none
    int keptSection;
    /// the kept picture read back into memory, and the one read back before it; null when none
    nTexture2* readPicture;
    nTexture2* lastReadPicture;
    /// the section of the last read-back picture, -1 when none
    int lastReadSection;
    bool keptPictureUnchanged;
    int stackDepth;
    nRenderPath2 renderPath;
    nString renderPathSection;
    Util::FixedArray<int> groupStack;
    Util::Array<Group> groupArray;
    Util::Array<LightInfo> lightArray;
    Util::Array<LightInfo> shadowLightArray;
    Util::Array<int> rootArray;
    Util::Array<int> shadowArray;
    Util::FixedArray<Util::Array<int>> shapeBucket;
    Util::Array<SortEntry> sortScratch;
};

inline nSceneServer*
nSceneServer::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nSceneServer::IsOpen() const
{
    return this->isOpen;
}

inline nRenderPath2&
nSceneServer::GetRenderPath()
{
    return this->renderPath;
}

inline void
nSceneServer::SetRenderPathSection(const nString& name)
{
    this->renderPathSection = name;
}

inline const nString&
nSceneServer::GetRenderPathSection() const
{
    return this->renderPathSection;
}

inline void
nSceneServer::SetObeyLightLinks(bool b)
{
    this->obeyLightLinks = b;
}

inline bool
nSceneServer::GetObeyLightLinks() const
{
    return this->obeyLightLinks;
}

inline void
nSceneServer::SetClipPlaneFencing(bool b)
{
    this->clipPlaneFencing = b;
}

inline bool
nSceneServer::GetClipPlaneFencing() const
{
    return this->clipPlaneFencing;
}

inline void
nSceneServer::SetOcclusionQuery(bool b)
{
    this->occlusionQueryEnabled = b;
}

inline bool
nSceneServer::GetOcclusionQuery() const
{
    return this->occlusionQueryEnabled;
}

inline nSceneServer::Group&
nSceneServer::GetCurrentGroup() const
{
    return this->groupArray.Back();
}

inline int
nSceneServer::GetNumGroups() const
{
    return this->groupArray.Size();
}

inline nSceneServer::Group&
nSceneServer::GetGroupAt(int index) const
{
    return this->groupArray[index];
}

inline int
nSceneServer::GetNumRoots() const
{
    return this->rootArray.Size();
}

inline int
nSceneServer::GetRootAt(int index) const
{
    return this->rootArray[index];
}

inline const Util::Array<int>&
nSceneServer::GetBucket(int bucketIndex) const
{
    n_assert((bucketIndex >= 0) && (bucketIndex < NumBuckets));
    return this->shapeBucket[bucketIndex];
}

inline const Util::Array<nSceneServer::LightInfo>&
nSceneServer::GetLights() const
{
    return this->lightArray;
}

inline const Util::Array<nSceneServer::LightInfo>&
nSceneServer::GetShadowLights() const
{
    return this->shadowLightArray;
}

inline const Util::Array<int>&
nSceneServer::GetShadows() const
{
    return this->shadowArray;
}

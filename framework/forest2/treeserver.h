#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeServer
//
//  The trees of the current level: their templates, instances, clusters,
//  billboards and one merged static collide shape. Trees are no game
//  entities: the tree loader places them here and the graphics level
//  brackets its camera render with BeginRender and EndRender. One per
//  thread.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "forest2/tree.h"
#include "forest2/treebillboardrenderer.h"
#include "forest2/treeclusterpool.h"
#include "forest2/treeinstance.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "timing/timer.h"
#include "util/dictionary.h"
#include "util/stringatom.h"

namespace Physics
{
class MeshShape;
}

namespace Forest2
{
class TreeServer : public Core::RefCounted
{
    CoreDeclareClass(TreeServer);
    DeclareThreadLocalSingleton(TreeServer);

public:
    /// the tag of the merged tree collide shape
    static const int CollideShapeTag = 11;

    /// constructor, becomes the thread's server
    TreeServer();
    /// destructor, discards when still valid
    virtual ~TreeServer();

    /// create the billboard renderer and start the clock
    void Setup();
    /// release the billboard renderer and stop the clock
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// create the cluster pool over the level's box and the billboard entity
    void OpenLevel(const bbox3& box);
    /// release the trees, the cluster pool and the collide shape of the current level
    void CloseLevel();
    /// true while a level is open
    bool IsLevelOpen() const;
    /// place a tree of a graphics resource in the open level; null when its transform is refused
    Ptr<TreeInstance> CreateTreeInstance(const Util::StringAtom& resourceName, const Util::StringAtom& id,
                                         const matrix44& transform, const Util::StringAtom& collideId);
    /// true when an instance id is registered
    bool HasTreeInstance(const Util::StringAtom& id) const;
    /// a registered instance
    const Ptr<TreeInstance>& GetTreeInstance(const Util::StringAtom& id) const;
    /// take an instance out of its cluster, discard it and forget its id
    void RemoveTreeInstance(const Util::StringAtom& id);
    /// discard every instance and tree of the level
    void DiscardTrees();
    /// merge the collide meshes of the placed trees into one static shape
    void CreateCollideShape();
    /// begin the tree frame
    void BeginRender();
    /// end the tree frame: draw the billboards, count the frame
    void EndRender();
    /// the number of finished tree frames
    int GetFrameCount() const;
    /// the tree clock in seconds
    double GetTime() const;
    /// pin the tree clock to a time; a negative time returns to the running clock
    void SetTime(double seconds);
    /// the world point handed to the tree shaders
    const vector3& GetPointOfInterest() const;
    /// the registered trees by resource name
    const Util::Dictionary<Util::StringAtom, Ptr<Tree>>& GetTreeRegistry() const;
    /// the registered instances by id
    const Util::Dictionary<Util::StringAtom, Ptr<TreeInstance>>& GetTreeInstances() const;
    /// the merged collide shape, or null
    Physics::MeshShape* GetCollideShape() const;
    /// the cluster pool of the open level, or null
    TreeClusterPool* GetTreeClusterPool() const;

private:
    bool isValid;
    Ptr<TreeClusterPool> treeClusterPool;
    Ptr<TreeBillboardRenderer> billboardRenderer;
    Util::Dictionary<Util::StringAtom, Ptr<Tree>> treeRegistry;
    Util::Dictionary<Util::StringAtom, Ptr<TreeInstance>> treeInstances;
    Ptr<Physics::MeshShape> collideShape;
    Timing::Timer timer;
    int frameCount;
    vector3 pointOfInterest;
    double fixedTime;
};

//------------------------------------------------------------------------------
inline bool
TreeServer::IsValid() const
{
    return this->isValid;
}

inline bool
TreeServer::IsLevelOpen() const
{
    return this->treeClusterPool.isvalid();
}

inline int
TreeServer::GetFrameCount() const
{
    return this->frameCount;
}

inline const vector3&
TreeServer::GetPointOfInterest() const
{
    return this->pointOfInterest;
}

inline const Util::Dictionary<Util::StringAtom, Ptr<Tree>>&
TreeServer::GetTreeRegistry() const
{
    return this->treeRegistry;
}

inline const Util::Dictionary<Util::StringAtom, Ptr<TreeInstance>>&
TreeServer::GetTreeInstances() const
{
    return this->treeInstances;
}

inline TreeClusterPool*
TreeServer::GetTreeClusterPool() const
{
    return this->treeClusterPool.GetRaw();
}
} // namespace Forest2

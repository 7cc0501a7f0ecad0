#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeCluster
//
//  The tree instances of one quad-tree node, grouped by their tree and
//  rendered for an observer: a cluster wholly in view renders every
//  instance, a partly visible one tests each instance's box.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "mathlib/bbox3.h"
#include "util/array.h"
#include "util/dictionary.h"

class nRenderContext;

namespace Graphics
{
class Entity;
}

namespace Forest2
{
class Tree;
class TreeInstance;

class TreeCluster : public Core::RefCounted
{
    CoreDeclareClass(TreeCluster);

public:
    /// the instances of one tree, in the order they were added
    typedef Util::Array<Ptr<TreeInstance>> Group;

    /// constructor: invalid, zero box, no groups
    TreeCluster();
    /// destructor, discards when still valid
    virtual ~TreeCluster();

    /// store the box and become valid
    void Setup(const bbox3& box);
    /// remove every instance and become invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// append an instance to the group of its tree
    void AddTreeInstance(const Ptr<TreeInstance>& instance);
    /// remove the first occurrence of an instance from its group; the group stays
    void RemoveTreeInstance(const Ptr<TreeInstance>& instance);
    /// true when the group of the instance's tree holds it
    bool HasTreeInstance(const Ptr<TreeInstance>& instance) const;
    /// drop every group
    void RemoveAllTreeInstances();
    /// the number of instances over all groups
    int GetNumTreeInstances() const;
    /// the number of groups
    int GetNumGroups() const;
    /// a group by index, in the order of the trees' identities
    const Group& GetGroupAt(int index) const;
    /// the cluster's box
    const bbox3& GetBoundingBox() const;
    /// render the instances the observer sees, lit by the given lights
    void Render(Graphics::Entity* observerEntity, const Util::Array<nRenderContext*>& lightLinks);

private:
    bbox3 boundingBox;
    Util::Dictionary<Tree*, Group> treeInstances;
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
TreeCluster::IsValid() const
{
    return this->isValid;
}

inline const bbox3&
TreeCluster::GetBoundingBox() const
{
    return this->boundingBox;
}
} // namespace Forest2

//------------------------------------------------------------------------------
//  forest2/treecluster.cc
//------------------------------------------------------------------------------
#include "forest2/treecluster.h"
#include "forest2/treeinstance.h"
#include "graphics/entity.h"

namespace Forest2
{
// Files tree instances under the pointer of their tree and walks these groups to draw them. Setup
// comes first and supplies the box that Render tests before it looks at single instances; Discard
// drops the groups and allows another Setup. The groups hold counted pointers, so an instance
// lives at least as long as its entry here.
CoreImplementClass(Forest2::TreeCluster, 'TRCL', Core::RefCounted);

TreeCluster::TreeCluster() :
    boundingBox(vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f)),
    isValid(false)
{
}

TreeCluster::~TreeCluster()
{
    if (this->isValid)
    {
        this->Discard();
    }
}

void
TreeCluster::Setup(const bbox3& box)
{
    n_assert(!this->IsValid());
    this->isValid = true;
    this->boundingBox = box;
}

void
TreeCluster::Discard()
{
    n_assert(this->IsValid());
    // Must run before the flag falls, because RemoveAllTreeInstances asserts a valid cluster.
    this->RemoveAllTreeInstances();
    this->isValid = false;
}

void
TreeCluster::AddTreeInstance(const Ptr<TreeInstance>& instance)
{
    n_assert(this->IsValid());
    Tree* tree = instance->GetTree();
    // The first instance of a tree opens its group. Duplicates are not looked for: an instance
    // added twice is counted twice and rendered twice.
    if (!this->treeInstances.Contains(tree))
    {
        this->treeInstances.Add(tree, Group(0, 8));
    }
    this->treeInstances[tree].Append(instance);
}

void
TreeCluster::RemoveTreeInstance(const Ptr<TreeInstance>& instance)
{
    n_assert(this->IsValid());
    Tree* tree = instance->GetTree();
    n_assert(this->treeInstances.Contains(tree));
    // Taken by reference so that the erase below changes the stored group and not a copy.
    Group& group = this->treeInstances[tree];
    IndexT index = group.FindIndex(instance);
    n_assert(InvalidIndex != index);
    group.EraseIndex(index);
}

bool
TreeCluster::HasTreeInstance(const Ptr<TreeInstance>& instance) const
{
    n_assert(this->IsValid());
    IndexT groupIndex = this->treeInstances.FindIndex(instance->GetTree());
    // The group index is tested first, so an unknown tree gives false without ValueAtIndex being
    // called with an invalid index.
    return (InvalidIndex != groupIndex) &&
           (InvalidIndex != this->treeInstances.ValueAtIndex(groupIndex).FindIndex(instance));
}

void
TreeCluster::RemoveAllTreeInstances()
{
    n_assert(this->IsValid());
    this->treeInstances.Clear();
}

int
TreeCluster::GetNumTreeInstances() const
{
    n_assert(this->IsValid());
    int num = 0;
    for (int i = 0; i < this->treeInstances.Size(); i++)
    {
        num += this->treeInstances.ValueAtIndex(i).Size();
    }
    return num;
}

int
TreeCluster::GetNumGroups() const
{
    return this->treeInstances.Size();
}

const TreeCluster::Group&
TreeCluster::GetGroupAt(int index) const
{
    return this->treeInstances.ValueAtIndex(index);
}

// The caller must have culled the cluster already: a box outside the observer's view trips the
// assert below.
void
TreeCluster::Render(Graphics::Entity* observerEntity, const Util::Array<nRenderContext*>& lightLinks)
{
    n_assert(this->IsValid());
    n_assert(0 != observerEntity);
    const Graphics::Entity::ClipStatus clusterClipStatus = observerEntity->GetBoxClipStatus(this->boundingBox);
    n_assert(Graphics::Entity::Outside != clusterClipStatus);
    const vector3 observerPos = observerEntity->GetTransform().GetPosition();
    for (int groupIndex = 0; groupIndex < this->treeInstances.Size(); groupIndex++)
    {
        const Group& group = this->treeInstances.ValueAtIndex(groupIndex);
        for (int i = 0; i < group.Size(); i++)
        {
            TreeInstance* instance = group[i];
            // With the cluster wholly inside, the left side decides and the instance's box is not
            // tested; a clipped cluster of 100 instances makes 100 box tests.
            if ((Graphics::Entity::Inside == clusterClipStatus) ||
                (Graphics::Entity::Outside != observerEntity->GetBoxClipStatus(instance->GetGlobalBox())))
            {
                instance->Render(observerPos, lightLinks);
            }
        }
    }
}
} // namespace Forest2

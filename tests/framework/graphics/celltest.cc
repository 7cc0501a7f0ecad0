//------------------------------------------------------------------------------
//  tests/framework/graphics/celltest.cc
//
//  The cell tree: placement, subtree counters and the observer walk that
//  links entities, over a quad tree of depth 2 around the origin (children
//  0 to 3: x below/above 0 in bit 0, z below/above 0 in bit 1).
//------------------------------------------------------------------------------
#include "graphics/cell.h"
#include "graphics/lightentity.h"
#include "graphicsfixture.h"
#include "scene/nsceneserver.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CellTest
{
/// an entity observing with its own box that records every box it is asked about
class Observer : public Graphics::Entity
{
    FrameworkDeclareClass(Observer);

public:
    ClipStatus GetBoxClipStatus(const bbox3& box) override
    {
        this->numTests++;
        return Graphics::Entity::GetBoxClipStatus(box);
    }

    int numTests = 0;
};
FrameworkImplementClass(CellTest::Observer, Graphics::Entity);


class CellTreeTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
        this->root = this->level->GetRootCell();
        this->Node("unit", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    }

    /// an active unit entity in the level at a position
    Ptr<Graphics::Entity> Attached(const vector3& position)
    {
        Ptr<Graphics::Entity> entity = this->NewEntity("unit", position);
        this->level->AttachEntity(entity);
        return entity;
    }

    /// an observer whose world box is the given box
    Ptr<Observer> NewObserver(const bbox3& box)
    {
        Ptr<Observer> observer = Observer::Create();
        // an observer's box is its world box: a node of that local box at the origin
        const std::string name = "eye" + std::to_string(this->observers.size());
        this->Node(name.c_str(), box);
        observer->SetResourceName(("test/" + name).c_str());
        observer->OnActivate();
        return observer;
    }

    void TearDown() override
    {
        for (Ptr<Observer>& observer : this->observers)
        {
            observer->OnDeactivate();
        }
        this->observers.clear();
        GraphicsTest::TearDown();
    }

    Graphics::Cell* root = nullptr;
    std::vector<Ptr<Observer>> observers;
};
} // namespace CellTest

using CellTest::CellTreeTest;

TEST_F(CellTreeTest, EntitiesLandInTheSmallestContainingCell)
{
    Graphics::Cell* child0 = this->root->GetChildCellAt(0);
    Graphics::Cell* child3 = this->root->GetChildCellAt(3);
    const struct
    {
        const char* name;
        vector3 position;
        Graphics::Cell* expected;
    } cases[] = {
        { "inside child 0", vector3(-50.0f, 0.0f, -50.0f), child0 },
        { "inside child 3", vector3(50.0f, 0.0f, 50.0f), child3 },
        { "sticking out of the root", vector3(99.5f, 0.0f, 50.0f), this->root },
        // the box's minimum x lies on child 3's minimum face: not strictly greater
        { "on a child's minimum face", vector3(1.0f, 0.0f, 50.0f), this->root },
        { "across the children", vector3(0.0f, 0.0f, 50.0f), this->root },
    };
    for (const auto& c : cases)
    {
        Ptr<Graphics::Entity> entity = this->Attached(c.position);
        EXPECT_EQ(entity->GetCell(), c.expected) << c.name;
        this->level->RemoveEntity(entity);
        EXPECT_EQ(entity->GetCell(), nullptr) << c.name;
    }
}

TEST_F(CellTreeTest, AMoveRelinksIntoTheSmallestCellAndDropsTheLinks)
{
    Ptr<Graphics::Entity> entity = this->Attached(vector3(0.0f, 0.0f, 50.0f));
    ASSERT_EQ(entity->GetCell(), this->root);
    entity->AddLink(Graphics::Entity::CameraLink, this->level->GetCamera());
    entity->SetTransform(At(vector3(50.0f, 0.0f, 50.0f)));
    EXPECT_EQ(entity->GetCell(), this->root->GetChildCellAt(3));
    EXPECT_EQ(entity->GetNumLinks(Graphics::Entity::CameraLink), 0);
    // a small move inside the same cell keeps the cell and the links
    entity->AddLink(Graphics::Entity::CameraLink, this->level->GetCamera());
    entity->SetTransform(At(vector3(51.0f, 0.0f, 50.0f)));
    EXPECT_EQ(entity->GetCell(), this->root->GetChildCellAt(3));
    EXPECT_EQ(entity->GetNumLinks(Graphics::Entity::CameraLink), 1);
    this->level->RemoveEntity(entity);
}

TEST_F(CellTreeTest, CountersClimbToTheRoot)
{
    Graphics::Cell* leaf = this->root->GetChildCellAt(1);
    Ptr<Graphics::Entity> a = Graphics::Entity::Create();
    Ptr<Graphics::Entity> b = Graphics::Entity::Create();
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    leaf->AttachEntity(a);
    leaf->AttachEntity(b);
    leaf->AttachEntity(light);
    // the level's default camera sits in the tree as well
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 2);
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchy(Graphics::Entity::Light), 1);
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchyByTypeMask(3), 3);
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchyByTypeMask(7), 4);
    EXPECT_EQ(this->root->GetChildCellAt(2)->GetNumEntitiesInHierarchyByTypeMask(7), 0);
    leaf->RemoveEntity(a);
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 1);
    EXPECT_EQ(this->root->GetNumEntitiesInHierarchyByTypeMask(3), 2);
    EXPECT_EQ(leaf->GetNumEntities(Graphics::Entity::Shape), 1);
    EXPECT_EQ(leaf->GetEntityAt(Graphics::Entity::Shape, 0), b.get());
    leaf->RemoveEntity(b);
    leaf->RemoveEntity(light);
}

TEST_F(CellTreeTest, AWalkForShapesOverALightsOnlyTreeTestsNoBox)
{
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    this->root->GetChildCellAt(0)->AttachEntity(light);
    this->observers.push_back(this->NewObserver(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(500.0f, 500.0f, 500.0f))));
    CellTest::Observer* observer = this->observers.back();
    this->root->UpdateLinks(observer, 1, Graphics::Entity::CameraLink);
    EXPECT_EQ(observer->numTests, 0);
    this->root->GetChildCellAt(0)->RemoveEntity(light);
}

TEST_F(CellTreeTest, InsideCellsPassUntestedClippedCellsTestTheirEntities)
{
    Ptr<Graphics::Entity> near = this->Attached(vector3(-50.0f, 0.0f, -50.0f));
    Ptr<Graphics::Entity> far = this->Attached(vector3(50.0f, 0.0f, 50.0f));

    // an observer around the whole tree: one test of the root, none below
    this->observers.push_back(this->NewObserver(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(500.0f, 500.0f, 500.0f))));
    CellTest::Observer* all = this->observers.back();
    this->root->UpdateLinks(all, 1, Graphics::Entity::CameraLink);
    EXPECT_EQ(all->numTests, 1);
    EXPECT_EQ(all->GetNumLinks(Graphics::Entity::CameraLink), 2);
    EXPECT_EQ(near->GetLinkAt(Graphics::Entity::CameraLink, 0), all);
    this->root->ClearLinks();
    EXPECT_EQ(near->GetNumLinks(Graphics::Entity::CameraLink), 0);

    // an observer around the first entity only: the root and every child tested, the entities of child 0 too
    this->observers.push_back(this->NewObserver(GraphicsTest::Box(vector3(-60.0f, -10.0f, -60.0f), vector3(-40.0f, 10.0f, -40.0f))));
    CellTest::Observer* some = this->observers.back();
    this->root->UpdateLinks(some, 1, Graphics::Entity::CameraLink);
    // the root, the two children that hold shapes, then the first entity's shadow box and world box
    EXPECT_EQ(some->numTests, 5);
    ASSERT_EQ(some->GetNumLinks(Graphics::Entity::CameraLink), 1);
    EXPECT_EQ(some->GetLinkAt(Graphics::Entity::CameraLink, 0), near.get());
    EXPECT_EQ(far->GetNumLinks(Graphics::Entity::CameraLink), 0);
    this->level->RemoveEntity(near);
    this->level->RemoveEntity(far);
}

TEST_F(CellTreeTest, ASeenShadowBoxLinksWithTheShapeItselfHidden)
{
    Ptr<Graphics::Entity> entity = this->Attached(vector3(-50.0f, 5.0f, -50.0f));
    entity->SetShadowBoxIsGlobalBox(false);
    Ptr<Graphics::LightEntity> sun = Graphics::LightEntity::Create();
    nLight description;
    description.SetType(nLight::Directional);
    description.SetCastShadows(true);
    sun->SetLight(description);
    sun->SetTransform(matrix44(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 50.0f, 0.0f, 1.0f));
    entity->AddLink(Graphics::Entity::LightLink, sun);
    // one render stretches the shadow box down to y 2
    nSceneServer* sceneServer = nSceneServer::Instance();
    ASSERT_TRUE(sceneServer->BeginScene(matrix44()));
    entity->Render();
    sceneServer->EndScene();
    sceneServer->PresentScene();
    this->root->ClearLinks();

    this->observers.push_back(this->NewObserver(GraphicsTest::Box(vector3(-60.0f, -10.0f, -60.0f), vector3(-40.0f, 3.0f, -40.0f))));
    CellTest::Observer* low = this->observers.back();
    this->root->UpdateLinks(low, 1, Graphics::Entity::CameraLink);
    ASSERT_EQ(low->GetNumLinks(Graphics::Entity::CameraLink), 1);
    EXPECT_TRUE(entity->GetRenderContext().GetFlag(nRenderContext::ShadowVisible));
    EXPECT_FALSE(entity->GetRenderContext().GetFlag(nRenderContext::ShapeVisible));
    this->level->RemoveEntity(entity);
}

TEST_F(CellTreeTest, LightLinksSkipShapesTheCameraDoesNotSee)
{
    Ptr<Graphics::Entity> entity = this->Attached(vector3(-50.0f, 0.0f, -50.0f));
    this->observers.push_back(this->NewObserver(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(500.0f, 500.0f, 500.0f))));
    CellTest::Observer* lamp = this->observers.back();
    this->root->UpdateLinks(lamp, 1, Graphics::Entity::LightLink);
    EXPECT_EQ(lamp->GetNumLinks(Graphics::Entity::LightLink), 0);
    entity->AddLink(Graphics::Entity::CameraLink, this->level->GetCamera());
    this->root->UpdateLinks(lamp, 1, Graphics::Entity::LightLink);
    ASSERT_EQ(lamp->GetNumLinks(Graphics::Entity::LightLink), 1);
    EXPECT_EQ(entity->GetLinkAt(Graphics::Entity::LightLink, 0), lamp);
    this->level->RemoveEntity(entity);
}

TEST(CellDebugColourTest, ComponentsStayWithinZeroToOne)
{
    // the C generator's values reach far beyond 32767 here: unreduced, a colour would leave [0, 1]
    for (unsigned seed : { 1u, 11u, 4242u })
    {
        srand(seed);
        Ptr<Graphics::Cell> cell = Graphics::Cell::Create();
        const vector4& color = cell->GetDebugColor();
        for (float c : { color.x, color.y, color.z })
        {
            EXPECT_GE(c, 0.0f) << "seed " << seed;
            EXPECT_LE(c, 1.0f) << "seed " << seed;
        }
        EXPECT_EQ(color.w, 0.1f);
    }
}

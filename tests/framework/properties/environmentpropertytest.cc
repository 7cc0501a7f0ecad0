//------------------------------------------------------------------------------
//  tests/framework/properties/environmentpropertytest.cc
//
//  The environment properties keep the parts of folded objects in the
//  graphics and physics levels under the objects' ids and guids.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/materialtable.h"
#include "physics/boxshape.h"
#include "physics/shape.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"
#include "scene/nscenenode.h"
#include "vegetation/grassrenderer.h"

namespace
{
// The number goes, padded with zeros, into the last group of the guid, so different numbers from 0
// up to twelve digits give different guids.
nGuid
GuidOf(int n)
{
    nString text;
    text.Format("00000000-0000-0000-0000-%012d", n);
    return nGuid::FromString(text);
}

// Both properties sit on one entity. The tests hand them parts under an id and a guid, then look
// at the parts themselves and at the level to see whether they went in or came out.
class EnvironmentPropertyTest : public PropsTest::PropsFixture
{
protected:
    void SetUp() override
    {
        PropsFixture::SetUp();
        // Stones names this node as the resource "test/stone", so it is made before any stone is.
        this->Node("stone");
        this->graphics = Properties::EnvironmentGraphicsProperty::Create();
        this->collide = Properties::EnvironmentCollideProperty::Create();
        this->envEntity = this->MakeEntity({ this->graphics, this->collide }, {});
    }

    /// the graphics entities of an object: one stone per position
    static Util::Array<Ptr<Graphics::Entity>> Stones(std::initializer_list<vector3> positions)
    {
        Util::Array<Ptr<Graphics::Entity>> stones;
        for (const vector3& pos : positions)
        {
            // The stone is not put into a level here; the tests rely on AddGraphicsEntities to
            // give it a cell and activate it. The position is in world space.
            Ptr<Graphics::Entity> stone = Graphics::Entity::Create();
            stone->SetResourceName("test/stone");
            stone->SetTransform(At(pos));
            stones.Append(stone);
        }
        return stones;
    }
    /// an unattached box shape at a position
    static Util::Array<Ptr<Physics::Shape>> Box(const vector3& pos)
    {
        // The box has an edge length of 1 around its centre, so one placed at z = 10 has its near
        // face at z = 9.5, which the ray test below counts on.
        Ptr<Physics::Shape> box = Physics::Server::Instance()->CreateBoxShape(At(pos),
            Physics::MaterialTable::StringToMaterialType("Wood"), vector3(1, 1, 1), 8);
        Util::Array<Ptr<Physics::Shape>> shapes;
        shapes.Append(box);
        return shapes;
    }

    // The test keeps its own pointers to both properties, so it can still ask them for parts after
    // the entity has been removed.
    Ptr<Properties::EnvironmentGraphicsProperty> graphics;
    Ptr<Properties::EnvironmentCollideProperty> collide;
    Ptr<Game::Entity> envEntity;
};

TEST_F(EnvironmentPropertyTest, GraphicsGoIntoTheLevelWithTransformsRelativeToTheObject)
{
    // Relative to the object at (10, 0, 0), the first stone lies one unit along the world x axis
    // and the second two units straight above.
    Util::Array<Ptr<Graphics::Entity>> stones = Stones({ vector3(11, 0, 0), vector3(10, 2, 0) });
    matrix44 object;
    // A quarter turn, pi / 2, so that the rotation has to be undone as well as the position: a
    // local transform made by subtracting positions would fail for the first stone.
    object.RotateY(1.5707964f);
    object.SetPosition(vector3(10, 0, 0));
    this->graphics->AddGraphicsEntities(Util::StringAtom("pile"), GuidOf(1), object, stones);
    EXPECT_NE(stones[0]->GetCell(), nullptr);
    EXPECT_TRUE(stones[1]->IsActive());
    // This may refer to data inside the property, so the checks on it are finished before the next
    // entities are added or removed.
    const Util::Array<matrix44>& local = this->graphics->GetLocalTransforms(Util::StringAtom("pile"));
    ASSERT_EQ(local.Size(), 2);
    // the local transform times the object transform gives the world transform back
    EXPECT_TRUE((local[0] * object).GetPosition().IsEqual(vector3(11, 0, 0), 1e-5f));
    // This stone lies on the axis the object is turned about, so its local position is (0, 2, 0)
    // whatever the angle.
    EXPECT_TRUE(local[1].GetPosition().IsEqual(vector3(0, 2, 0), 1e-5f));

    // identity: the local transforms are the world transforms
    Util::Array<Ptr<Graphics::Entity>> single = Stones({ vector3(4, 5, 6) });
    this->graphics->AddGraphicsEntities(Util::StringAtom("single"), GuidOf(2), matrix44(), single);
    // Compared exactly, without a tolerance: with an identity object matrix no rounding may creep
    // in.
    EXPECT_EQ(this->graphics->GetLocalTransforms(Util::StringAtom("single"))[0], At(vector3(4, 5, 6)));

    this->graphics->RemoveGraphicsEntities(Util::StringAtom("pile"));
    EXPECT_EQ(stones[0]->GetCell(), nullptr);
    EXPECT_FALSE(stones[0]->IsActive());
    // The object added under the other id has to stay in the level when "pile" goes.
    EXPECT_NE(single[0]->GetCell(), nullptr);
}

TEST_F(EnvironmentPropertyTest, RemovingTheFirstOfThreeKeepsTheOthersByIdAndGuid)
{
    Util::Array<Ptr<Graphics::Entity>> a = Stones({ vector3(1, 0, 0) });
    Util::Array<Ptr<Graphics::Entity>> b = Stones({ vector3(2, 0, 0) });
    Util::Array<Ptr<Graphics::Entity>> c = Stones({ vector3(3, 0, 0) });
    // Identity matrices make the local transforms equal to the world ones, which is why the
    // transform of "c" can be checked with a tolerance of zero further down.
    this->graphics->AddGraphicsEntities(Util::StringAtom("a"), GuidOf(1), matrix44(), a);
    this->graphics->AddGraphicsEntities(Util::StringAtom("b"), GuidOf(2), matrix44(), b);
    this->graphics->AddGraphicsEntities(Util::StringAtom("c"), GuidOf(3), matrix44(), c);
    // Takes out the entry added first, so entries behind it may have to change places. "c", the
    // last one, is therefore looked up by id, by guid and by its transforms.
    this->graphics->RemoveGraphicsEntities(Util::StringAtom("a"));
    EXPECT_FALSE(this->graphics->HasGraphicsEntities(Util::StringAtom("a")));
    EXPECT_FALSE(this->graphics->HasGraphicsEntities(GuidOf(1)));
    EXPECT_EQ(this->graphics->GetGraphicsEntities(Util::StringAtom("c"))[0], c[0]);
    // The lookup by guid gives an object with the entities in items, while the lookup by id gives
    // the array itself.
    EXPECT_EQ(this->graphics->GetGraphicsEntities(GuidOf(3)).items[0], c[0]);
    EXPECT_EQ(this->graphics->GetGraphicsEntities(GuidOf(2)).items[0], b[0]);
    EXPECT_TRUE(this->graphics->GetLocalTransforms(Util::StringAtom("c"))[0].GetPosition().IsEqual(
        vector3(3, 0, 0), 0.0f));

    // removing the last one leaves the other
    this->graphics->RemoveGraphicsEntities(Util::StringAtom("b"));
    EXPECT_EQ(this->graphics->GetGraphicsEntities(Util::StringAtom("c"))[0], c[0]);
}

TEST_F(EnvironmentPropertyTest, TheGrassRendererSetsUpTheLayersOfTheGraphicsWhenItExists)
{
    // a lawn whose grass layer names no library: setting its layers up fails
    this->Node("lawn");
    this->Node("lawn/model");
    nSceneNode* ground = static_cast<nSceneNode*>(
        this->kernel->New("nmultilayerednode", "/res/gfx/test/lawn/model/ground"));
    // The text holds a chn pair and a kind pair but no lib pair, which is the one the expected
    // failure message asks for.
    ground->SetStringAttr("GrassLayer0", "chn=0 kind=meadow");
    Util::Array<Ptr<Graphics::Entity>> lawn;
    lawn.Append(Graphics::Entity::Create());
    lawn[0]->SetResourceName("test/lawn");

    // without a renderer the lawn is only shown
    this->graphics->AddGraphicsEntities(Util::StringAtom("lawn"), GuidOf(1), matrix44(), lawn);
    // The same incomplete layer does no harm here, which shows that the layers are not set up
    // while there is no renderer.
    EXPECT_TRUE(lawn[0]->IsActive());

    // The renderer is not handed to the property: that it exists is enough. The pointer keeps it
    // alive until the end of the test.
    Ptr<Vegetation::GrassRenderer> grass = Vegetation::GrassRenderer::Create();
    Util::Array<Ptr<Graphics::Entity>> second;
    second.Append(Graphics::Entity::Create());
    second[0]->SetResourceName("test/lawn");
    // The statement runs in a child process, so "lawn2" is not added in this one. The pattern is a
    // regular expression, hence the escaped brackets.
    EXPECT_DEATH(this->graphics->AddGraphicsEntities(Util::StringAtom("lawn2"), GuidOf(2), matrix44(), second),
                 "pairs.Contains\\(\"lib\"\\)");
}

TEST_F(EnvironmentPropertyTest, ShapesBecomeStaticEnvironmentShapesThatQueriesForTheEnvironmentFind)
{
    Util::Array<Ptr<Physics::Shape>> shapes = Box(vector3(0, 0, 10));
    // The object stands at z = 9 and the box at z = 10, which leaves (0, 0, 1) as the local
    // position checked below.
    this->collide->AddShapes(Util::StringAtom("rock"), GuidOf(7), At(vector3(0, 0, 9)), shapes);
    Physics::Shape* shape = shapes[0];
    EXPECT_EQ(shape->GetCategoryBits(), (uint32_t)Physics::Environment);
    EXPECT_EQ(shape->GetCollideBits(), 23u);
    // The next checks pass the geom id to ODE, so the test has to stop here if there is none.
    ASSERT_NE(shape->GetGeomId(), nullptr);
    // The bits have to arrive at the ODE geom too, not only in the shape's own fields.
    EXPECT_EQ(dGeomGetCategoryBits(shape->GetGeomId()), (unsigned long)Physics::Environment);
    EXPECT_EQ(dGeomGetCollideBits(shape->GetGeomId()), 23ul);
    EXPECT_TRUE(this->collide->GetLocalTransforms(Util::StringAtom("rock"))[0].GetPosition().IsEqual(
        vector3(0, 0, 1), 0.0f));

    Physics::FilterSet environmentOnly;
    environmentOnly.SetCollideBits(Physics::Environment);
    // The second vector gives both direction and length: the ray runs from z = 0 to z = 20 and
    // meets the box at 10 - 0.5 = 9.5.
    const Physics::ContactPoint* hit =
        Physics::Server::Instance()->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(0, 0, 20), environmentOnly);
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->GetPosition().z, 9.5f, 1e-4f);

    // other categories only: the shape is not found
    Physics::FilterSet others;
    others.SetCollideBits(~(uint32_t)Physics::Environment);
    EXPECT_EQ(Physics::Server::Instance()->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(0, 0, 20), others),
        nullptr);

    // after removal no query finds it
    this->collide->RemoveShapes(Util::StringAtom("rock"));
    // The same ray and filter as the query that hit before, so the removal is what makes the
    // difference.
    EXPECT_EQ(Physics::Server::Instance()->GetClosestContactAlongRay(vector3(0, 0, 0), vector3(0, 0, 20),
        environmentOnly), nullptr);
}

TEST_F(EnvironmentPropertyTest, DeactivationTakesEveryPartOutOfBothLevels)
{
    Util::Array<Ptr<Graphics::Entity>> stones = Stones({ vector3(1, 0, 0) });
    this->graphics->AddGraphicsEntities(Util::StringAtom("a"), GuidOf(1), matrix44(), stones);
    this->collide->AddShapes(Util::StringAtom("a"), GuidOf(1), matrix44(), Box(vector3(0, 0, 10)));
    // Counted after the box went in and compared as a difference, so other shapes in the level do
    // not disturb the check.
    const int numShapes = this->level->GetNumShapes();
    // Nothing is removed by id here; taking the entity out of the world has to make both
    // properties give up their parts.
    this->Remove(this->envEntity);
    EXPECT_EQ(stones[0]->GetCell(), nullptr);
    EXPECT_EQ(this->level->GetNumShapes(), numShapes - 1);
    EXPECT_FALSE(this->graphics->HasGraphicsEntities(Util::StringAtom("a")));
    EXPECT_FALSE(this->collide->HasShapes(Util::StringAtom("a")));
}
} // namespace

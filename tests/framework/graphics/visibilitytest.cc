//------------------------------------------------------------------------------
//  tests/framework/graphics/visibilitytest.cc
//------------------------------------------------------------------------------
#include "graphics/visibilityserver.h"
#include "graphicsfixture.h"
#include "support/recordinggfx.h"

namespace
{
/// a box of a size centred at a position
matrix44
BoxAt(const vector3& position, float size)
{
    // The scale comes before the translation so that the position is not scaled as well: size 2 at
    // x = 2 gives a box from x = 1 to 3, while the other order would move its centre to 4.
    matrix44 m;
    m.Scale(vector3(size, size, size));
    m.Translate(position);
    return m;
}

Ptr<Graphics::VisibilityBox>
NewBox(const vector3& position, float size)
{
    // The box only gets its transform here. It joins the server when the caller passes it to
    // AttachBox between BeginAttachBoxes and EndAttachBoxes.
    Ptr<Graphics::VisibilityBox> box = Graphics::VisibilityBox::Create();
    box->SetTransform(BoxAt(position, size));
    return box;
}
} // namespace

TEST_F(GraphicsTest, BoxesSharingAFaceAreNeighboursAndHoldACameraOnTheFace)
{
    Graphics::VisibilityServer* server = Graphics::VisibilityServer::Instance();
    // Along x, a covers -1 to 1, b covers 1 to 3 and far covers 9 to 11, so a and b meet exactly
    // at x = 1 and far touches neither.
    Ptr<Graphics::VisibilityBox> a = NewBox(vector3(0.0f, 0.0f, 0.0f), 2.0f);
    Ptr<Graphics::VisibilityBox> b = NewBox(vector3(2.0f, 0.0f, 0.0f), 2.0f);
    Ptr<Graphics::VisibilityBox> far = NewBox(vector3(10.0f, 0.0f, 0.0f), 2.0f);
    server->BeginAttachBoxes();
    server->AttachBox(a);
    server->AttachBox(b);
    server->AttachBox(far);
    server->EndAttachBoxes();
    // The size is asserted, not just expected, because the next line indexes element 0 and must
    // not run on an empty array.
    ASSERT_EQ(a->GetNeighbours().Size(), 1);
    EXPECT_EQ(a->GetNeighbours()[0].get(), b.get());
    ASSERT_EQ(b->GetNeighbours().Size(), 1);
    EXPECT_EQ(b->GetNeighbours()[0].get(), a.get());
    EXPECT_TRUE(far->GetNeighbours().IsEmpty());

    Graphics::Frustum everything;
    // x = 1 lies on the shared face, so both boxes must count the camera as inside; a strict
    // comparison at the border would lose it from both. far neither holds the camera nor
    // neighbours a box that does, and stays hidden.
    server->UpdateVisibility(vector3(1.0f, 0.0f, 0.0f), everything);
    EXPECT_TRUE(a->IsCameraBox());
    EXPECT_TRUE(b->IsCameraBox());
    EXPECT_FALSE(far->IsVisible());
    EXPECT_EQ(server->GetNumVisibleBoxes(), 2);

    // an entity overlapping only the far box is culled; one touching no box passes
    Graphics::VisibilityChecker inFar;
    inFar.SetBoundingBox(bbox3(vector3(10.0f, 0.0f, 0.0f), vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(inFar.CheckBoxVisibility());
    Graphics::VisibilityChecker outside;
    outside.SetBoundingBox(bbox3(vector3(50.0f, 0.0f, 0.0f), vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(outside.CheckBoxVisibility());
    // One check of each kind was made so far: outside was accepted and inFar rejected.
    EXPECT_EQ(server->GetNumAcceptedVisChecks(), 1);
    EXPECT_EQ(server->GetNumRejectedVisChecks(), 1);

    // camera outside every box: every box is visible
    server->UpdateVisibility(vector3(-50.0f, 0.0f, 0.0f), everything);
    EXPECT_EQ(server->GetNumVisibleBoxes(), 3);
    // The bounding box of inFar was not set again, so the changed answer comes purely from far
    // having become visible in this update.
    EXPECT_TRUE(inFar.CheckBoxVisibility());
    inFar.Clear();
    outside.Clear();
}

TEST_F(GraphicsTest, ClusterTestFailsOnlyWhenEveryCameraClusterIsTheEntitys)
{
    Graphics::VisibilityServer* server = Graphics::VisibilityServer::Instance();
    Ptr<Graphics::Entity> entity = this->NewEntity("crate", vector3(0.0f, 0.0f, 0.0f));
    // Despite its name this array is not empty: it receives the other entity, so the clusters set
    // up with it have a member, just not the entity under test.
    Util::Array<Ptr<Graphics::Entity>> none;
    Util::Array<Ptr<Graphics::Entity>> mine;
    mine.Append(entity);
    Ptr<Graphics::Entity> other = this->NewEntity("other", vector3(0.0f, 0.0f, 0.0f));
    none.Append(other);
    server->BeginAttachClusters();
    // cluster i sits at x = 10 i; the entity belongs to clusters 2 and 5
    for (int i = 0; i < 6; i++)
    {
        // With size 2, cluster i covers 10 i - 1 to 10 i + 1, so cluster 2 covers 19 to 21.
        // Cluster 3 is moved from x = 30 to 21 and covers 20 to 22, which leaves 20 to 21 shared
        // by both.
        Util::Array<matrix44> transforms;
        transforms.Append(BoxAt(vector3(10.0f * (float)i, 0.0f, 0.0f), 2.0f));
        if (3 == i)
        {
            // cluster 3 overlaps cluster 2
            transforms[0] = BoxAt(vector3(21.0f, 0.0f, 0.0f), 2.0f);
        }
        Ptr<Graphics::VisibilityCluster> cluster = Graphics::VisibilityCluster::Create();
        // Setup is all it takes to register the cluster. No attach call follows and the local
        // pointer ends with this pass, yet the updates below still find the cluster.
        cluster->Setup(transforms, ((2 == i) || (5 == i)) ? mine : none);
    }
    server->EndAttachClusters();

    struct Case
    {
        vector3 camera;
        // The expected result of CheckClusterVisibility for the entity, which belongs to clusters
        // 2 and 5.
        bool passes;
    };
    // The entity fails only if the camera is in at least one cluster and all of those list the
    // entity. At 20.5 cluster 3 does not list it, which is enough to pass; at -50 there is no
    // camera cluster at all, and that must pass too.
    const Case cases[] = {
        { vector3(19.5f, 0.0f, 0.0f), false },  // only in cluster 2
        { vector3(20.5f, 0.0f, 0.0f), true },   // in clusters 2 and 3
        { vector3(-50.0f, 0.0f, 0.0f), true },  // in no cluster
    };
    Graphics::Frustum everything;
    for (const Case& c : cases)
    {
        // The update has to precede the check, since it determines which clusters hold the camera.
        server->UpdateVisibility(c.camera, everything);
        EXPECT_EQ(entity->GetVisibilityChecker().CheckClusterVisibility(), c.passes) << c.camera.x;
    }
    entity->GetVisibilityChecker().Clear();
    other->GetVisibilityChecker().Clear();
}

TEST_F(GraphicsTest, TheSixtyFifthClusterIsFatal)
{
    Graphics::VisibilityServer* server = Graphics::VisibilityServer::Instance();
    Util::Array<Ptr<Graphics::Entity>> entities;
    entities.Append(this->NewEntity("crate", vector3(0.0f, 0.0f, 0.0f)));
    Util::Array<matrix44> transforms;
    transforms.Append(BoxAt(vector3(0.0f, 0.0f, 0.0f), 1.0f));
    server->BeginAttachClusters();
    // The 64 clusters share the same box and entity, so identical clusters still count one by one
    // towards the limit.
    for (int i = 0; i < 64; i++)
    {
        Graphics::VisibilityCluster::Create()->Setup(transforms, entities);
    }
    // The death test runs its statement in a child process, so this process still has 64 clusters
    // and an open attach bracket, which the call below closes.
    EXPECT_DEATH(Graphics::VisibilityCluster::Create()->Setup(transforms, entities),
                 "too many visibility clusters in level \\(max=64\\)!");
    server->EndAttachClusters();
    entities[0]->GetVisibilityChecker().Clear();
}

TEST_F(GraphicsTest, DebugViewDrawsClustersThenBoxesInTheColoursOfTheFrame)
{
    Graphics::VisibilityServer* server = Graphics::VisibilityServer::Instance();
    // The three boxes cover the three states: camera holds the camera at x = -0.5, seen touches it
    // at x = 1 and is visible as its neighbour, and hidden is out of reach.
    Ptr<Graphics::VisibilityBox> camera = NewBox(vector3(0.0f, 0.0f, 0.0f), 2.0f);
    Ptr<Graphics::VisibilityBox> seen = NewBox(vector3(2.0f, 0.0f, 0.0f), 2.0f);
    Ptr<Graphics::VisibilityBox> hidden = NewBox(vector3(10.0f, 0.0f, 0.0f), 2.0f);
    server->BeginAttachBoxes();
    server->AttachBox(camera);
    server->AttachBox(seen);
    server->AttachBox(hidden);
    server->EndAttachBoxes();
    Ptr<Graphics::VisibilityCluster> around = Graphics::VisibilityCluster::Create();
    Ptr<Graphics::VisibilityCluster> elsewhere = Graphics::VisibilityCluster::Create();
    Util::Array<matrix44> aroundBoxes;
    // Size 4 covers -2 to 2 and so contains the camera, while the two boxes of the other cluster
    // start at x = 19.
    aroundBoxes.Append(BoxAt(vector3(0.0f, 0.0f, 0.0f), 4.0f));
    Util::Array<matrix44> elsewhereBoxes;
    elsewhereBoxes.Append(BoxAt(vector3(20.0f, 0.0f, 0.0f), 2.0f));
    elsewhereBoxes.Append(BoxAt(vector3(24.0f, 0.0f, 0.0f), 2.0f));
    Util::Array<Ptr<Graphics::Entity>> entities;
    entities.Append(this->NewEntity("crate", vector3(0.0f, 0.0f, 0.0f)));
    server->BeginAttachClusters();
    around->Setup(aroundBoxes, entities);
    elsewhere->Setup(elsewhereBoxes, entities);
    server->EndAttachClusters();
    server->UpdateVisibility(vector3(-0.5f, 0.0f, 0.0f), Graphics::Frustum());

    nD3D9Server* gfx = this->engine->Gfx();
    // identity view and projection: the uploaded matrix is the box's
    gfx->SetTransform(nGfxServer2::View, matrix44());
    gfx->SetTransform(nGfxServer2::Projection, matrix44());
    ASSERT_TRUE(gfx->BeginFrame());
    ASSERT_TRUE(gfx->BeginScene());
    // The log is emptied after BeginFrame and BeginScene so that only calls made by RenderDebug
    // are compared.
    this->engine->Recording().GetLog().Clear();
    server->RenderDebug();
    // The second cluster has two transforms and so yields two draws, at 20 and 24, in one colour.
    // The boxes follow in the order they were attached, with a different colour for each state.
    EXPECT_EQ(RecordedShapeDraws(gfx, this->engine->Recording().GetLog(), true),
              (std::vector<std::string>{ "0 1 1 0 0.5 at 0 0 0", "0 0 1 1 0.5 at 20 0 0", "0 0 1 1 0.5 at 24 0 0",
                                         "0 0 1 0 0.5 at 0 0 0", "0 0 0 1 0.5 at 2 0 0", "0 1 0 0 0.5 at 10 0 0" }));
    // the statistics are queued, not drawn at once
    EXPECT_EQ(this->engine->Recording().GetLog().Count("DrawIndexedPrimitiveUP(*"), 0);
    gfx->DrawTextBuffer();
    EXPECT_GT(this->engine->Recording().GetLog().Count("DrawIndexedPrimitiveUP(*"), 0);
    gfx->EndScene();
    gfx->EndFrame();
}

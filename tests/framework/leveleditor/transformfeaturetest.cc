//------------------------------------------------------------------------------
//  tests/framework/leveleditor/transformfeaturetest.cc
//------------------------------------------------------------------------------
#include "placementfixture.h"
#include "leveleditor/placement/rotationfeature.h"
#include "leveleditor/placement/scalefeature.h"
#include "leveleditor/placement/translatefeature.h"

#include <gtest/gtest.h>

using namespace LevelEditor;

namespace LevelEditorTest
{
namespace
{
// the camera looks from (0, 0, 10) at a feature on the origin: handleScale 0.3, handle length 1.5
const float Hs = 0.3f;

// Returning an AssertionResult lets a failing EXPECT_TRUE print both vectors. A tolerance of 0
// asks for exact equality.
testing::AssertionResult
Near(const vector3& a, const vector3& b, float tolerance = 1e-3f)
{
    if (a.IsEqual(b, tolerance))
    {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}
} // namespace

// Runs single features without the PlacementUtil around them, so the tests themselves make the
// calls in order: initial matrix, UpdateHandles, StartDrag, Drag, EndDrag.
class TransformFeatureTest : public PlacementFixture
{
protected:
    template<class FEATURE> Ptr<FEATURE> Make(const matrix44& initial = matrix44())
    {
        Ptr<FEATURE> f = FEATURE::Create();
        // The matrix is set before UpdateHandles, so that the handles are laid out for it; without
        // an argument the feature sits on the origin.
        f->SetInitalMatrix(initial);
        f->UpdateHandles();
        return f;
    }
    /// press the mouse over one world point, let the feature start, then drag to others
    void DragThrough(TransformFeature* f, const vector3& from, std::initializer_list<vector3> to)
    {
        // The mouse has to be in place before StartDrag, which picks the handle under it. The drag
        // is left open, so a test can read the delta, drag on or call EndDrag itself.
        this->MoveMouseTo(from);
        f->StartDrag();
        for (const vector3& p : to)
        {
            this->MoveMouseTo(p);
            f->Drag();
        }
    }
};

TEST_F(TransformFeatureTest, TheMouseRayOfAScreenPositionPassesThroughItsPoint)
{
    for (const vector3& p : { vector3(0, 0, 0), vector3(1.65f, 0, 0), vector3(-0.4f, 0.7f, 1.0f) })
    {
        // The other tests aim at handles through world points, so the projection and the mouse ray
        // have to agree, also off the plane z = 0 as with the last point.
        EXPECT_LT(this->RayThrough(p).Distance(p), 1e-3f);
    }
}

TEST_F(TransformFeatureTest, TranslateHandlesAreHitAlongTheirArrowsAndKeepTheirScreenSize)
{
    Ptr<TranslateFeature> f = this->Make<TranslateFeature>();
    struct Case { vector3 point; int handle; bool hit; };
    // Handle 1 is the X arrow, 2 the Y arrow and 4 the centre box; 5 is no handle and must miss.
    // Points are in handle scales: 5.5 * 0.3 = 1.65 is short of the tip at 1.8 and 6.5 * 0.3 =
    // 1.95 is past it. Beside the axis, 0.5 scales still hit and 1.5 miss.
    const Case cases[] = {
        { vector3(5.5f * Hs, 0, 0), 1, true },   // on the arrowhead
        { vector3(5.5f * Hs, 0, 0), 4, false },
        { vector3(6.5f * Hs, 0, 0), 1, false },  // beyond the arrow's point
        { vector3(0, 0, 0), 4, true },           // the centre box...
        { vector3(0, 0, 0), 1, false },          // ...not the axis, where t is 0
        { vector3(0, 3.0f * Hs, 0), 2, true },
        { vector3(0, 3.0f * Hs, 0), 1, false },
        { vector3(2.0f * Hs, 0.5f * Hs, 0), 1, true },
        { vector3(2.0f * Hs, 1.5f * Hs, 0), 1, false },
        { vector3(0, 0, 0), 5, false },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(f->HitTest(c.handle, this->RayThrough(c.point)), c.hit) << c.point.x << " " << c.point.y << " #"
                                                                          << c.handle;
    }
    // twice the camera distance doubles the handles: the point beyond the arrow now lies on it
    this->LookFrom(vector3(0, 0, 20));
    // The size follows the camera only when the handles are updated. At distance 20 the scale is
    // 0.6 and the tip lies at 3.6, so 1.95 now hits and 12.5 * 0.3 = 3.75 misses.
    f->UpdateHandles();
    EXPECT_TRUE(f->HitTest(1, this->RayThrough(vector3(6.5f * Hs, 0, 0))));
    EXPECT_FALSE(f->HitTest(1, this->RayThrough(vector3(12.5f * Hs, 0, 0))));
}

TEST_F(TransformFeatureTest, TranslateAxisDragMovesAlongTheAxisAndPlaneModeAcrossIt)
{
    Ptr<TranslateFeature> f = this->Make<TranslateFeature>();
    this->DragThrough(f, vector3(5.5f * Hs, 0, 0), { vector3(5.5f * Hs + 1.0f, 0, 0) });
    ASSERT_TRUE(f->HasValidDrag());
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetPosition(), vector3(1, 0, 0)));
    f->EndDrag();
    // Ending the drag clears its valid state, which is why the check above comes before EndDrag.
    EXPECT_FALSE(f->HasValidDrag());

    Ptr<TranslateFeature> g = this->Make<TranslateFeature>();
    // The plane mode is set before the drag starts. Grabbing X then moves in y and z while x stays
    // fixed.
    g->SetPlaneMode(true);
    this->DragThrough(g, vector3(5.5f * Hs, 0, 0), { vector3(5.5f * Hs, 0.7f, 0) });
    EXPECT_TRUE(Near(g->GetDeltaMatrix().GetPosition(), vector3(0, 0.7f, 0)));
    // a ray parallel to the drag plane (x = const) keeps the last delta
    this->InputFrame({ MoveTo(vector2(0.5f, 0.3f)) }, [] {});
    // A screen x of 0.5 is the middle column, whose rays have no x component and so never cross a
    // plane of constant x.
    g->Drag();
    EXPECT_TRUE(Near(g->GetDeltaMatrix().GetPosition(), vector3(0, 0.7f, 0)));
}

TEST_F(TransformFeatureTest, TranslateCentreMovesFreelyInTheViewPlaneAndDragsAccumulate)
{
    Ptr<TranslateFeature> f = this->Make<TranslateFeature>(Translation(vector3(0.2f, 0.1f, 0)));
    this->DragThrough(f, vector3(0.2f, 0.1f, 0), { vector3(0.6f, -0.1f, 0) });
    // The delta is relative to the initial matrix: (0.6, -0.1) - (0.2, 0.1) = (0.4, -0.2).
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetPosition(), vector3(0.4f, -0.2f, 0)));
    f->EndDrag();
    // The centre handle has moved along to (0.6, -0.1), so the second drag must grab it there. Its
    // 0.1 in x is added to the first delta, giving 0.5.
    this->DragThrough(f, vector3(0.6f, -0.1f, 0), { vector3(0.7f, -0.1f, 0) });
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetPosition(), vector3(0.5f, -0.2f, 0)));
    f->EndDrag();
    // Setting the initial matrix drops the accumulated delta.
    f->SetInitalMatrix(matrix44());
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetPosition(), vector3(0, 0, 0)));
}

TEST_F(TransformFeatureTest, ADragStartingOnNoHandleDoesNotStart)
{
    Ptr<TranslateFeature> f = this->Make<TranslateFeature>();
    // Drag is still called after the failed start and must leave the delta at exactly zero.
    this->DragThrough(f, vector3(1.0f, 1.0f, 0), { vector3(2.0f, 1.0f, 0) });
    EXPECT_FALSE(f->HasValidDrag());
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetPosition(), vector3(0, 0, 0), 0.0f));
}

TEST_F(TransformFeatureTest, ScaleAxisFactorsFollowTheHandleAndStayAboveOneTenth)
{
    Ptr<ScaleFeature> f = this->Make<ScaleFeature>();
    // grabbed 0.3 inside the handle's end (1.5): dragging to 2.7 doubles the length
    this->DragThrough(f, vector3(1.2f, 0, 0), { vector3(2.7f, 0, 0) });
    matrix44 d = f->GetDeltaMatrix();
    EXPECT_TRUE(Near(d.GetXAxis(), vector3(2, 0, 0)));
    EXPECT_TRUE(Near(d.GetYAxis(), vector3(0, 1, 0)));
    // a factor of 0.1 is refused: the last one stays
    this->MoveMouseTo(vector3(-0.15f, 0, 0));
    // Here the end would be at -0.15 + 0.3 = 0.15, and 0.15 / 1.5 is 0.1.
    f->Drag();
    EXPECT_TRUE(Near(f->GetDeltaMatrix().GetXAxis(), vector3(2, 0, 0)));
    f->EndDrag();

    Ptr<ScaleFeature> g = this->Make<ScaleFeature>();
    g->SetPlaneMode(true);
    this->DragThrough(g, vector3(1.2f, 0, 0), { vector3(2.7f, 0, 0) });
    d = g->GetDeltaMatrix();
    // In plane mode the same X drag leaves X alone and gives its factor to the other two axes.
    EXPECT_TRUE(Near(d.GetXAxis(), vector3(1, 0, 0)));
    EXPECT_TRUE(Near(d.GetYAxis(), vector3(0, 2, 0)));
    EXPECT_TRUE(Near(d.GetZAxis(), vector3(0, 0, 2)));
}

TEST_F(TransformFeatureTest, UniformScaleFollowsTheHorizontalMouseMove)
{
    struct Case { float dx; float factor; };
    // Equal moves to the right and left give reciprocal factors, 2 and 0.5, so going back undoes
    // the scale.
    for (const Case& c : { Case{ 0.1f, 2.0f }, Case{ -0.1f, 0.5f }, Case{ 0.0f, 1.0f } })
    {
        Ptr<ScaleFeature> f = this->Make<ScaleFeature>();
        const vector2 start = this->ScreenOf(vector3(0, 0, 0));
        // The offsets are in screen units, so the mouse is moved directly instead of through
        // DragThrough. It starts on the centre, the handle for uniform scale.
        this->InputFrame({ MoveTo(start) }, [] {});
        f->StartDrag();
        // The extra 0.2 in y must not affect the factor.
        this->InputFrame({ MoveTo(vector2(start.x + c.dx, start.y + 0.2f)) }, [] {});
        f->Drag();
        const matrix44 d = f->GetDeltaMatrix();
        EXPECT_NEAR(d.m[0][0], c.factor, 1e-4f) << c.dx;
        EXPECT_NEAR(d.m[2][2], c.factor, 1e-4f) << c.dx;
    }
}

TEST_F(TransformFeatureTest, RotationRingsArePickedInsideTheSphereAndTheOuterRingAroundIt)
{
    Ptr<RotationFeature> f = this->Make<RotationFeature>();
    // from the front the X ring stands in x = 0 and the Y ring in y = 0; the outer ring lies at 6 handle scales
    struct Case { vector3 point; int ring; };
    // Ring 0 means that nothing is hit: (1, 1, 0) is inside the sphere but away from both rings,
    // and (2.1, 0, 0) is beyond the outer ring at 1.8.
    const Case cases[] = {
        { vector3(0, 1.0f, 0), 1 },
        { vector3(1.0f, 0.05f, 0), 2 },
        { vector3(1.0f, 1.0f, 0), 0 },
        { vector3(1.55f, 0, 0), 0 },   // outside the sphere, inside the outer ring's band
        { vector3(1.8f, 0, 0), 4 },
        { vector3(0, -1.8f, 0), 4 },
        { vector3(2.1f, 0, 0), 0 },
    };
    for (const Case& c : cases)
    {
        const line3 ray = this->RayThrough(c.point);
        // Builds the pick direction HitTest expects: the ray's point closest to the centre, moved
        // back towards the camera onto the sphere if the ray enters it. Through (0, 1, 0) the
        // closest distance is about 0.995, so the point moves back by sqrt(2.25 - 0.99), about
        // 1.12. Through (1.55, 0, 0) it is about 1.53, more than the radius 1.5, and the point
        // stays.
        vector3 pick = ray.PointAt(ray.ClosestPointParameter(vector3(0, 0, 0)));
        const float r = 5.0f * Hs;
        // The length is the distance to the feature's centre only because the feature sits on the
        // origin.
        const float dist = pick.Length();
        if (r > dist)
        {
            vector3 dir = ray.direction;
            dir.Normalize();
            pick = pick - dir * std::sqrt(r * r - dist * dist);
        }
        pick.Normalize();
        int hit = 0;
        // Rings are tried in rising order and the first hit ends the loop, so where two overlap
        // the lower number wins.
        for (int ring = 1; ring <= 4 && 0 == hit; ring++)
        {
            hit = f->HitTest(ring, ray, pick) ? ring : 0;
        }
        EXPECT_EQ(hit, c.ring) << c.point.x << " " << c.point.y;
    }
}

TEST_F(TransformFeatureTest, TheOuterRingTurnsTheWayTheMouseWentAroundIt)
{
    Ptr<RotationFeature> f = this->Make<RotationFeature>();
    f->UpdateHandles();
    this->DragThrough(f, vector3(1.8f, 0, 0), { vector3(0, 1.8f, 0) });
    ASSERT_TRUE(f->HasValidDrag());
    // a quarter turn from +x to +y: the object's x axis now points along +y
    const matrix44 d = f->GetDeltaMatrix();
    EXPECT_TRUE(Near(d.GetXAxis(), vector3(0, 1, 0)));
    // Together with the x axis this fixes the sense of the turn: counterclockwise as seen from the
    // camera. The opposite sense would put the x axis on -y.
    EXPECT_TRUE(Near(d.GetYAxis(), vector3(-1, 0, 0)));
    EXPECT_TRUE(Near(d.GetPosition(), vector3(0, 0, 0), 0.0f));
}

TEST_F(TransformFeatureTest, HandlesAreDrawnInTheirColoursWithHoveredAndDraggedOnesYellow)
{
    const std::string grey = "0.5 0.5 0.5 0.5", red = "1 0 0 1", green = "0 1 0 1", blue = "0 0 1 1",
                      yellow = "1 1 0 1";
    // These are the primitive type and count as DrawnBy writes them, with a trailing space because
    // the colour follows.
    const std::string fan = "6 4 ", line = "2 1 ";
    Ptr<TranslateFeature> f = this->Make<TranslateFeature>();
    this->MoveMouseTo(vector3(5.5f * Hs, 0, 0));
    // The order is part of the check: the centre box, then X, Y and Z, each as arrowhead and line.
    // Only the X arrow under the mouse is yellow.
    EXPECT_EQ(this->DrawnBy([&] { f->Render(); }),
              (std::vector<std::string>{ "mesh " + grey, fan + yellow, line + yellow, fan + green, line + green,
                                         fan + blue, line + blue }));
    // dragging X in plane mode lights the other two; nothing counts as hovered during a drag
    f->SetPlaneMode(true);
    // The mouse still rests on the X arrowhead, so StartDrag grabs X. Its own parts go back to red
    // although the pointer is over them.
    f->StartDrag();
    EXPECT_EQ(this->DrawnBy([&] { f->Render(); }),
              (std::vector<std::string>{ "mesh " + grey, fan + red, line + red, fan + yellow, line + yellow,
                                         fan + yellow, line + yellow }));

    Ptr<RotationFeature> r = this->Make<RotationFeature>();
    // 1.8 on the x axis is on the outer ring, the circle drawn last, so only that one turns
    // yellow.
    this->MoveMouseTo(vector3(1.8f, 0, 0));
    const std::string circle = "2 40 ";
    EXPECT_EQ(this->DrawnBy([&] { r->Render(); }),
              (std::vector<std::string>{ circle + "0.5 0.5 0.5 1", circle + red, circle + green, circle + blue,
                                         circle + yellow }));
}
} // namespace LevelEditorTest

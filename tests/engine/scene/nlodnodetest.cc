//------------------------------------------------------------------------------
//  tests/engine/scene/nlodnodetest.cc
//
//  The LOD node: which child it attaches at which viewer distance, the
//  thresholds it fills in, the open distance interval, children that are
//  not transform nodes, its commands and saving.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "gfx2/ngfxserver2.h"
#include "scene/nlodnode.h"
#include "scene/nrendercontext.h"
#include "support/printcapture.h"

namespace
{
// Places a context at chosen distances from the viewer and checks which child the LOD node
// attaches. AttachedAt compares the scene server's group count before and after Attach and returns
// the new group's node name, or an empty string when nothing was added. Attach also fills in
// missing thresholds as a side effect, so checks on default thresholds need an AttachedAt call
// first. Children must be added in order from near to far, since their order decides which
// thresholds apply to them.
class LodNodeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        this->lod = this->New<nLodNode>("nlodnode", "/lod");
    }

    /// add a child of a class below the LOD node
    void AddChild(const char* className, const char* name)
    {
        // The path makes the new node a child of the LOD node, behind the children added earlier.
        this->New<nSceneNode>(className, (std::string("/lod/") + name).c_str());
    }

    /// the viewer stays at the origin; the context is placed on the x axis at the distance
    /// and its translation from the viewer measured; returns the name of the attached child or ""
    std::string AttachedAt(float distance)
    {
        matrix44 m;
        m.SetPosition(vector3(distance, 0.0f, 0.0f));
        this->context.SetTransform(m);
        // Groups pile up in the scene server over several calls, so only the difference between
        // the two counts tells what this call attached.
        int before = this->sceneServer->GetNumGroups();
        this->lod->Attach(this->sceneServer, &this->context);
        int after = this->sceneServer->GetNumGroups();
        EXPECT_LE(after - before, 1);
        // The old count is also the index of the group that was just added.
        return (after > before) ? this->sceneServer->GetGroupAt(before).sceneNode->GetName() : "";
    }

    nLodNode* lod = nullptr;
    nRenderContext context;
};
} // namespace

TEST_F(LodNodeTest, FillsThresholdsByDoublingAndSwitchesAtThem)
{
    for (const char* name : { "l0", "l1", "l2", "l3" })
    {
        this->AddChild("ntransformnode", name);
    }
    EXPECT_EQ(this->AttachedAt(10.0f), "l0");
    // Four children need three switching points. The first Attach creates them, starting at 100
    // and doubling each time.
    ASSERT_EQ(this->lod->GetNumThresholds(), 3);
    EXPECT_EQ(this->lod->GetThreshold(0), 100.0f);
    EXPECT_EQ(this->lod->GetThreshold(1), 200.0f);
    EXPECT_EQ(this->lod->GetThreshold(2), 400.0f);
    EXPECT_EQ(this->AttachedAt(99.9f), "l0");
    // A distance equal to a threshold already belongs to the farther child.
    EXPECT_EQ(this->AttachedAt(100.0f), "l1");
    EXPECT_EQ(this->AttachedAt(399.0f), "l2");
    // The last child has no threshold of its own and serves every distance from 400 up to the
    // maximum.
    EXPECT_EQ(this->AttachedAt(4000.0f), "l3");
}

TEST_F(LodNodeTest, ThresholdIsInclusiveAndTheDistanceIntervalStrict)
{
    this->AddChild("ntransformnode", "near");
    this->AddChild("ntransformnode", "far");
    // Two children need just this one threshold, so nothing is filled in, as the count further
    // down confirms.
    this->lod->AppendThreshold(50.0f);
    EXPECT_EQ(this->AttachedAt(49.9f), "near");
    EXPECT_EQ(this->AttachedAt(50.0f), "far");
    EXPECT_EQ(this->AttachedAt(4999.9f), "far");
    // The default maximum is 5000, and the distance must stay below it. Reaching it attaches
    // nothing.
    EXPECT_EQ(this->AttachedAt(5000.0f), "");
    this->lod->SetMinDistance(10.0f);
    // The minimum is exclusive too: at exactly 10 nothing is attached, at 10.5 the near child is.
    EXPECT_EQ(this->AttachedAt(10.0f), "");
    EXPECT_EQ(this->AttachedAt(10.5f), "near");
    EXPECT_EQ(this->lod->GetNumThresholds(), 1);
    this->lod->SetActive(false);
    // 20 lies inside the interval and would give "near", so the empty result comes from the
    // inactive flag alone.
    EXPECT_EQ(this->AttachedAt(20.0f), "");
}

TEST_F(LodNodeTest, SingleChildIsAlwaysAttachedAndGetsTheDefaultThreshold)
{
    this->AddChild("ntransformnode", "only");
    EXPECT_EQ(this->lod->GetNumThresholds(), 0);
    // Distance 0 is allowed because the default minimum is -5000.
    for (float d : { 0.0f, 150.0f, 4999.0f })
    {
        EXPECT_EQ(this->AttachedAt(d), "only") << d;
    }
    // The threshold is added by Attach even though a single child leaves nothing to choose; at 150
    // the child is attached all the same.
    ASSERT_EQ(this->lod->GetNumThresholds(), 1);
    EXPECT_EQ(this->lod->GetThreshold(0), 100.0f);
}

TEST_F(LodNodeTest, NonTransformChildIsSkippedAndNoChildIsChosenPastTheLastThreshold)
{
    this->AddChild("ntransformnode", "l0");
    this->AddChild("nscenenode", "plain");
    this->AddChild("ntransformnode", "l1");
    this->AddChild("nabstractshadernode", "l2");
    // three transform-node children: thresholds 100 and 200; "plain" takes index 0,
    // "l1" index 1, and "l2" would need a third threshold, so it is never chosen
    EXPECT_EQ(this->AttachedAt(150.0f), "l0");
    EXPECT_EQ(this->AttachedAt(250.0f), "l1");
    // Far beyond the last threshold the result is still "l1", not the last child.
    EXPECT_EQ(this->AttachedAt(4000.0f), "l1");
    EXPECT_EQ(this->lod->GetNumThresholds(), 2);
}

TEST_F(LodNodeTest, ViewerDistanceUsesInvViewAndTheLodsOwnTransformIsIgnored)
{
    this->AddChild("ntransformnode", "near");
    this->AddChild("ntransformnode", "far");
    // Either value would show if it were used: the offset in the distance and in y, the scale in
    // the matrix.
    this->lod->SetPosition(vector3(0.0f, 1000.0f, 0.0f));
    this->lod->SetScale(vector3(5.0f, 5.0f, 5.0f));
    // the viewer moves to x = 300 (its view matrix is the inverse translation)
    matrix44 view;
    view.SetPosition(vector3(-300.0f, 0.0f, 0.0f));
    nGfxServer2::Instance()->SetTransform(nGfxServer2::View, view);
    // The distance is 350 - 300 = 50, below the default threshold of 100. Measured from the origin
    // it would be 350 and give "far". The next call gives 150.
    EXPECT_EQ(this->AttachedAt(350.0f), "near");
    EXPECT_EQ(this->AttachedAt(450.0f), "far");
    // The last group is the one the previous call attached.
    const matrix44& world = this->sceneServer->GetGroupAt(this->sceneServer->GetNumGroups() - 1).modelTransform;
    // The matrix is the context's own: x is 450, with no offset of 1000 in y and no scale of 5.
    EXPECT_EQ(world.GetPosition().x, 450.0f);
    EXPECT_EQ(world.GetPosition().y, 0.0f);
    EXPECT_EQ(world.m[0][0], 1.0f);
}

TEST_F(LodNodeTest, CommandsAndOutOfRangeThreshold)
{
    this->Run(this->lod, "appendthreshold", { 30.0f });
    this->Run(this->lod, "setmindistance", { 1.0f });
    this->Run(this->lod, "setmaxdistance", { 900.0f });
    EXPECT_EQ(this->Run(this->lod, "getthreshold", { 0 }), "30");
    EXPECT_EQ(this->Run(this->lod, "getmindistance"), "1");
    EXPECT_EQ(this->Run(this->lod, "getmaydistance"), "900");
    PrintCapture capture;
    // Only index 0 exists. An index past the end or below zero prints a warning and returns 0
    // instead of ending the process.
    EXPECT_EQ(this->Run(this->lod, "getthreshold", { 1 }), "0");
    EXPECT_EQ(this->Run(this->lod, "getthreshold", { -1 }), "0");
    EXPECT_TRUE(capture.Contains("WARNING: nLodNode::GetThreshold(): index 1 out of range in object 'lod'\n"));
    EXPECT_TRUE(capture.Contains("WARNING: nLodNode::GetThreshold(): index -1 out of range in object 'lod'\n"));
}

TEST_F(LodNodeTest, SavesFilledThresholdsAndDistancesButNotTheTransform)
{
    for (const char* name : { "a", "b", "c" })
    {
        this->AddChild("ntransformnode", name);
    }
    this->lod->SetPosition(vector3(1.0f, 2.0f, 3.0f));
    this->lod->SetRenderPri(3);
    const char* formats = "\"ATHR\": \"f\", \"SMID\": \"f\", \"SMAD\": \"f\"";
    // Nothing has been attached yet, so the list of thresholds is still empty and no ATHR line is
    // written.
    EXPECT_EQ(this->SaveAndDecodeWith(this->lod, "fresh.hx2", formats).find("ATHR"), std::string::npos);
    // Called only to make the node fill in its thresholds, 100 and 200 for three children.
    this->AttachedAt(10.0f);
    const std::string saved = this->SaveAndDecodeWith(this->lod, "lod.hx2", formats);
    const std::string own = "SRPR 3\nATHR 100\nATHR 200\nSMID -5000\nSMAD 5000\n";
    // The file goes on after the node's own commands, so only its beginning is compared. The size
    // check keeps substr from comparing less than that.
    ASSERT_GE(saved.size(), own.size());
    EXPECT_EQ(saved.substr(0, own.size()), own);
    // A position was set above, but the LOD node leaves it out of the file.
    EXPECT_EQ(saved.find("SPOS"), std::string::npos);

    this->lod->Release();
    nLodNode* loaded = static_cast<nLodNode*>(this->kernel->Load(this->TempPath("lod.hx2").c_str()));
    ASSERT_NE(loaded, nullptr);
    // No Attach has run on the loaded node, so these thresholds come from the file.
    EXPECT_EQ(loaded->GetNumThresholds(), 2);
    EXPECT_EQ(loaded->GetThreshold(1), 200.0f);
    // The children are saved along with the node, and "a" is still the first of them.
    EXPECT_EQ(loaded->GetHead() ? std::string(loaded->GetHead()->GetName()) : "", "a");
}

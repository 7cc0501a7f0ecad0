//------------------------------------------------------------------------------
//  tests/framework/ui/dynamiclabeltest.cc
//
//  Dynamic labels: loading their own GUI resource through a graphics
//  entity on GUI time, staying silent without one, and placing the label
//  through the entity's transform.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "graphics/entity.h"
#include "support/matrixnear.h"
#include "ui/canvas.h"
#include "ui/dynamiclabel.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class DynamicLabelTest : public WidgetTest
{
protected:
    /// a window with a frame "host" and a dynamic label node "fromResource" (no resource name)
    void OpenHost()
    {
        nTransformNode* root = this->NewUniqueResource("dynhost");
        this->GuiNode(root->Find("canvas"), "host", "Frame", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
        this->GuiNode(root->Find("canvas"), "fromResource", "DynamicLabel", vector2(0.0f, 0.0f),
                      vector2(0.5f, 0.5f));
        this->OpenSaved(root);
    }

    /// a saved resource whose label "face" sits under a moved plain transform node; its name
    std::string SaveLabelResource()
    {
        nTransformNode* root = this->NewUniqueResource("dynlabel");
        const std::string name = root->GetName();
        nTransformNode* holder =
            this->GuiNode(root->Find("canvas"), "holder", nullptr, vector2(0.5f, 0.25f), vector2(1.0f, 1.0f));
        this->LabelNode(holder, "face", "Label", vector2(0.0f, 0.0f), vector2(0.25f, 0.25f));
        this->Save(root);
        return "gui/" + name;
    }

    /// a dynamic label of a resource name, built under the host frame
    UI::DynamicLabel* AddLabel(const std::string& resource)
    {
        Ptr<UI::DynamicLabel> label = UI::DynamicLabel::Create();
        label->SetResourceName(resource.c_str());
        this->window->GetCanvas()->FindChildElement("host")->AddChild(label);
        return label;
    }

    /// run a GUI frame and a render pass over the window's elements
    void FrameAndRender()
    {
        this->ui->OnFrame();
        this->window->GetCanvas()->OnRender();
    }
};
} // namespace

TEST_F(DynamicLabelTest, WithoutItsResourceItStaysEmptyAndSilent)
{
    this->OpenHost();
    auto* fromResource = static_cast<UI::DynamicLabel*>(this->Child("fromResource", UI::DynamicLabel::RTTI));
    UI::DynamicLabel* missing = this->AddLabel("gui/nosuchresource");
    for (UI::DynamicLabel* label : { fromResource, missing })
    {
        EXPECT_FALSE(label->IsValid());
        EXPECT_EQ(label->GetGraphicsEntity(), nullptr);
        EXPECT_FALSE(label->Inside(vector2(0.5f, 0.5f)));
        EXPECT_EQ(label->GetScreenRect().Width(), 0.0f);
        label->SetTransform(matrix44());
    }
    this->FrameAndRender();
    this->window->Close();
}

TEST_F(DynamicLabelTest, ASetNameLoadsTheLabelOnGuiTime)
{
    const std::string resource = this->SaveLabelResource();
    this->OpenHost();
    UI::DynamicLabel* label = this->AddLabel(resource);
    ASSERT_NE(label->GetGfxNode(), nullptr);
    EXPECT_STREQ(label->GetGfxNode()->GetName(), "face");
    EXPECT_STREQ(label->GetTexture().Get(), "textures:system/white.dds");
    Graphics::Entity* entity = label->GetGraphicsEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetTimeSource(), Game::GuiTimeSource::Instance());
    EXPECT_FALSE(entity->GetRenderContext().GetFlag(nRenderContext::DoOcclusionQuery));
    this->FrameAndRender();
}

TEST_F(DynamicLabelTest, TransformsGoThroughTheEntity)
{
    const std::string resource = this->SaveLabelResource();
    this->OpenHost();
    UI::DynamicLabel* label = this->AddLabel(resource);
    ASSERT_NE(label->GetGraphicsEntity(), nullptr);
    matrix44 m;
    m.Scale(vector3(2.0f, 0.5f, 1.0f));
    m.Translate(vector3(0.3f, -0.2f, 0.0f));
    label->SetTransform(m);
    TestSupport::ExpectMatrixNear(label->GetTransform(), m);
    // the holder's offset is taken out of the entity's transform
    EXPECT_NEAR(label->GetGraphicsEntity()->GetTransform().GetPosition().x, -0.2f, 1e-5f);
}

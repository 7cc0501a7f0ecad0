#pragma once
//------------------------------------------------------------------------------
//  GuiTest
//
//  A graphics test with an open input server, an open GUI server and the
//  GUI time source, whose "gfxlib:" is a temporary folder. GUI resources are
//  built in code as transform-node trees with "olGui" attributes and saved
//  there, so that windows open them as "gui/<name>".
//------------------------------------------------------------------------------
#include "framework/graphics/graphicsfixture.h"
#include "game/guitimesource.h"
#include "input2/inputserver.h"
#include "ui/server.h"
#include "ui/window.h"

#include <filesystem>

class GuiTest : public GraphicsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a resource root "/saved/<name>" holding a full-screen canvas node named "canvas"
    nTransformNode* NewResource(const char* name);
    /// a child node of a kind (null: no "olGui") centred at a view position with half extents
    nTransformNode* GuiNode(nRoot* parent, const char* name, const char* kind, const vector2& center,
                         const vector2& halfSize);
    /// save a resource root as "gfxlib:gui/<name>.hx2" and release it
    void Save(nTransformNode* root);
    /// a window of resource "gui/<name>", opened
    Ptr<UI::Window> OpenWindow(const char* name);
    /// set the GUI time
    void SetTime(double t);
    /// an input event of a type at a relative screen position
    static Input2::InputEvent Event(Input2::InputEvent::Type type, const vector2& pos,
                                    Input2::MouseButton::Code button = Input2::MouseButton::LeftButton);

    std::filesystem::path folder;
    Ptr<Game::GuiTimeSource> guiTime;
    Ptr<Input2::InputServer> input;
    Ptr<UI::Server> ui;
};

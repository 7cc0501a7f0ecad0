#pragma once
//------------------------------------------------------------------------------
//  LayoutWidgetTest
//
//  A GUI test that builds widget resources from rectangles in relative
//  screen units: containers sit at the view origin with their box where the
//  rectangle is, so their children are placed in view coordinates; leaves
//  are centred on their rectangle. Every shown part gets a textured quad.
//------------------------------------------------------------------------------
#include "guifixture.h"
#include "mathlib/rectangle.h"

class EventLog;

/// how far a laid-out coordinate may stray from the expected one
inline constexpr float LayoutTolerance = 1e-4f;

class LayoutWidgetTest : public GuiTest
{
protected:
    void TearDown() override;

    /// a resource root of a name not used before in this run
    nTransformNode* NewUniqueResource(const char* prefix);
    /// a container node at the view origin whose box covers a screen rectangle
    nTransformNode* Container(nRoot* parent, const char* name, const char* kind, const rectangle& screen);
    /// a leaf node centred on a screen rectangle, with a textured quad "normal/shape"
    nTransformNode* Leaf(nRoot* parent, const char* name, const char* kind, const rectangle& screen);
    /// a vertical slider over a screen rectangle: forward and backward buttons above and below, knob, range
    nTransformNode* SliderNode(nRoot* parent, const char* name, const rectangle& screen);
    /// a text label leaf with the attributes a text label requires
    nTransformNode* TextLabelNode(nRoot* parent, const char* name, const rectangle& screen, const char* text,
                                  const char* hAlignment = "Left", const char* vAlignment = "VCenter");
    /// save the resource, open its window and log its events
    void OpenAndLog(nTransformNode* root);
    /// the canvas's child of a name
    UI::Element* Child(const char* name) const;
    /// the logged event names joined by ' '
    std::string Events() const;
    /// forget the logged events
    void ClearEvents();

    Ptr<UI::Window> window;
    Ptr<EventLog> log;
};

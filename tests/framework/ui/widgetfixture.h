#pragma once
//------------------------------------------------------------------------------
//  WidgetTest
//
//  A GUI test that builds widgets from textured label nodes: each such node
//  holds a transform node "visual" whose first child is a shape node
//  showing the white texture, so texture transforms and colours reach it.
//  Windows open under names of their own, since resources stay cached by
//  name across tests, and record the GUI events they get. Text label nodes
//  carry the text attributes and a "normal/text" node for the text.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "guifixture.h"

class nShapeNode;

class WidgetTest : public GuiTest
{
protected:
    void TearDown() override;

    /// a node of a kind whose visual part shows the white texture
    nTransformNode* LabelNode(nRoot* parent, const char* name, const char* kind, const vector2& center,
                              const vector2& halfSize);
    /// a text label node with the white quad and an empty text in a text colour's alpha
    nTransformNode* TextLabelNode(nRoot* parent, const char* name, const vector2& center, const vector2& halfSize,
                                  float alpha);
    /// a text button node raising an event, with a white shape in each of its four state nodes
    nTransformNode* TextButtonNode(nRoot* parent, const char* name, const vector2& center, const vector2& halfSize,
                                   const char* eventName);
    /// a tiled label node of 9 tiles 0.0625 by 0.0333 of the screen, corners first, at a view position
    nTransformNode* TiledLabelNode(nRoot* parent, const char* name, const vector2& center);
    /// a tooltip node at its parent's origin: a tiled background (alpha 1) of 9 tiles 0.0625 by 0.0333
    /// of the screen, then a text label 0.2 by 0.0667 of the screen in an alpha, the background shown
    nTransformNode* TooltipNode(nRoot* parent, const char* name, float labelAlpha, const char* kind = "Tooltip");
    /// the shape node of a label node's visual part
    static nShapeNode* Shape(UI::Element* element);
    /// a resource root of a name unique to this run
    nTransformNode* NewUniqueResource(const char* stem);
    /// save a root, open it as the window and log its events
    void OpenSaved(nTransformNode* root);
    /// a direct child element of the canvas, checked to be of a class
    UI::Element* Child(const char* name, const Foundation::Rtti& rtti) const;

    Ptr<UI::Window> window;
    Ptr<EventLog> log;
};

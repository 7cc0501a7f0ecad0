#pragma once
//------------------------------------------------------------------------------
//  CharacterTest
//
//  A graphics test with an animation server, an open animation table of the
//  Python writer's "chars" fixture and the character resource "test/hero":
//  a transform node whose first child is a character node with the skin
//  "body" and a character skin animator of two joints ("root", "child") and
//  the six clips of the writer's "clips" nax2 file, one per group:
//    0 idle (0.4 s, fade 0.2 s)     1 walk_a (1.0 s, fade 0.4 s, weight 3)
//    2 walk_b (1.0 s, fade 0.2 s)   3 wave (2.0 s, fade 0.1 s, hotspots)
//    4 nod (0.8 s, fade 0.2 s)      5 dbg (0.4 s, no fade)
//  Clip g puts the root joint at (g, 0, 0); the child sits 1 above it.
//  "gfxlib:" is a temporary folder.
//------------------------------------------------------------------------------
#include "anim2/nanimclipscheduler.h"
#include "graphics/animtable.h"
#include "graphics/charentity.h"
#include "graphicsfixture.h"
#include "support/tempfolder.h"

#include <filesystem>

class nCharacter3Node;

/// write the "clips" nax2 file and the "chars" animation table below a folder and point "export:" and
/// "gfxlib:" into it
void WriteCharacterFiles(const std::filesystem::path& dir);

class CharacterTest : public GraphicsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// an activated character entity of "test/hero" in the category "human" at a position
    Ptr<Graphics::CharEntity> NewCharacter(const vector3& position = vector3(0.0f, 0.0f, 0.0f));
    /// set the graphics time, then run the entity's frame work and evaluate it
    void Frame(double time);
    /// the scheduler record of a clip of the character
    const nAnimClipScheduler::Clip& Clip(int clipIndex) const;

    TempFolder folder;
    Ptr<Graphics::AnimTable> animTable;
    nCharacter3Node* charNode = nullptr;
    Ptr<Graphics::CharEntity> character;
};

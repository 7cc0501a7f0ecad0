#pragma once
//------------------------------------------------------------------------------
//  GameCursor
//
//  The game's mouse pointer: a normal and a pushed image, drawn by the
//  graphics device as the hardware cursor. Hidden after Setup until a state
//  shows it; Update picks the pushed image while the right button is held.
//------------------------------------------------------------------------------
#include "gfx2/nmousecursor.h"

class GameCursor
{
public:
    /// the instance, constructed on first use
    static GameCursor* Instance();

    /// load both images, hand the normal one to the graphics server and hide the pointer
    void Setup(const char* normalFile, const char* pushedFile);
    /// show the image cursor or hide the pointer
    void Show(bool visible);
    /// hand over the pushed image while the right button is held, else the normal one
    void Update();
    /// hand the normal image to the graphics server
    void UseNormalImage();
    /// hand the pushed image to the graphics server
    void UsePushedImage();
    /// drop both images, before the graphics server closes
    void Discard();

private:
    GameCursor() = default;

    /// load one image with the pointer's hotspot
    static void LoadImage(nMouseCursor& image, const char* file);

    nMouseCursor normalImage;
    nMouseCursor pushedImage;
};

//------------------------------------------------------------------------------
//  gamecursor.cc
//------------------------------------------------------------------------------
#include "gamecursor.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"

// Keeps two cursor images and hands one of them to the graphics server, depending on the right
// mouse button. Setup has to load the images before Update can switch between them, and Discard
// unloads them. Visibility is separate: it is set in Setup and Show, not when the images are
// swapped.
GameCursor*
GameCursor::Instance()
{
    static GameCursor instance;
    return &instance;
}

void
GameCursor::Setup(const char* normalFile, const char* pushedFile)
{
    LoadImage(this->normalImage, normalFile);
    LoadImage(this->pushedImage, pushedFile);
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetMouseCursor(this->normalImage);
    gfx->SetCursorVisibility(nGfxServer2::None);
}

// A failed load is reported but does not stop Setup, which goes on with the other image. The
// hotspot, the pixel that counts as the pointer's position, is (2, 0).
void
GameCursor::LoadImage(nMouseCursor& image, const char* file)
{
    image.SetFilename(file);
    image.SetHotspotX(2);
    image.SetHotspotY(0);
    if (!image.Load())
    {
        n_warning("GameCursor::Setup(): could not load the cursor image '%s'\n", file);
    }
}

void
GameCursor::Show(bool visible)
{
    nGfxServer2::Instance()->SetCursorVisibility(visible ? nGfxServer2::Custom : nGfxServer2::None);
}

void
GameCursor::Update()
{
    const Input2::Mouse* mouse = Input2::InputServer::Instance()->GetDefaultMouse();
    if (mouse->ButtonPressed(Input2::MouseButton::RightButton))
    {
        this->UsePushedImage();
    }
    else
    {
        this->UseNormalImage();
    }
}

void
GameCursor::UseNormalImage()
{
    nGfxServer2::Instance()->SetMouseCursor(this->normalImage);
}

void
GameCursor::UsePushedImage()
{
    nGfxServer2::Instance()->SetMouseCursor(this->pushedImage);
}

void
GameCursor::Discard()
{
    for (nMouseCursor* image : { &this->normalImage, &this->pushedImage })
    {
        // An image that failed to load is skipped here.
        if (image->IsLoaded())
        {
            image->Unload();
        }
    }
}

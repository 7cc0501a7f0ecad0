//------------------------------------------------------------------------------
//  ndisplaymode2.cc
//------------------------------------------------------------------------------
#include "gfx2/ndisplaymode2.h"

// Holds the settings for a window and its back buffer, starting from defaults that are usable as
// they stand. The setters store one value each and apply nothing to an open window;
// nD3D9WindowHandler::RestoreWindow reads position, size, type, adapter and relative size when it
// places the window.
nDisplayMode2::nDisplayMode2() :
    windowTitle("Halcyr2 Window"),
    iconName("Icon"),
    type(Windowed),
    antialiasSamples(0),
    xPos(0),
    yPos(0),
    width(640),
    height(480),
    bpp(Bpp32),
    vsync(false),
    dialogBoxMode(false),
    adapter(Primary),
    relSize(1.0f)
{
}

void
nDisplayMode2::SetWindowTitle(const nString& t)
{
    this->windowTitle = t;
}

const nString&
nDisplayMode2::GetWindowTitle() const
{
    return this->windowTitle;
}

void
nDisplayMode2::SetIcon(const nString& i)
{
    this->iconName = i;
}

const nString&
nDisplayMode2::GetIcon() const
{
    return this->iconName;
}

void
nDisplayMode2::SetType(Type t)
{
    this->type = t;
}

nDisplayMode2::Type
nDisplayMode2::GetType() const
{
    return this->type;
}

void
nDisplayMode2::SetAntiAliasSamples(int s)
{
    // 0 turns antialiasing off, so 1 is refused rather than taken as a second way to say it.
    n_assert((s >= 0) && (s != 1) && (s <= 16));
    this->antialiasSamples = s;
}

int
nDisplayMode2::GetAntiAliasSamples() const
{
    return this->antialiasSamples;
}

// Counted from the left edge of the monitor, as RestoreWindow adds the monitor's origin; being
// unsigned, it cannot point left of that edge.
void
nDisplayMode2::SetXPos(ushort x)
{
    this->xPos = x;
}

ushort
nDisplayMode2::GetXPos() const
{
    return this->xPos;
}

void
nDisplayMode2::SetYPos(ushort y)
{
    this->yPos = y;
}

ushort
nDisplayMode2::GetYPos() const
{
    return this->yPos;
}

void
nDisplayMode2::SetWidth(ushort w)
{
    n_assert(w > 0);
    this->width = w;
}

ushort
nDisplayMode2::GetWidth() const
{
    // Holds from the start, since the constructor sets 640 and the setter refuses 0.
    n_assert(this->width > 0);
    return this->width;
}

void
nDisplayMode2::SetHeight(ushort h)
{
    n_assert(h > 0);
    this->height = h;
}

ushort
nDisplayMode2::GetHeight() const
{
    n_assert(this->height > 0);
    return this->height;
}

void
nDisplayMode2::SetBpp(Bpp b)
{
    this->bpp = b;
}

nDisplayMode2::Bpp
nDisplayMode2::GetBpp() const
{
    return this->bpp;
}

void
nDisplayMode2::SetVerticalSync(bool b)
{
    this->vsync = b;
}

bool
nDisplayMode2::GetVerticalSync() const
{
    return this->vsync;
}

void
nDisplayMode2::SetDialogBoxMode(bool b)
{
    this->dialogBoxMode = b;
}

bool
nDisplayMode2::GetDialogBoxMode() const
{
    return this->dialogBoxMode;
}

void
nDisplayMode2::SetAdapter(Adapter a)
{
    this->adapter = a;
}

nDisplayMode2::Adapter
nDisplayMode2::GetAdapter() const
{
    return this->adapter;
}

// Width and height stay unscaled here; RestoreWindow multiplies and cuts off the fraction, so 640
// at 0.33 gives 211.
void
nDisplayMode2::SetRelSize(float s)
{
    this->relSize = s;
}

float
nDisplayMode2::GetRelSize() const
{
    return this->relSize;
}

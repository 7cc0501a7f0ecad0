#pragma once
//------------------------------------------------------------------------------
//  nDisplayMode2
//
//  The window and back buffer the graphics server opens: title, icon, window
//  type, position, size, colour depth, antialiasing, vsync, dialog-box
//  support, adapter and the relative window size. A plain value, copied by
//  value.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/nstring.h"

class nDisplayMode2
{
public:
    /// window types
    enum Type
    {
        Windowed = 0,
        Fullscreen = 1,
        AlwaysOnTop = 2,
    };
    /// colour depth selectors
    enum Bpp
    {
        Bpp16 = 0,
        Bpp32 = 1,
    };
    /// adapters
    enum Adapter
    {
        Primary = 0,
        Secondary = 1,
    };

    /// "Halcyr2 Window", windowed, 640 x 480 at 0, 0, 32 bits, no antialiasing, primary adapter
    nDisplayMode2();

    /// set the window title
    void SetWindowTitle(const nString& t);
    /// the window title
    const nString& GetWindowTitle() const;
    /// set the icon resource name (empty: none)
    void SetIcon(const nString& i);
    /// the icon resource name
    const nString& GetIcon() const;
    /// set the window type
    void SetType(Type t);
    /// the window type
    Type GetType() const;
    /// set the multisample count: 0 or 2 to 16
    void SetAntiAliasSamples(int s);
    /// the multisample count
    int GetAntiAliasSamples() const;
    /// set the window x position
    void SetXPos(ushort x);
    /// the window x position
    ushort GetXPos() const;
    /// set the window y position
    void SetYPos(ushort y);
    /// the window y position
    ushort GetYPos() const;
    /// set the width in pixels, above 0
    void SetWidth(ushort w);
    /// the width in pixels
    ushort GetWidth() const;
    /// set the height in pixels, above 0
    void SetHeight(ushort h);
    /// the height in pixels
    ushort GetHeight() const;
    /// set the colour depth selector
    void SetBpp(Bpp b);
    /// the colour depth selector
    Bpp GetBpp() const;
    /// present with the display's refresh or immediately
    void SetVerticalSync(bool b);
    /// true when presenting with the display's refresh
    bool GetVerticalSync() const;
    /// allow the device to enter dialog-box mode
    void SetDialogBoxMode(bool b);
    /// true when the device may enter dialog-box mode
    bool GetDialogBoxMode() const;
    /// set the requested adapter
    void SetAdapter(Adapter a);
    /// the requested adapter
    Adapter GetAdapter() const;
    /// set the factor applied to width and height for windowed types
    void SetRelSize(float s);
    /// the factor applied to width and height for windowed types
    float GetRelSize() const;

private:
    nString windowTitle;
    nString iconName;
    Type type;
    int32_t antialiasSamples;
    uint16_t xPos;
    uint16_t yPos;
    uint16_t width;
    uint16_t height;
    Bpp bpp;
    bool vsync;
    bool dialogBoxMode;
    Adapter adapter;
    float relSize;
};

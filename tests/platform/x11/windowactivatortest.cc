//------------------------------------------------------------------------------
//  tests/platform/x11/windowactivatortest.cc
//
//  Raising another program's window by its title on a real X11 display.
//------------------------------------------------------------------------------
#include "x11server.h"
#include "sys/windowactivator.h"

// before Xlib, whose macros (Bool, None) gtest's own names would meet
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>

TEST(WindowActivatorTest, FindsAWindowByItsTitleAndMapsIt)
{
    ASSERT_X11();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // another program's window, withdrawn like a minimized one without a window manager
    Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 100, 80, 0, 0, 0);
    XStoreName(display, other, "Running Instance");
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, other, &attributes);
    ASSERT_EQ(attributes.map_state, IsUnmapped);

    EXPECT_FALSE(Sys::WindowActivator::Activate("Running"));
    EXPECT_FALSE(Sys::WindowActivator::Activate("Another Title"));
    EXPECT_TRUE(Sys::WindowActivator::Activate("Running Instance"));
    XGetWindowAttributes(display, other, &attributes);
    EXPECT_EQ(attributes.map_state, IsViewable);

    // without an X11 display nothing is found
    const std::string name = getenv("DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_FALSE(Sys::WindowActivator::Activate("Running Instance"));
    setenv("DISPLAY", name.c_str(), 1);

    XDestroyWindow(display, other);
    XCloseDisplay(display);
}

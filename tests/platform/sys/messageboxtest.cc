//------------------------------------------------------------------------------
//  tests/platform/sys/messageboxtest.cc
//
//  Message boxes: whether a display exists to show one, and the text that
//  always goes to standard error. No test here may ever show a box.
//------------------------------------------------------------------------------
#include "sys/messagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// sets or clears environment variables and restores them at the end of the scope
class Environment
{
public:
    ~Environment()
    {
        for (auto it = this->saved.rbegin(); it != this->saved.rend(); ++it)
        {
            Set(it->first.c_str(), it->second.first ? it->second.second.c_str() : nullptr, false);
        }
    }
    void Set(const char* name, const char* value, bool remember = true)
    {
        if (remember)
        {
            const char* old = getenv(name);
            this->saved.push_back({ name, { old != nullptr, old ? old : "" } });
        }
        if (value)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};
} // namespace

TEST(MessageBoxTest, ABoxNeedsANamedDisplayAndNoHeadlessVideoDriver)
{
    const struct
    {
        const char* display;
        const char* wayland;
        const char* driver;
        bool box;
    } cases[] = {
        { nullptr, nullptr, nullptr, false },
        { "", "", nullptr, false },
        { ":0", nullptr, nullptr, true },
        { nullptr, "wayland-0", nullptr, true },
        { ":0", nullptr, "x11", true },
        { ":0", nullptr, "offscreen", false },
        { ":0", "wayland-0", "dummy", false },
    };
    for (const auto& c : cases)
    {
        Environment env;
        env.Set("DISPLAY", c.display);
        env.Set("WAYLAND_DISPLAY", c.wayland);
        env.Set("SDL_VIDEODRIVER", c.driver);
        EXPECT_EQ(Sys::MessageBox::HasDisplay(), c.box)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
    }
}

TEST(MessageBoxTest, WithoutADisplayTheTextGoesToStandardErrorAndNothingWaits)
{
    Environment env;
    env.Set("DISPLAY", ":0");
    env.Set("SDL_VIDEODRIVER", "offscreen");
    testing::internal::CaptureStderr();
    Sys::MessageBox::Show("Caption", "Some text", Sys::MessageBox::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption\nSome text\n");
}

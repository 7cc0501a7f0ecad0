//------------------------------------------------------------------------------
//  tests/framework/loader/loaderservertest.cc
//
//  The loader server: its default profile, the loading screen and the
//  entity loaders.
//------------------------------------------------------------------------------
#include "loader/loaderserver.h"
#include "loadertestfixture.h"
#include "loadingscreen.h"
#include "ui/progressbarwindow.h"

#include <memory>

namespace LoaderTest
{
/// records the layers it is asked to load in a shared list
class RecordingLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(RecordingLoader);

public:
    // Journals the loader's name followed by the layers, separated by spaces: loader "a" with
    // layers A and B records "a A B". The result is false, yet the attach order test expects the
    // next loader to run as well, so a false result must not end the server's loop.
    bool Load(const Util::Array<nString>& activeLayers) override
    {
        nString entry = this->name;
        for (int i = 0; i < activeLayers.Size(); i++)
        {
            entry.Append(" ");
            entry.Append(activeLayers[i]);
        }
        Foundation::CallLog::Record("RecordingLoader::Load", entry);
        return false;
    }

    // Set by NewLoader; it tells the instances apart in the journal.
    nString name;
};
FrameworkImplementClass(LoaderTest::RecordingLoader, Loader::EntityLoaderBase);
} // namespace LoaderTest

namespace
{
using LoaderTest::RecordingLoader;

class LoaderServerTest : public LoaderTestFixture
{
protected:
    // Tears down in reverse order of use: the server, which may hold a progress window, goes
    // before the screen with its GUI server, and the base class deletes the kernel last. Close
    // asserts that the server is open, so a server that a test has already closed is just
    // released.
    void TearDown() override
    {
        if (this->server.isvalid() && this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
        this->screen.reset();
        LoaderTestFixture::TearDown();
    }

    /// open a new server, with or without the loading screen's resource file
    void OpenServer(bool withResource)
    {
        // The screen must exist before the server opens, since the progress window is expected
        // right after Open. Without it GetProgressWindow gives null.
        if (withResource)
        {
            this->screen = std::make_unique<LoadingScreen>(this->kernel, this->Native("bin"));
        }
        this->server = Loader::LoaderServer::Create();
        // ASSERT_TRUE returns from the enclosing function without a value, so this helper has to
        // be void.
        ASSERT_TRUE(this->server->Open());
    }

    Ptr<RecordingLoader> NewLoader(const char* name)
    {
        Ptr<RecordingLoader> loader = RecordingLoader::Create();
        loader->name = name;
        return loader;
    }

    // Stays empty when a test opens the server without the resource file.
    std::unique_ptr<LoadingScreen> screen;
    Ptr<Loader::LoaderServer> server;
};
} // namespace

TEST_F(LoaderServerTest, OpenKeepsTheDefaultProfileWhoseDocumentIsWrittenWhenReleased)
{
    this->OpenServer(false);
    // Bound by reference so that the test does not become a further owner. A Ptr copy would keep
    // the profile alive past the release of the server below, and its document would not be
    // written by then.
    const Ptr<Loader::UserProfile>& profile = this->server->GetUserProfile();
    ASSERT_TRUE(profile.isvalid());
    EXPECT_EQ(std::string(profile->GetName().Get()), "default");
    EXPECT_TRUE(profile->IsOpen());
    // ReadFile also gives an empty text for a missing file, so this holds whether the document is
    // absent or still empty.
    EXPECT_EQ(this->ReadFile("user/profiles/default/profile.xml"), "");

    // closing the server keeps the profile; releasing it writes the document
    this->server->Close();
    EXPECT_TRUE(this->server->GetUserProfile()->IsOpen());
    this->server = nullptr;
    EXPECT_NE(this->ReadFile("user/profiles/default/profile.xml").find("<Profile"), std::string::npos);
}

TEST_F(LoaderServerTest, WithoutTheResourceFileEveryProgressCallDoesNothing)
{
    this->OpenServer(false);
    EXPECT_EQ(this->server->GetProgressWindow(), nullptr);
    this->server->ShowProgressBar();
    this->server->SetMaxProgress(0);
    this->server->SetProgressText("text");
    this->server->AdvanceProgress(10);
    this->server->UpdateProgressIndicator();
    this->server->HideProgressBar();
    // The prefix "UI::" covers the window and the GUI server alike, so none of the calls above may
    // have reached either of them.
    EXPECT_TRUE(Journal("UI::").empty());
}

TEST_F(LoaderServerTest, TheLoadingScreenRendersTextsAndClampedProgress)
{
    this->OpenServer(true);
    // Held in a Ptr of its own so that the window can still be asked for its state after the
    // server has closed, as the last check does.
    Ptr<UI::ProgressBarWindow> window = this->server->GetProgressWindow();
    ASSERT_TRUE(window.isvalid());
    EXPECT_EQ(std::string(window->GetResource().Get()), "gui/progressbar");
    EXPECT_FALSE(window->IsOpen());

    // rendering needs an open window
    this->server->SetProgressText("before");
    this->server->UpdateProgressIndicator();
    EXPECT_TRUE(Journal("UI::ProgressBarWindow::").empty());

    this->server->ShowProgressBar();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->GetProgress(), 0);
    EXPECT_EQ(window->GetMaxProgressValue(), 100);
    this->server->SetMaxProgress(30);
    this->server->AdvanceProgress(20);
    EXPECT_EQ(window->GetProgress(), 20);
    this->server->AdvanceProgress(20);
    // 20 + 20 would be 40, but progress stops at the maximum of 30 set above.
    EXPECT_EQ(window->GetProgress(), 30);
    this->server->SetProgressText("Setup World...");
    EXPECT_EQ(window->GetProgressText(), "Setup World...");
    this->server->UpdateProgressIndicator();
    // Two frames are expected although UpdateProgressIndicator ran once with the window open: one
    // of the calls since ShowProgressBar has rendered too. That first frame shows the placeholder
    // text, so "before", set while the window was closed, is not carried over.
    EXPECT_EQ(Journal("UI::ProgressBarWindow::"),
              (std::vector<std::string>{ "UI::ProgressBarWindow::RenderFrame No Progress Indicator Text Set!",
                                         "UI::ProgressBarWindow::RenderFrame Setup World..." }));
    // each frame ran the GUI's frame
    EXPECT_EQ(Journal("UI::Server::OnFrame").size(), 2u);

    this->server->HideProgressBar();
    EXPECT_FALSE(window->IsOpen());
    this->server->UpdateProgressIndicator();
    // Still two entries: updating after the window is hidden renders nothing.
    EXPECT_EQ(Journal("UI::ProgressBarWindow::").size(), 2u);

    // closing the server closes a window left open
    this->server->ShowProgressBar();
    this->server->Close();
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(LoaderServerTest, EntityLoadersLoadInAttachOrderUntilRemoved)
{
    this->OpenServer(false);
    Ptr<RecordingLoader> a = this->NewLoader("a");
    Ptr<RecordingLoader> b = this->NewLoader("b");
    Ptr<RecordingLoader> c = this->NewLoader("c");
    this->server->AttachEntityLoader(a);
    this->server->AttachEntityLoader(b);
    this->server->AttachEntityLoader(c);
    this->server->RemoveEntityLoader(b);
    // Removing a loader that is no longer attached is allowed and leaves the others alone.
    this->server->RemoveEntityLoader(b);

    Util::Array<nString> layers;
    layers.Append("A");
    layers.Append("B");
    this->server->LoadEntities(layers);
    EXPECT_EQ(Journal("RecordingLoader::"),
              (std::vector<std::string>{ "RecordingLoader::Load a A B", "RecordingLoader::Load c A B" }));

    this->server->Close();
    // Close drops the attached loaders, so a server opened again would need them attached anew.
    EXPECT_EQ(this->server->GetEntityLoaders().Size(), 0);
}

TEST_F(LoaderServerTest, MisuseIsAnAssertion)
{
    // EXPECT_DEATH runs its statement in a child process, so the server here keeps its state from
    // one check to the next. The first four checks need a closed server, those after Open an open
    // one. The patterns are regular expressions matched against the assertion text, hence the
    // escaped parentheses.
    this->server = Loader::LoaderServer::Create();
    EXPECT_DEATH(this->server->SetProgressText("x"), "this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->UpdateProgressIndicator(), "this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->ShowProgressBar(), "this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->Close(), "this->isOpen");
    ASSERT_TRUE(this->server->Open());
    EXPECT_DEATH(this->server->Open(), "!this->isOpen");
    EXPECT_DEATH(this->server->AttachEntityLoader(nullptr), "0 != loader");
    EXPECT_DEATH(this->server->RemoveEntityLoader(nullptr), "0 != loader");
    EXPECT_DEATH(this->server->LoadLevel(""), "levelName.IsValid\\(\\)");
}

//------------------------------------------------------------------------------
//  tests/engine/video/nvideoservertest.cc
//
//  The video server: commands, the per-frame trigger, the player list and
//  its counted references.
//------------------------------------------------------------------------------
#include "engine/video/videofixture.h"
#include "kernel/nclass.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/nfileserver2.h"
#include "resource/nresourceserver.h"

#include <cstdio>

/// a player that records what the server asks of it
class nRecordingVideoPlayer : public nVideoPlayer
{
public:
    void Rewind() override
    {
        this->calls.push_back("Rewind");
    }
    // Only notes the call and its time. %g drops trailing zeros, so 0.5 is recorded as "Trigger
    // 0.5" and zero as "Trigger 0".
    void Trigger(double frameTime) override
    {
        char text[64];
        std::snprintf(text, sizeof(text), "Trigger %g", frameTime);
        this->calls.push_back(text);
    }
    // The calls in the order they arrived; tests compare the whole list, so an extra or missing
    // call fails as well.
    std::vector<std::string> calls;
};

nImplementEngineClass(nRecordingVideoPlayer, "nvideoplayer");

/// make the recording player known to the current kernel
static void
RegisterRecordingPlayer()
{
    nRegisterEngineClass(nRecordingVideoPlayer, "nrecordingvideoplayer");
}

namespace
{
class VideoServerTest : public VideoTest
{
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        // Each test has a kernel of its own, so the class is registered anew every time, once the
        // base fixture has opened the server.
        RegisterRecordingPlayer();
    }

    /// a recording player listed by the server under a name; the list's reference keeps it
    nRecordingVideoPlayer* NewRecordingPlayer(const char* name, bool open)
    {
        // The resource must exist under this name before the server is asked for it:
        // NewVideoPlayer then returns this object instead of making an Ogg Theora player.
        nRoot* created = nResourceServer::Instance()->NewResource("nrecordingvideoplayer", name, nResource::Other);
        nVideoPlayer* player = this->server->NewVideoPlayer(name);
        EXPECT_EQ(player, created);
        // Two references belong to the caller, one from NewResource and one from NewVideoPlayer.
        // Once both are given back, only the list's is left.
        player->Release();
        player->Release();
        if (open)
        {
            player->Open();
        }
        return static_cast<nRecordingVideoPlayer*>(player);
    }

    /// run a command of the server: string argument in, bool result out when the prototype has one
    bool Run(int id, const char* arg = nullptr, bool flag = false)
    {
        nCmd* cmd = this->server->GetClass()->FindCmdById(id)->NewCmd();
        if (arg)
        {
            // A string argument takes precedence; the flag is passed on for 'SESC' alone.
            cmd->In()->SetString(arg);
        }
        else if ('SESC' == id)
        {
            cmd->In()->SetBool(flag);
        }
        this->server->Dispatch(cmd);
        // The result has to be read before the command goes back to its prototype. Commands
        // without an output give false.
        const bool result = (cmd->GetNumOutArgs() > 0) && cmd->Out()->GetB();
        cmd->GetProto()->RelCmd(cmd);
        return result;
    }

    void SetTime(double t)
    {
        nTimeServer::Instance()->SetTime(t);
    }
};
} // namespace

TEST_F(VideoServerTest, CommandsOpenPlayAndKeepTheScalingSwitch)
{
    // The letters before and after a name stand for output and input: "b_playfile_s" takes a
    // string and returns a bool, and v means none.
    const std::pair<int, const char*> commands[] = {
        { 'OPEN', "b_open_v" }, { 'CLOS', "v_close_v" }, { 'ISOP', "b_isopen_v" }, { 'PLFL', "b_playfile_s" },
        { 'STOP', "v_stop_v" }, { 'ISPL', "b_isplaying_v" }, { 'SESC', "v_setenablescaling_b" }, { 'GESC', "b_getenablescaling_v" } };
    for (const auto& c : commands)
    {
        nCmdProto* proto = this->server->GetClass()->FindCmdById(c.first);
        ASSERT_NE(proto, nullptr) << c.second;
        EXPECT_STREQ(proto->GetProtoDef(), c.second);
    }
    EXPECT_TRUE(this->Run('ISOP'));
    // The fixture has opened the server already, and opening it twice asserts, so it is closed
    // before 'OPEN' is tried.
    this->Run('CLOS');
    EXPECT_FALSE(this->Run('ISOP'));
    EXPECT_TRUE(this->Run('OPEN'));
    // No such clip is written here; the test looks at the command's result and the playing state,
    // not at a picture.
    EXPECT_TRUE(this->Run('PLFL', "export:videos/intro.ogg"));
    EXPECT_TRUE(this->Run('ISPL'));
    this->Run('STOP');
    EXPECT_FALSE(this->Run('ISPL'));
    EXPECT_FALSE(this->Run('GESC'));
    this->Run('SESC', nullptr, true);
    EXPECT_TRUE(this->Run('GESC'));
}

TEST_F(VideoServerTest, TriggerPassesTheEngineTimeAndRewindsWhenItGoesBack)
{
    nRecordingVideoPlayer* open = this->NewRecordingPlayer("open", true);
    nRecordingVideoPlayer* closed = this->NewRecordingPlayer("closed", false);
    this->server->Trigger();
    this->SetTime(1.5);
    this->server->Trigger();
    this->SetTime(0.25);
    this->server->Trigger();
    this->SetTime(0.5);
    this->server->Trigger();
    // The first trigger has no earlier one to measure from and passes 0. Going from 1.0 to 1.5
    // passes 0.5, going back to 0.25 rewinds and passes 0, and going on to 0.5 passes 0.25.
    EXPECT_EQ(open->calls, (std::vector<std::string>{ "Trigger 0", "Trigger 0.5", "Rewind", "Trigger 0", "Trigger 0.25" }));
    EXPECT_TRUE(closed->calls.empty());
    // A closed player is skipped by the trigger but still counts as listed.
    EXPECT_EQ(this->server->GetNumPlayers(), 2);
    open->Close();
}

TEST_F(VideoServerTest, OneNameTwiceIsOnePlayerListedAndTriggeredTwice)
{
    nRecordingVideoPlayer* first = this->NewRecordingPlayer("same", true);
    // The name finds the existing player, and the server lists it a second time with a further
    // reference.
    nVideoPlayer* second = this->server->NewVideoPlayer("same");
    EXPECT_EQ(second, first);
    second->Release();
    EXPECT_EQ(this->server->GetNumPlayers(), 2);
    this->server->Trigger();
    EXPECT_EQ(first->calls, (std::vector<std::string>{ "Trigger 0", "Trigger 0" }));
    // One reference for each list entry; those of the callers have been given back.
    EXPECT_EQ(first->GetRefCount(), 2);

    // deleting unlists the first entry, closes the player and gives back that entry's reference
    nRef<nVideoPlayer> watch(first);
    this->server->DeleteVideoPlayer(first);
    EXPECT_EQ(this->server->GetNumPlayers(), 1);
    // The first deletion closes the player even though its other entry remains.
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(first->GetRefCount(), 1);
    // Drops the last reference, so from here on the pointer is dead and only the watching nRef can
    // be asked.
    this->server->DeleteVideoPlayer(first);
    EXPECT_EQ(this->server->GetNumPlayers(), 0);
    EXPECT_FALSE(watch.isvalid());
}

TEST_F(VideoServerTest, NewPlayersAreOggTheoraPlayersWithResolvedNamesAndLoopTypeOne)
{
    // Maps "videos:" to the temporary folder so that the expected path is known. The clip need not
    // exist, as the player is not opened.
    nFileServer2::Instance()->SetAssign("videos", this->folder.Path().string().c_str());
    nVideoPlayer* named = this->server->NewVideoPlayer("videos:intro.ogg");
    // An empty name is not shared: each such call makes a new player.
    nVideoPlayer* unnamed = this->server->NewVideoPlayer("");
    EXPECT_STREQ(named->GetClass()->GetName(), "noggtheoraplayer");
    EXPECT_EQ(named->GetFilename(), nString((this->folder.Path() / "intro.ogg").string().c_str()));
    EXPECT_NE(named, unnamed);
    EXPECT_TRUE(unnamed->GetFilename().IsEmpty());
    EXPECT_EQ(named->GetLoopType(), 1);
    EXPECT_FALSE(named->IsOpen());
    named->Release();
    unnamed->Release();
}

TEST_F(VideoServerTest, MenuReleasingItsPlayerAndPageFreeingItsTextureLeaveNothingDangling)
{
    const std::string clip = this->WriteClip("menu.ogg", { YuvPicture::Halves(32, 32, 200, 50), YuvPicture::Halves(32, 32, 50, 200) });
    // the page's texture, released by the page while the player still plays into it
    nTexture2* pageTexture = NewFilledTexture(this->gfx.Get(), "page", 32, 32, 0);
    // The nRef holds no reference of its own and turns invalid when the texture is destroyed,
    // which the checks below rely on.
    nRef<nTexture2> watchTexture(pageTexture);

    nVideoPlayer* menuPlayer = this->server->NewVideoPlayer("");
    nRef<nVideoPlayer> watchPlayer(menuPlayer);
    menuPlayer->SetFilename(clip.c_str());
    menuPlayer->SetRenderToTexture(true);
    menuPlayer->SetTexture(pageTexture);
    ASSERT_TRUE(menuPlayer->Open());
    // After these two releases the list keeps the player alive, and the player keeps the texture.
    // That is why menuPlayer can still be used below.
    menuPlayer->Release();
    pageTexture->Release();
    for (int frame = 0; frame < 3; frame++)
    {
        this->server->Trigger();
    }
    EXPECT_TRUE(watchTexture.isvalid());
    // Three triggers on a clip of two frames: the player has looped once and is still writing into
    // the page's texture.
    EXPECT_EQ(static_cast<nOggTheoraPlayer*>(menuPlayer)->GetFrameIndex(), 2);

    // the next video replaces the player: the closed one stays listed and is skipped
    menuPlayer->Close();
    this->server->Trigger();
    EXPECT_EQ(this->server->GetNumPlayers(), 1);
    EXPECT_TRUE(watchPlayer.isvalid());

    // the server's end closes and releases what it lists, and the texture goes with the player
    this->server->Close();
    this->server->Release();
    // Tells TearDown that the server is gone, so that it is not closed and released again.
    this->server = nullptr;
    EXPECT_FALSE(watchPlayer.isvalid());
    EXPECT_FALSE(watchTexture.isvalid());
}

TEST_F(VideoServerTest, DestroyingTheServerClosesItsOpenPlayers)
{
    // Left open on purpose, with the list's reference as its last, so ending the server must also
    // end a player still in use.
    nRecordingVideoPlayer* player = this->NewRecordingPlayer("open", true);
    nRef<nVideoPlayer> watch(player);
    this->server->Close();
    this->server->Release();
    this->server = nullptr;
    EXPECT_FALSE(watch.isvalid());
}

TEST_F(VideoServerTest, MisuseStopsAtItsAssertion)
{
    // The fixture's server is the one instance allowed. Death statements run in a child process,
    // so they do not change the state that the next lines build on.
    EXPECT_DEATH(this->kernel.New("nvideoserver", "/sys/servers/video2"), "0 == Singleton");
    EXPECT_DEATH(this->server->Open(), "!this->isOpen");
    EXPECT_DEATH(this->server->Stop(), "this->isPlaying");
    EXPECT_DEATH(this->server->DeleteVideoPlayer(nullptr), "player");
    // Runs in the test itself, so the server really is playing when the second PlayFile is tried.
    this->server->PlayFile("intro.ogg");
    EXPECT_DEATH(this->server->PlayFile("intro.ogg"), "!this->isPlaying");
    this->server->Stop();
    // Releasing an open server asserts, which is why TearDown closes it first.
    EXPECT_DEATH(this->server->Release(), "!this->isOpen");
    this->server->Close();
    EXPECT_DEATH(this->server->Trigger(), "this->isOpen");
    nRecordingVideoPlayer* player = this->NewRecordingPlayer("open", true);
    EXPECT_DEATH(player->Open(), "!this->isOpen");
    player->Close();
    EXPECT_DEATH(player->Close(), "this->isOpen");
}

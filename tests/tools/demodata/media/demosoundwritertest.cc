//------------------------------------------------------------------------------
//  tests/tools/demodata/media/demosoundwritertest.cc
//
//  The demo's sound banks loaded as the application loads them, through the
//  framework audio server on a scripted device: every cue the game starts
//  resolves and is heard, looping cues keep playing and the rest end, battle
//  sounds fade with distance, loops meet their start without a jump, and
//  Python's wave reader and the schemas accept the files.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "audio/engine.h"
#include "audio/soundbankfile.h"
#include "audio/testhooks.h"
#include "audio/wavebankfile.h"
#include "audio3/nsound3.h"
#include "audio3/nxactsoundserver3.h"
#include "demodata/media/demosoundwriter.h"
#include "exportassign.h"
#include "kernel/nkernelserver.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace
{
/// the cues the game starts by name
const char* const GameCues[] = {
    "StartMenu_Intro", "StartMenu_Theme", "Level1_Intro", "Level1_Theme", "Helicopter_Loop", "UI_Click",
    "UI_Type_Write", "UI_Hover", "UI_No_Ammo", "Tower_Teleport", "Tower_Rotation_Long", "Tower_Rotation_Short",
    "Tower_Canon_Fire", "Tower_Canon_Recoil", "Tower_Canon_Reload", "Projectile_Whistle", "Projectile_Explosion",
    "Smoke_Release", "Flak_Explosion", "Water_Explosion", "change_ammo", "Change_Ammo",
};

/// the cues that must keep playing until stopped: the themes, the helicopter and the flying shot's whistle
const char* const LoopingCues[] = { "StartMenu_Theme", "Level1_Theme", "Helicopter_Loop", "Projectile_Whistle" };

/// a file's bytes
std::vector<uint8_t>
ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty vector,
    // which the callers' parsing then has to reject.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool
IsLooping(const char* cue)
{
    // Compares the text, because equal literals in two arrays need not share an address.
    return std::any_of(std::begin(LoopingCues), std::end(LoopingCues), [cue](const char* c) { return 0 == std::strcmp(c, cue); });
}

// SetUp builds the chain from written files to an open audio server; the tests then start cues
// through Start and measure the rendered mix with PullPeak. The fixture owns the started entities,
// so a test may drop the pointers it gets.
class DemoSoundWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("demosound"));
        this->audioFolder = this->folder.Path() / "export/audio";
        ASSERT_TRUE(Tools::DemoSoundWriter::Write(this->audioFolder.string()));
        this->kernel = new nKernelServer;
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        PointExportAt(this->folder.Path() / "export");
        // The hooks are static and outlive a test, so they are reset here and again in TearDown to
        // keep one test's device list from reaching the next.
        PlatformAudio::TestHooks::Reset();
        // Set before the engine and the server are created, so that both find the scripted device.
        PlatformAudio::TestHooks::SetRendererList({ { "device", true, PlatformAudio::Ok } });
        this->engine = static_cast<nXACTSoundServer3*>(this->kernel->New("nxactsoundserver3", "/sys/servers/audio"));
        this->server = Audio::AudioServer::Create();
        // as the application sets up its audio
        ASSERT_TRUE(this->server->LoadGlobalSettings("export:audio/global.xgs"));
        ASSERT_TRUE(this->server->Open());
        // Wave banks come before sound banks, because the cues of a sound bank name waves by bank
        // and entry. The two patterns split the wave banks by file name: demo_static.xwb is loaded
        // with streaming off, demo_streaming.xwb with it on.
        this->LoadMatching("*static*.xwb", false);
        this->LoadMatching("*streaming*.xwb", true);
        this->LoadMatching("*.xsb", false);
    }

    void TearDown() override
    {
        // TearDown also runs when an ASSERT in SetUp failed, hence the checks on server and engine
        // below. Entities exist only if a test body ran, and then the server does too.
        for (Ptr<Audio::AudioEntity>& entity : this->entities)
        {
            this->server->RemoveAudioEntity(entity.get());
        }
        this->entities.clear();
        if (this->server.isvalid() && this->server->IsOpen())
        {
            this->server->Close();
        }
        // The teardown order mirrors SetUp: entities, server, engine and then the kernel that
        // created the engine.
        this->server = nullptr;
        if (this->engine)
        {
            this->engine->Release();
        }
        PlatformAudio::TestHooks::Reset();
        delete this->kernel;
        this->folder.Leave();
    }

    /// load the files of the audio folder matching a pattern, as wave banks or, for "*.xsb", sound banks
    void LoadMatching(const char* pattern, bool streaming)
    {
        nArray<nString> files = nFileServer2::Instance()->ListMatchingFiles("export:audio", pattern);
        // An empty match fails the test instead of leaving it without banks. ASSERT leaves just
        // this helper, so SetUp still goes on to its next line.
        ASSERT_GT(files.Size(), 0) << pattern;
        for (int i = 0; i < files.Size(); i++)
        {
            // The extension of the file picks the loader; streaming has no effect on sound banks.
            if (files[i].CheckExtension("xsb"))
            {
                this->server->LoadSoundBank(files[i]);
            }
            else
            {
                this->server->LoadWaveBank(files[i], streaming);
            }
        }
    }

    /// start a cue as an entity the fixture keeps, ambient or at a distance in front of the listener
    Audio::AudioEntity* Start(const char* cue, float distance = -1.0f)
    {
        Ptr<Audio::AudioEntity> entity = this->server->CreateAudioEntity();
        entity->SetResourceName(cue);
        // A negative distance, the default, means ambient. The clamp below then leaves the entity
        // at the origin, while a distance of 5 puts it at z = -5.
        entity->SetAmbient(distance < 0.0f);
        matrix44 m;
        m.SetPosition(vector3(0.0f, 0.0f, -std::max(distance, 0.0f)));
        entity->SetTransform(m);
        this->server->AttachAudioEntity(entity.get());
        entity->UpdateSound();
        // The list holds a reference, which keeps the returned raw pointer valid until TearDown
        // clears it.
        this->entities.push_back(entity);
        return entity.get();
    }

    /// the loudest sample of the mix over a number of 10 ms audio frames
    int PullPeak(int frames)
    {
        int peak = 0;
        // 480 frames in 10 ms are 48 kHz; with two samples a frame the buffer holds 960 values.
        std::vector<int16_t> mix(2 * 480);
        for (int i = 0; i < frames; i++)
        {
            // Each block of audio gets its own server scene, so the server and the mix advance
            // together.
            this->server->BeginScene();
            this->server->EndScene();
            EXPECT_EQ(this->engine->GetXACTEngine()->RenderPulled(mix.data(), 480), PlatformAudio::Ok);
            for (int16_t s : mix)
            {
                // Computed as int, where -32768 becomes 32768, a value int16_t cannot hold.
                peak = std::max(peak, std::abs((int)s));
            }
        }
        return peak;
    }

    TempFolder folder;
    std::filesystem::path audioFolder;
    nKernelServer* kernel = nullptr;
    nXACTSoundServer3* engine = nullptr;
    Ptr<Audio::AudioServer> server;
    std::vector<Ptr<Audio::AudioEntity>> entities;
};
} // namespace

TEST_F(DemoSoundWriterTest, EveryCueOfTheGameResolvesAndIsHeard)
{
    for (const char* cue : GameCues)
    {
        ASSERT_TRUE(this->server->HasSound(true, cue)) << cue;
        Audio::AudioEntity* entity = this->Start(cue);
        // 80 ms of mix must reach a peak above 1000 out of 32767, so a cue that resolves but plays
        // silence fails too.
        EXPECT_GT(this->PullPeak(8), 1000) << cue << " is silent";
        entity->Stop();
        // Stopping inside the loop keeps this cue out of the next one's peak. The 20 ms pulled
        // here may still hold a faint tail, hence a bound of 50 and not 0.
        EXPECT_LT(this->PullPeak(2), 50) << cue << " goes on after its stop";
    }
}

TEST_F(DemoSoundWriterTest, LoopingCuesKeepPlayingAndTheOthersEnd)
{
    // Keyed by the address of the name, which is enough because both loops use the pointers held
    // in GameCues.
    std::map<const char*, Audio::AudioEntity*> started;
    for (const char* cue : GameCues)
    {
        // No cue is stopped, so they all play at once and a single long pull serves for all of
        // them.
        started[cue] = this->Start(cue);
    }
    // longer than the longest wave, the themes included
    this->PullPeak(600);
    for (const auto& [cue, entity] : started)
    {
        // The pull above covered 600 times 10 ms, or 6 seconds. Comparing for equality tests both
        // directions: a looping cue that ended fails, and so does a one-shot that still plays.
        EXPECT_EQ(entity->GetSound()->IsPlaying(), IsLooping(cue)) << cue;
    }
}

TEST_F(DemoSoundWriterTest, SoundsOfTheBattlefieldFadeWithDistance)
{
    for (const char* cue : { "Projectile_Explosion", "Tower_Canon_Fire" })
    {
        Audio::AudioEntity* near = this->Start(cue, 5.0f);
        const int nearPeak = this->PullPeak(8);
        near->Stop();
        // Lets the stopped near sound leave the mix, so that it does not raise the far peak.
        this->PullPeak(2);
        this->Start(cue, 350.0f);
        const int farPeak = this->PullPeak(8);
        // The far peak must be under a third of the near one: with 9000 at distance 5, the peak at
        // 350 has to stay below 3000.
        EXPECT_LT(farPeak * 3, nearPeak) << cue;
        EXPECT_GT(farPeak, 0) << cue << " is still heard far away";
    }
}

TEST_F(DemoSoundWriterTest, LoopingWavesMeetTheirStartWithoutAJump)
{
    // The banks are parsed straight from the files here, since the check needs the stored samples
    // and not the rendered mix.
    PlatformAudio::SoundBankFile cues;
    const std::vector<uint8_t> text = ReadBytes(this->audioFolder / "demo.xsb");
    ASSERT_TRUE(cues.Parse(text.data(), (uint32_t)text.size()));
    int loops = 0;
    for (const PlatformAudio::SoundBankFile::Cue& cue : cues.GetCues())
    {
        // Cues with any other loop count are skipped. The total is compared with LoopingCues at
        // the end, so the test cannot pass by finding no loops at all.
        if (255 != cue.loopCount)
        {
            continue;
        }
        loops++;
        for (const PlatformAudio::SoundBankFile::Variation& variation : cue.variations)
        {
            const std::vector<uint8_t> bytes = ReadBytes(this->audioFolder / (variation.waveBank + ".xwb"));
            PlatformAudio::WaveBankFile bank;
            auto read = [&bytes](uint64_t offset, void* dst, uint32_t n) {
                // The offset is tested first so that the subtraction cannot wrap: with 100 bytes
                // and offset 90, a read of 20 is refused because just 10 remain.
                if (offset > bytes.size() || n > bytes.size() - offset)
                {
                    return false;
                }
                std::memcpy(dst, bytes.data() + offset, n);
                return true;
            };
            ASSERT_TRUE(bank.Parse(read, bytes.size()));
            const int index = bank.FindEntry(variation.waveName.c_str());
            ASSERT_GE(index, 0) << variation.waveName;
            const PlatformAudio::RiffWave& wave = bank.GetEntries()[index].wave;
            ASSERT_EQ(wave.bitsPerSample, 16);
            ASSERT_EQ(wave.channels, 1);
            // With 16 bits and one channel asserted above, two bytes make one sample and
            // neighbours in the vector are neighbours in time.
            std::vector<int16_t> samples(wave.dataSize / 2);
            std::memcpy(samples.data(), bytes.data() + wave.dataOffset, samples.size() * 2);
            int largestStep = 0;
            for (size_t i = 1; i < samples.size(); i++)
            {
                // The largest step between neighbours is the wave's own measure of a normal
                // change. The subtraction is done in int, so even 32767 minus -32768 fits.
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
            // When the wave loops, the first sample follows the last. If the steps inside reach
            // 900, a seam of 900 passes and one of 901 would be heard as a click.
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << cue.name << ": a click at the loop's seam";
        }
    }
    EXPECT_EQ(loops, (int)std::size(LoopingCues));
}

TEST_F(DemoSoundWriterTest, PythonsWaveReaderReadsEveryWaveTheCuesName)
{
    // the bank table read by hand, each block by the standard library
    const char* const script =
        "import io, struct, sys, wave\n"
        "for path in sys.argv[1:]:\n"
        "    d = open(path, \"rb\").read()\n"
        "    magic, version, count, table = struct.unpack_from(\"<4sIII\", d, 0)\n"
        "    for i in range(count):\n"
        "        name, offset, size = struct.unpack_from(\"<64sII\", d, table + 72 * i)\n"
        "        w = wave.open(io.BytesIO(d[offset:offset + size]))\n"
        "        bank = path.rsplit(\"/\", 1)[1][:-4]\n"
        "        print(bank + \":\" + name.split(b\"\\0\")[0].decode(), w.getnchannels(), w.getsampwidth(),\n"
        "              w.getframerate(), w.getnframes() > 0)\n";
    // The script reads a 16-byte header and then table entries of 72 bytes: a 64-byte name, a
    // 4-byte offset and a 4-byte size, so entry 2 starts 144 bytes into the table. It cuts the
    // folder and the extension off the path, which leaves bank names such as demo_static.
    const std::string out = TestSupport::RunPython(script, (this->audioFolder / "demo_static.xwb").string() + " " +
                                                               (this->audioFolder / "demo_streaming.xwb").string());
    PlatformAudio::SoundBankFile cues;
    const std::vector<uint8_t> text = ReadBytes(this->audioFolder / "demo.xsb");
    ASSERT_TRUE(cues.Parse(text.data(), (uint32_t)text.size()));
    for (const PlatformAudio::SoundBankFile::Cue& cue : cues.GetCues())
    {
        for (const PlatformAudio::SoundBankFile::Variation& variation : cue.variations)
        {
            // Must match the script's print exactly: bank and wave name, 1 channel, 2 bytes a
            // sample, the sample rate, and True for a wave with at least one frame.
            const std::string line = variation.waveBank + ":" + variation.waveName + " 1 2 " +
                                     std::to_string(Tools::DemoSoundWriter::SampleRate) + " True\n";
            EXPECT_NE(out.find(line), std::string::npos) << cue.name << " wants " << line << "Python read:\n" << out;
        }
    }
}

TEST_F(DemoSoundWriterTest, FilesPassTheSchemas)
{
    const struct { const char* file; const char* schema; } files[] = {
        { "global.xgs", "globalsettings.xsd" },
        { "demo.xsb", "soundbank.xsd" },
    };
    for (const auto& f : files)
    {
        // Starts at -1 so that a status which is never filled in counts as a failure.
        int status = -1;
        // The 2>&1 brings xmllint's messages into the output, so a failed check shows which rule
        // of the schema was broken.
        const std::string out = TestSupport::RunCommand(std::string("xmllint --noout --schema '") + TEST_DATA_DIR "/audio/" +
                                                            f.schema + "' '" + (this->audioFolder / f.file).string() + "' 2>&1",
                                                        &status);
        EXPECT_EQ(status, 0) << f.file << ": " << out;
    }
}

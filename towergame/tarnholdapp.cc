//------------------------------------------------------------------------------
//  tarnholdapp.cc
//------------------------------------------------------------------------------
#include "tarnholdapp.h"

#include <algorithm>

#include "audio3/naudioserver3.h"
#include "core/debug.h"
#include "db2/dbserver.h"
#include "gamecursor.h"
#include "gamestate_battle.h"
#include "gamestate_deploy.h"
#include "gamestate_followtornlober.h"
#include "gamestate_gameover.h"
#include "gamestate_ingamemenu.h"
#include "gamestate_menu.h"
#include "gamestate_score.h"
#include "gamestate_spectate.h"
#include "gamestate_splash.h"
#include "gamestate_switchtower.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/server.h"
#include "io/filestream.h"
#include "io/memorystream.h"
#include "io/textreader.h"
#include "io/filereplacer.h"
#include "ingamemenu.h"
#include "io/win360/win360fswrapper.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "net/gameserver.h"

namespace
{
/// the settings keys of the display mode, in the order of their defaults
const char* const DisplayKeys[] = { "FullSc", "ResolX", "ResolY", "VeSync", "AASmpl" };
// Both DisplayKeys and displayDefaults are indexed with these values, and ResetDisplaySettings
// pairs the two arrays position by position. A new display setting needs its entry at the same
// place in all three.
enum DisplayKey
{
    FullScreen,
    Width,
    Height,
    VerticalSync,
    Samples,
};
/// the number of characters of a settings key
const SizeT KeyLength = 6;
/// longer than any key, separator and value the game writes; a longer line is damage and is skipped
const SizeT MaxLineLength = 1024;
/// far more than the settings the game writes; what lies beyond it is damage and is not read
const IO::Stream::Size MaxSettingsSize = 1 << 20;
/// how far from the camera the towers, rubble and obstacles still cast their shadows, and the fade beyond it:
/// the deploy and overview cameras look at the field from some 40 m
const float ShadowDistance = 60.0f;
const float ShadowFade = 20.0f;
} // namespace

TarnholdApp* TarnholdApp::Singleton = nullptr;

TarnholdApp::TarnholdApp() :
    digitSet("0123456789"),
    gameFolderWritable(true),
    settingsWriteFailed(false),
    fullscreenArgs{ "", "-fullscreen" }
{
    n_assert(0 == Singleton);
    Singleton = this;
    // The order follows DisplayKey: windowed, 1280 by 800, no vertical sync, 2 samples. A default
    // has to pass the check of its own getter, because WarnInvalid expects a stored line behind a
    // refused value.
    for (const char* value : { "0", "1280", "800", "0", "2" })
    {
        this->displayDefaults.Append(value);
    }
    // Collects printable ASCII without the digits, so trimming "ResolX = 1280" eats the key,
    // separator and blanks and stops at "1280". The loop ends with c at 127, which still fits a
    // signed char.
    for (char c = ' '; c <= '~'; c++)
    {
        if ((c < '0') || (c > '9'))
        {
            this->trimSet.AppendRange(&c, 1);
        }
    }
    this->trimSet.Append("\xA7\xBD\xA4\xA3\x80\xB4\xA8");
}

TarnholdApp::~TarnholdApp()
{
    n_assert(0 != Singleton);
    Singleton = nullptr;
}

// Asserts instead of creating an instance: the application object must be constructed before the
// first call.
TarnholdApp*
TarnholdApp::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

//------------------------------------------------------------------------------
//  Start-up and shutdown
//------------------------------------------------------------------------------
bool
TarnholdApp::Open()
{
    // The settings come first because the fullscreen argument has to be set before App::Open, and
    // SetupDisplayMode takes its values from them as well.
    this->LoadSettings();
    const bool fullScreen = this->GetBoolValue(DisplayKeys[FullScreen], this->displayDefaults[FullScreen]);
    const Util::String musicVolume = this->GetValue("MusVol", "1");
    const Util::String effectsVolume = this->GetValue("EffVol", "1");
    const bool muted = this->GetBoolValue("MuteAl", "0");
    if (fullScreen)
    {
        this->SetCmdLineArgs(Application::AppArgs(2, this->fullscreenArgs));
    }
    if (!Application::App::Open())
    {
        return false;
    }
    if (!this->gameFolderWritable)
    {
        // Known since LoadSettings, but shown once the framework is open. SetSetting then shows no
        // dialog of its own for this folder.
        this->ReportReadOnlyGameFolder();
    }
    this->ApplyAudioSettings(musicVolume, effectsVolume, muted);
    Graphics::Server::Instance()->SetShadowDistances(ShadowDistance, ShadowFade);
    this->OpenGameDatabase();
    Managers::EntityManager::Instance()->SetActivityDistance(1000.0f);
    this->CreateGameFont();
    GameCursor::Instance()->Setup("textures:gui/cursor.dds", "textures:gui/cursor_pushed.dds");
    return true;
}

int
TarnholdApp::Execute()
{
    if (!this->Open())
    {
        return ExitStartFailed;
    }
    this->Run();
    this->Close();
    return ExitSuccess;
}

void
TarnholdApp::Close()
{
    // The match server, font, cursor and menu go first, while the framework is still open;
    // App::Close has to stay last.
    GameServer::Instance()->Shutdown();
    if (this->refGameFont.isvalid())
    {
        this->refGameFont->Release();
        this->refGameFont.invalidate();
    }
    GameCursor::Instance()->Discard();
    InGameMenu::Discard();
    Application::App::Close();
}

void
TarnholdApp::ReportReadOnlyGameFolder() const
{
    n_confirm("The folder '%s' cannot be written.\nSettings, profiles and screenshots will not be saved.",
              this->gameFolder.AsCharPtr());
}

void
TarnholdApp::ApplyAudioSettings(const Util::String& musicVolume, const Util::String& effectsVolume, bool muted)
{
    nAudioServer3* audioServer = nAudioServer3::Instance();
    audioServer->SetCategoryVolume(1, musicVolume.AsFloat());
    audioServer->SetCategoryVolume(0, effectsVolume.AsFloat());
    if (muted)
    {
        audioServer->Mute();
    }
}

void
TarnholdApp::OpenGameDatabase()
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // The category manager is inactive while the profile's database is being opened and is
    // activated on the result.
    categoryManager->OnDeactivate();
    Db2::DbServer* dbServer = Db2::DbServer::Instance();
    if (!dbServer->OpenUserProfileDatabase(Loader::LoaderServer::Instance()->GetUserProfile().get()))
    {
        // ExitOnDataError is expected not to return: the activation below follows without another
        // test.
        ExitOnDataError(dbServer->GetError());
    }
    categoryManager->OnActivate();
    // Activation reports failure through GetError, so that is tested first; the short circuit
    // keeps the level's instances from being loaded after a failed activation.
    if (categoryManager->GetError().IsSet() || !categoryManager->LoadLevelInstances("_dummy_"))
    {
        ExitOnDataError(categoryManager->GetError());
    }
}

void
TarnholdApp::CreateGameFont()
{
    nFontDesc desc;
    desc.SetFilename("export:fonts/FGBunnigirlshand.ttf");
    desc.SetWeight((nFontDesc::Weight)2);
    desc.SetItalic(false);
    desc.SetUnderline(false);
    desc.SetAntiAliased(true);
    nFont2* font = nGfxServer2::Instance()->NewFont("BunnyGirl", desc);
    // NewFont may hand out a font that is already loaded, so Load runs only when needed. A failed
    // load is just a warning, and the game carries on.
    if (!font->IsLoaded() && !font->Load())
    {
        n_warning("TarnholdApp::Open(): could not load the font 'BunnyGirl'\n");
    }
    this->refGameFont = font;
}

void
TarnholdApp::SetupDisplayMode()
{
    nDisplayMode2 mode;
    mode.SetWindowTitle(this->GetVendorName() + " - " + this->GetAppTitle() + " - " + this->GetAppVersion());
    mode.SetIcon("ICON");
    mode.SetXPos(0);
    mode.SetYPos(0);
    // The range ends at 0xffff because of the cast: 70000 would wrap to 4464 as a ushort, but is
    // replaced by the default 1280. The minimum of 1 refuses a width of 0.
    mode.SetWidth((ushort)this->GetIntValue(DisplayKeys[Width], this->displayDefaults[Width], 1, 0xffff));
    mode.SetHeight((ushort)this->GetIntValue(DisplayKeys[Height], this->displayDefaults[Height], 1, 0xffff));
    const bool fullScreen = this->GetBoolValue(DisplayKeys[FullScreen], this->displayDefaults[FullScreen]);
    mode.SetType(fullScreen ? nDisplayMode2::Fullscreen : nDisplayMode2::Windowed);
    mode.SetVerticalSync(this->GetBoolValue(DisplayKeys[VerticalSync], this->displayDefaults[VerticalSync]));
    mode.SetAntiAliasSamples(this->GetSamplesValue());
    this->displayMode = mode;
}

void
TarnholdApp::OnGraphicsServerFailed()
{
    // The defaults reach the file before the program ends; otherwise the next start would read the
    // same display mode and could fail the same way.
    this->ResetDisplaySettings();
    n_confirm("Could not start the graphics server!\nReverting to default settings. Please try again.");
    Application::App::Exit(ExitStartFailed);
}

void
TarnholdApp::SetupStateHandlers()
{
    const struct
    {
        Application::StateHandler* handler;
        const char* name;
    } states[] = {
        { Tarnhold::GameState_Battle::Create(), "GameState_Battle" },
        { Tarnhold::GameState_Deploy::Create(), "GameState_Deploy" },
        { Tarnhold::GameState_FollowTornlober::Create(), "GameState_FollowTornlober" },
        { Tarnhold::GameState_GameOver::Create(), "GameState_GameOver" },
        { Tarnhold::GameState_InGameMenu::Create(), "GameState_InGameMenu" },
        { Tarnhold::GameState_Menu::Create(), "GameState_Menu" },
        { Tarnhold::GameState_Score::Create(), "GameState_Score" },
        { Tarnhold::GameState_Spectate::Create(), "GameState_Spectate" },
        { Tarnhold::GameState_SwitchTower::Create(), "GameState_SwitchTower" },
        { Tarnhold::GameState_Splash::Create(), "GameState_Splash" },
    };
    for (const auto& state : states)
    {
        state.handler->SetName(state.name);
        this->AddStateHandler(state.handler);
    }
    // Comes after the loop, since the state is chosen by a name that its handler must already
    // carry.
    this->SetState("GameState_Splash");
}

//------------------------------------------------------------------------------
//  Identity
//------------------------------------------------------------------------------
nString
TarnholdApp::GetAppTitle() const
{
    return "Tarnhold";
}

nString
TarnholdApp::GetAppVersion() const
{
    return "0.157";
}

nString
TarnholdApp::GetVendorName() const
{
    return "Tarnhold Development";
}

//------------------------------------------------------------------------------
//  Settings
//------------------------------------------------------------------------------
void
TarnholdApp::LoadSettings()
{
    this->settingsStream = IO::FileStream::Create();
    this->settingsReader = IO::TextReader::Create();

    Util::String folder = IO::Win360FSWrapper::GetUserDirectory();
    folder.Append("/Tarnhold");
    // The URI is set to the folder first to obtain its local path, then to the file inside. The
    // folder is created before it is tested, so a first start does not count as read-only.
    this->settingsUri.Set(folder);
    this->gameFolder = this->settingsUri.GetHostAndLocalPath();
    this->settingsUri.Set(folder + "/settings.cfg");
    IO::Win360FSWrapper::CreateDirectory(this->gameFolder);
    this->gameFolderWritable = IO::Win360FSWrapper::IsDirectoryWritable(this->gameFolder);
    this->settingsWriteFailed = false;

    this->settingsStream->SetURI(this->settingsUri);
    this->settingsStream->SetAccessMode(IO::Stream::ReadAccess);

    this->settingsLines.Clear();
    const Util::String path = this->settingsUri.GetHostAndLocalPath();
    Util::String error;
    // An empty file is made only when none exists, as Replace would otherwise wipe the stored
    // settings.
    if (this->gameFolderWritable && !IO::Win360FSWrapper::FileExists(path) &&
        !IO::FileReplacer::Replace(path, "", 0, error))
    {
        n_warning("TarnholdApp::LoadSettings(): could not create '%s' (%s)\n", path.AsCharPtr(), error.AsCharPtr());
    }
    // When the file cannot be opened, settingsLines stays empty and the getters fall back to their
    // defaults.
    if (this->settingsStream->Open())
    {
        // the lines are split in memory: read a byte at a time from the disk, a line of megabytes holds the start
        const Ptr<IO::MemoryStream> content = this->ReadSettingsFile();
        this->settingsReader->SetStream(content);
        if (this->settingsReader->Open())
        {
            // Lines dropped here are missing from settingsLines, so the next SetSetting removes
            // them from the file too.
            this->settingsLines = WithoutOverlongLines(this->settingsReader->ReadAllLines());
            this->settingsReader->Close();
        }
        content->Close();
    }
}

Ptr<IO::MemoryStream>
TarnholdApp::ReadSettingsFile()
{
    Ptr<IO::MemoryStream> content = IO::MemoryStream::Create();
    content->SetAccessMode(IO::Stream::ReadWriteAccess);
    content->Open();
    const IO::Stream::Size size = this->settingsStream->GetSize();
    const IO::Stream::Size read = std::min(size, MaxSettingsSize);
    if (read > 0)
    {
        // The stream is sized before the read so that its buffer has room, then cut to the count
        // that Read returned, which may be smaller.
        content->SetSize(read);
        content->SetSize(this->settingsStream->Read(content->GetBufferPointer(), read));
    }
    if (size > MaxSettingsSize)
    {
        // the line the limit cuts through is damage like the rest
        const char* bytes = (const char*)content->GetBufferPointer();
        IO::Stream::Size kept = content->GetSize();
        // Walks back to just behind the last line feed; when there is none, nothing is kept.
        while ((kept > 0) && ('\n' != bytes[kept - 1]))
        {
            kept--;
        }
        content->SetSize(kept);
        n_warning("TarnholdApp::LoadSettings(): '%s' has %d bytes, read the whole lines of its first %d and ignored the "
                  "rest, which the next saved setting drops\n",
                  this->settingsUri.GetHostAndLocalPath().AsCharPtr(), size, MaxSettingsSize);
    }
    this->settingsStream->Close();
    content->Seek(0, IO::Stream::Begin);
    return content;
}

Util::Array<Util::String>
TarnholdApp::WithoutOverlongLines(const Util::Array<Util::String>& lines)
{
    Util::Array<Util::String> kept;
    for (const Util::String& line : lines)
    {
        // A line of 1024 characters still passes, one of 1025 does not. The twelve characters in
        // the warning cover the key, " = " and the first three of the value.
        if (line.Length() > MaxLineLength)
        {
            n_warning("TarnholdApp::LoadSettings(): skipped a line of %d characters starting '%.12s'\n", line.Length(),
                      line.AsCharPtr());
            continue;
        }
        kept.Append(line);
    }
    return kept;
}

Util::String
TarnholdApp::GetSetting(const Util::String& key) const
{
    return this->GetValue(key, "");
}

// The value may hold letters because the guards stop the trim, so a guard must be a character that
// trimSet lacks. With 0 as the guard, a line ending in "= 0Bob0" is trimmed to "0Bob0", and
// cutting one character off each end gives "Bob".
Util::String
TarnholdApp::GetGuardedSetting(const Util::String& key) const
{
    Util::String line = this->TrimmedLine(key);
    // A carriage return is not in trimSet, so one left from the line end would stand behind the
    // closing guard and be cut in its place.
    line.TrimRight("\r");
    if (line.Length() < 2)
    {
        return Util::String();
    }
    return line.ExtractRange(1, line.Length() - 2);
}

// Changes the last line of the key, the one the getters read, and leaves earlier duplicates alone.
// The new value stays in settingsLines even when the write fails, so it holds until the program
// ends.
bool
TarnholdApp::SetSetting(Util::String key, Util::String value)
{
    const IndexT index = this->FindLastLine(key);
    if (InvalidIndex == index)
    {
        this->settingsLines.Append(key + " = " + value);
    }
    else
    {
        Util::String& line = this->settingsLines[index];
        line.TerminateAtIndex(KeyLength);
        line.Append(" = ");
        line.Append(value);
    }
    const Util::String bytes = this->SettingsFileBytes();
    const Util::String path = this->settingsUri.GetHostAndLocalPath();
    Util::String error;
    if (IO::FileReplacer::Replace(path, bytes.AsCharPtr(), bytes.Length(), error))
    {
        // A success re-arms the dialog below, so a later failure is shown again.
        this->settingsWriteFailed = false;
        return true;
    }
    n_warning("TarnholdApp::SetSetting(): could not write '%s' (%s), it keeps its old content\n", path.AsCharPtr(),
              error.AsCharPtr());
    // the player hears of it once, when writing stops working; a folder known to be read-only was reported at the start
    if (!this->settingsWriteFailed && this->gameFolderWritable)
    {
        n_confirm("Your settings could not be saved to '%s':\n%s", path.AsCharPtr(), error.AsCharPtr());
    }
    this->settingsWriteFailed = true;
    return false;
}

Util::String
TarnholdApp::SettingsFileBytes() const
{
    Util::String bytes;
    for (const Util::String& line : this->settingsLines)
    {
        bytes.Append(line);
        bytes.Append("\n");
    }
    return bytes;
}

void
TarnholdApp::ResetDisplaySettings()
{
    for (IndexT i = 0; i < this->displayDefaults.Size(); i++)
    {
        // Each call rewrites the whole file, and a failed write does not stop the remaining
        // defaults from being set in memory.
        this->SetSetting(DisplayKeys[i], this->displayDefaults[i]);
    }
}

// Searches from the end so that the last duplicate wins. Only six characters are compared, case
// included, so "ResolXY = 5" would also count for "ResolX". With no lines the loop starts at -1
// and is skipped.
IndexT
TarnholdApp::FindLastLine(const Util::String& key) const
{
    n_assert(key.Length() == KeyLength);
    for (IndexT i = this->settingsLines.Size() - 1; i >= 0; i--)
    {
        const Util::String& line = this->settingsLines[i];
        if ((line.Length() >= KeyLength) && (0 == strncmp(line.AsCharPtr(), key.AsCharPtr(), KeyLength)))
        {
            return i;
        }
    }
    return InvalidIndex;
}

// The key is trimmed away together with the separator, so a key must not contain a digit: the trim
// would stop there and leave part of the key in the value.
Util::String
TarnholdApp::TrimmedLine(const Util::String& key) const
{
    const IndexT index = this->FindLastLine(key);
    if (InvalidIndex == index)
    {
        return Util::String();
    }
    Util::String line = this->settingsLines[index];
    line.Trim(this->trimSet);
    return line;
}

Util::String
TarnholdApp::GetValue(const Util::String& key, const Util::String& defaultValue) const
{
    Util::String value = this->TrimmedLine(key);
    if (value.IsEmpty())
    {
        return defaultValue;
    }
    // A non-digit that survived the trim costs the value its last character: "1280" with a
    // carriage return behind it becomes "1280", and "0.75" becomes "0.7". Pure digits stay whole.
    if (!value.CheckValidCharSet(this->digitSet))
    {
        value.TerminateAtIndex(value.Length() - 1);
    }
    return value;
}

bool
TarnholdApp::GetBoolValue(const Util::String& key, const Util::String& defaultValue) const
{
    const Util::String value = this->GetValue(key, defaultValue);
    // "FullSc = 10" is refused here with a warning. "FullSc = true" holds no digit, trims to
    // nothing and has already become the default in GetValue, without a warning.
    if ((value != "0") && (value != "1"))
    {
        this->WarnInvalid(key, defaultValue);
        return defaultValue.AsBool();
    }
    return value.AsBool();
}

int
TarnholdApp::GetIntValue(const Util::String& key, const Util::String& defaultValue, int minValue, int maxValue) const
{
    // The minus sign is in trimSet, so "-5" arrives here as 5; a minimum of 1 serves to refuse 0.
    const int value = this->GetValue(key, defaultValue).AsInt();
    if ((value < minValue) || (value > maxValue))
    {
        this->WarnInvalid(key, defaultValue);
        return defaultValue.AsInt();
    }
    return value;
}

int
TarnholdApp::GetSamplesValue() const
{
    const Util::String& defaultValue = this->displayDefaults[Samples];
    const int value = this->GetIntValue(DisplayKeys[Samples], defaultValue, 0, 16);
    // 1 lies inside the range that GetIntValue accepts, so it needs its own refusal.
    if (1 == value)
    {
        this->WarnInvalid(DisplayKeys[Samples], defaultValue);
        return defaultValue.AsInt();
    }
    return value;
}

// Call it only for a key that has a line, since the index is used untested. The getters meet this
// because a key without a value yields its default, which passes their checks.
void
TarnholdApp::WarnInvalid(const Util::String& key, const Util::String& defaultValue) const
{
    n_warning("TarnholdApp: unusable setting '%s', using %s = %s\n",
              this->settingsLines[this->FindLastLine(key)].AsCharPtr(), key.AsCharPtr(), defaultValue.AsCharPtr());
}

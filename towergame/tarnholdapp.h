#pragma once
//------------------------------------------------------------------------------
//  TarnholdApp
//
//  The game's application: the game folder under the user's documents with
//  its settings file, the display mode and volumes from the settings, the
//  game's identity, font and mouse cursor, and the game states with the
//  splash first.
//
//  Settings are lines "<six-character key> = <value>". A key's value is the
//  last line that starts with the key, trimmed of every printable
//  non-digit character at both ends, and without its last character when a
//  non-digit remains. The file is rewritten whole beside the old one and
//  renamed over it, so a full or read-only disk never leaves it cut short.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "core/ptr.h"
#include "io/uri.h"
#include "kernel/nref.h"
#include "util/array.h"
#include "util/string.h"

class nFont2;
namespace IO
{
class FileStream;
class MemoryStream;
class TextReader;
}

class TarnholdApp : public Application::App
{
public:
    /// constructor, becomes the singleton
    TarnholdApp();
    /// destructor
    ~TarnholdApp() override;
    /// the singleton
    static TarnholdApp* Instance();

    /// read the settings and bring the game up; false when the framework does not open
    bool Open() override;
    /// shut the match server down, then the framework
    void Close() override;
    /// open, run and close; the process's exit code, ExitStartFailed when the start was refused
    int Execute();
    /// "Tarnhold"
    nString GetAppTitle() const override;
    /// "0.157"
    nString GetAppVersion() const override;
    /// "Tarnhold Development"
    nString GetVendorName() const override;

    /// read the settings file of the game folder, creating both when missing
    void LoadSettings();
    /// a setting's value, empty when the key has none
    Util::String GetSetting(const Util::String& key) const;
    /// a setting stored between two guard characters, without them; empty when the key has none
    Util::String GetGuardedSetting(const Util::String& key) const;
    /// store a setting and rewrite the settings file; false when the file keeps its old content
    bool SetSetting(Util::String key, Util::String value);
    /// write the five display defaults
    void ResetDisplaySettings();
    /// the game folder, without a trailing separator
    const Util::String& GetGameFolder() const;
    /// true when the game folder takes new files
    bool IsGameFolderWritable() const;

protected:
    /// the display mode from the settings
    void SetupDisplayMode() override;
    /// reset the display settings, tell the user and end the program with ExitStartFailed
    void OnGraphicsServerFailed() override;
    /// the game states; the splash is entered at once
    void SetupStateHandlers() override;

private:
    /// the line of the last setting of a key, or -1
    IndexT FindLastLine(const Util::String& key) const;
    /// a setting's line trimmed at both ends, empty when the key has none
    Util::String TrimmedLine(const Util::String& key) const;
    /// a setting's value, or the default when it has none
    Util::String GetValue(const Util::String& key, const Util::String& defaultValue) const;
    /// a "0" or "1" setting; any other value gives the default with a warning
    bool GetBoolValue(const Util::String& key, const Util::String& defaultValue) const;
    /// an integer setting in a range; any other value gives the default with a warning
    int GetIntValue(const Util::String& key, const Util::String& defaultValue, int minValue, int maxValue) const;
    /// the anti-alias samples, 0 or 2 to 16; any other value gives the default with a warning
    int GetSamplesValue() const;
    /// warn that a setting's line is unusable and its default holds
    void WarnInvalid(const Util::String& key, const Util::String& defaultValue) const;
    /// the open settings file's bytes, only the whole lines of its first MiB when it is larger, in an open memory
    /// stream at its start; the file is closed
    Ptr<IO::MemoryStream> ReadSettingsFile();
    /// the lines no longer than a setting can be; each longer one is skipped with a warning
    static Util::Array<Util::String> WithoutOverlongLines(const Util::Array<Util::String>& lines);
    /// the settings lines as the file's bytes
    Util::String SettingsFileBytes() const;
    /// tell the user once that the game folder cannot be written
    void ReportReadOnlyGameFolder() const;
    /// apply the volumes and mute of the settings to the audio server
    void ApplyAudioSettings(const Util::String& musicVolume, const Util::String& effectsVolume, bool muted);
    /// the user profile's database and the dummy level's instances; data that cannot be read ends the program
    void OpenGameDatabase();
    /// create the game font "BunnyGirl"
    void CreateGameFont();

    static TarnholdApp* Singleton;

    Ptr<IO::FileStream> settingsStream;
    Ptr<IO::TextReader> settingsReader;
    IO::URI settingsUri;
    Util::Array<Util::String> settingsLines;
    Util::Array<Util::String> displayDefaults;
    Util::String trimSet;
    Util::String digitSet;
    Util::String gameFolder;
    bool gameFolderWritable;
    bool settingsWriteFailed;
    const char* fullscreenArgs[2];
    nRef<nFont2> refGameFont;
};

//------------------------------------------------------------------------------
inline const Util::String&
TarnholdApp::GetGameFolder() const
{
    return this->gameFolder;
}

//------------------------------------------------------------------------------
inline bool
TarnholdApp::IsGameFolderWritable() const
{
    return this->gameFolderWritable;
}

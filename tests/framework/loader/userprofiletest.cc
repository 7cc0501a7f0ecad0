//------------------------------------------------------------------------------
//  tests/framework/loader/userprofiletest.cc
//
//  User and character profiles: their paths and documents, and the names
//  that may not become file names. A profile document the start cannot use
//  (damaged, or another tool's document of another root) is kept beside
//  under a name no earlier copy has and a fresh profile is made, with a
//  message; documents other tools write in other encodings are read.
//------------------------------------------------------------------------------
#include "loader/loaderserver.h"
#include "loadertestfixture.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "support/readonlyfolder.h"

#include <unistd.h>

namespace
{
class UserProfileTest : public LoaderTestFixture
{
protected:
    void TearDown() override
    {
        this->profile = nullptr;
        LoaderTestFixture::TearDown();
    }

    Ptr<Loader::UserProfile> NewProfile(const char* name)
    {
        Ptr<Loader::UserProfile> p = Loader::UserProfile::Create();
        p->SetName(name);
        return p;
    }

    Ptr<Loader::UserProfile> profile;
};

/// names that would leave the profile or character folder
const char* const InvalidNames[] = { "", "a/b", "a\\b", "c:x", "..", "x..y", "../default" };
} // namespace

TEST_F(UserProfileTest, PathsLieInTheProfileFolder)
{
    this->profile = this->NewProfile("anna");
    EXPECT_EQ(std::string(this->profile->GetProfileDirectory().Get()), "user:/profiles/anna");
    EXPECT_EQ(std::string(this->profile->GetDatabasePath().Get()), "user:/profiles/anna/game.db4");
    EXPECT_EQ(std::string(this->profile->GetSaveGameDirectory().Get()), "user:/profiles/anna/save");
    EXPECT_EQ(std::string(this->profile->GetSaveGamePath("s1").Get()), "user:/profiles/anna/save/s1");
}

TEST_F(UserProfileTest, ANewDocumentGetsAnEmptyProfileElementWhenClosed)
{
    this->profile = this->NewProfile("anna");
    ASSERT_TRUE(this->profile->Open());
    EXPECT_FALSE(this->profile->HasAttr("Volume"));
    this->profile->Close();
    std::string text = this->ReadFile("user/profiles/anna/profile.xml");
    EXPECT_NE(text.find("<Profile"), std::string::npos) << text;

    // an existing document is read and its root becomes current
    this->WriteFile("user/profiles/bert/profile.xml", "<Profile Volume=\"3\"/>");
    this->profile = this->NewProfile("bert");
    ASSERT_TRUE(this->profile->Open());
    EXPECT_TRUE(this->profile->HasAttr("Volume"));
}

TEST_F(UserProfileTest, TheRootFolderNamesAreBareNames)
{
    std::filesystem::create_directories(this->Native("user/profiles"));
    std::filesystem::create_directories(this->Native("user/saves"));
    this->WriteFile("user/file.txt");
    Util::Array<nString> names = Loader::UserProfile::GetRootFolderNames();
    std::vector<std::string> found;
    for (int i = 0; i < names.Size(); i++)
    {
        found.push_back(names[i].Get());
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{ "profiles", "saves" }));
}

TEST_F(UserProfileTest, NamesThatLeaveTheFolderAreRefused)
{
    for (const char* name : InvalidNames)
    {
        this->profile = this->NewProfile(name);
        EXPECT_FALSE(this->profile->Open()) << name;
        EXPECT_FALSE(this->profile->IsOpen()) << name;
    }
    this->profile = nullptr;
    EXPECT_FALSE(std::filesystem::exists(this->Native("user/profiles/profile.xml")));
    EXPECT_FALSE(std::filesystem::exists(this->Native("user/profile.xml")));
}

TEST_F(UserProfileTest, CharacterDocumentsLieInTheCurrentProfile)
{
    Ptr<Loader::LoaderServer> server = Loader::LoaderServer::Create();
    ASSERT_TRUE(server->Open());
    EXPECT_EQ(std::string(Loader::CharacterProfile::GetCharacterPath("hero").Get()),
              "user:/profiles/default/character/hero.xml");

    Ptr<Loader::CharacterProfile> character = server->CreateCharacterProfile();
    ASSERT_TRUE(character->Open("hero"));
    character->Close();
    EXPECT_NE(this->ReadFile("user/profiles/default/character/hero.xml").find("<Profile"), std::string::npos);

    for (const char* name : InvalidNames)
    {
        Ptr<Loader::CharacterProfile> other = server->CreateCharacterProfile();
        EXPECT_FALSE(other->Open(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(this->Native("user/profiles/default/character.xml")));
    server->Close();
}

namespace
{
/// the document the game writes for a new profile
const std::string NewProfile = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Profile />\n";

/// prints the root element's tag and its attributes Volume and Name of the file argv[1]
const char* RootScript = R"PY(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, root.get("Volume"), root.get("Name"))
)PY";

/// a profile document found at the start: how it is made, and whether it is the profile
struct ProfileDocument
{
    const char* name;
    /// the bytes of the file, unless a command makes it
    std::string bytes;
    /// a shell command that writes the file named by its last argument
    const char* command;
    /// read as the profile; otherwise kept aside and replaced by a fresh one
    bool readable;
};

void
PrintTo(const ProfileDocument& document, std::ostream* os)
{
    *os << document.name;
}

class UserProfileStartTest : public LoaderTestFixture, public testing::WithParamInterface<ProfileDocument>
{
protected:
    void TearDown() override
    {
        RestoreFolderPermissions(this->Native("user/profiles/default"));
        LoaderTestFixture::TearDown();
    }

    /// write the document of the case as the default profile; its bytes
    std::string WriteProfile(const ProfileDocument& document)
    {
        std::filesystem::create_directories(this->Native("user/profiles/default"));
        if (document.command)
        {
            int status = -1;
            TestSupport::RunCommand(std::string(document.command) + " " + this->Native(ProfilePath), &status);
            EXPECT_EQ(status, 0) << document.command;
        }
        else
        {
            this->WriteFile(ProfilePath, document.bytes);
        }
        return this->ReadFile(ProfilePath);
    }

    /// open and close the loader server as a start and an exit of the game do; what it printed
    std::string StartAndQuit(bool expectVolume)
    {
        PrintCapture capture;
        Ptr<Loader::LoaderServer> server = Loader::LoaderServer::Create();
        EXPECT_TRUE(server->Open());
        EXPECT_TRUE(server->GetUserProfile()->IsOpen());
        EXPECT_EQ(server->GetUserProfile()->HasAttr("Volume"), expectVolume);
        server->Close();
        server = nullptr;
        return capture.Text();
    }

    /// what RootScript prints for a profile file
    std::string Root(const std::string& name) const
    {
        return TestSupport::RunPython(RootScript, this->Native(name));
    }

    /// the message of a profile kept under its name with a suffix, with the paths the file server gives
    static std::string KeptMessage(const std::string& suffix)
    {
        nFileServer2* fileServer = nFileServer2::Instance();
        const std::string profile = fileServer->ManglePath("user:/profiles/default/profile.xml").Get();
        return "The profile '" + profile + "' could not be read.\nIt was kept as '" + profile + suffix +
               "' and a fresh profile was made.";
    }

    static constexpr const char* ProfilePath = "user/profiles/default/profile.xml";
};
} // namespace

TEST_P(UserProfileStartTest, AStartReadsTheProfileOrKeepsItAsideAndMakesAFreshOne)
{
    const ProfileDocument& document = GetParam();
    const std::string bytes = this->WriteProfile(document);
    const std::string printed = this->StartAndQuit(document.readable);
    const std::string keptName = std::string(ProfilePath) + ".damaged";
    if (document.readable)
    {
        EXPECT_EQ(printed.find("could not be read"), std::string::npos) << printed;
        EXPECT_FALSE(std::filesystem::exists(this->Native(keptName)));
        // written back in UTF-8 with its attributes
        EXPECT_EQ(this->Root(ProfilePath), "Profile 3 J\xc3\xb6rg\n");
        return;
    }
    EXPECT_NE(printed.find(KeptMessage(".damaged")), std::string::npos) << printed;
    EXPECT_EQ(this->ReadFile(keptName), bytes);
    EXPECT_EQ(this->Root(ProfilePath), "Profile None None\n");
    // the next start reads the fresh profile and keeps nothing more
    const std::string again = this->StartAndQuit(false);
    EXPECT_EQ(again.find("could not be read"), std::string::npos) << again;
    EXPECT_FALSE(std::filesystem::exists(this->Native(keptName + ".2")));
    EXPECT_EQ(this->ReadFile(keptName), bytes);
}

INSTANTIATE_TEST_SUITE_P(Documents, UserProfileStartTest, testing::Values(
    ProfileDocument{ "Empty", "", nullptr, false },
    // what a write cut short by a full disk leaves of the game's own document
    ProfileDocument{ "Truncated", NewProfile.substr(0, 45), nullptr, false },
    // what a crash before the data reached the disk can leave
    ProfileDocument{ "ZeroBytes", std::string(NewProfile.size(), '\0'), nullptr, false },
    ProfileDocument{ "Garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<Profile", 26), nullptr, false },
    ProfileDocument{ "UnclosedRoot", "<Profile Volume=\"3\"><Child>", nullptr, false },
    ProfileDocument{ "NoElement", "<?xml version=\"1.0\"?>\n<!--Profile-->\n", nullptr, false },
    ProfileDocument{ "PythonOtherRoot", "",
                     "python3 -c 'import sys, xml.etree.ElementTree as E; "
                     "E.ElementTree(E.Element(\"Settings\", Volume=\"3\")).write(sys.argv[1])'",
                     false },
    ProfileDocument{ "PythonUtf8Signature", "",
                     "python3 -c 'import sys; open(sys.argv[1], \"w\", encoding=\"utf-8-sig\").write("
                     "\"<?xml version=\\\"1.0\\\" encoding=\\\"UTF-8\\\"?>\\n<Profile Volume=\\\"3\\\" Name=\\\"J\\u00f6rg\\\"/>\\n\")'",
                     true },
    ProfileDocument{ "PythonUtf16", "",
                     "python3 -c 'import sys, xml.etree.ElementTree as E; "
                     "E.ElementTree(E.Element(\"Profile\", Volume=\"3\", Name=\"J\\u00f6rg\"))"
                     ".write(sys.argv[1], encoding=\"utf-16\", xml_declaration=True)'",
                     true },
    ProfileDocument{ "XmllintLatin1", "",
                     "printf '<Profile Volume=\"3\" Name=\"J\\303\\266rg\"/>' | xmllint --encode ISO-8859-1 - >", true }),
    [](const testing::TestParamInfo<ProfileDocument>& info) { return std::string(info.param.name); });

TEST_F(UserProfileStartTest, AKeptCopyNeverReplacesAnEarlierOne)
{
    this->WriteFile(std::string(ProfilePath) + ".damaged", "first");
    this->WriteFile(std::string(ProfilePath) + ".damaged.2", "second");
    this->WriteFile(ProfilePath, "third");
    const std::string printed = this->StartAndQuit(false);
    EXPECT_NE(printed.find(KeptMessage(".damaged.3")), std::string::npos) << printed;
    EXPECT_EQ(this->ReadFile(std::string(ProfilePath) + ".damaged"), "first");
    EXPECT_EQ(this->ReadFile(std::string(ProfilePath) + ".damaged.2"), "second");
    EXPECT_EQ(this->ReadFile(std::string(ProfilePath) + ".damaged.3"), "third");
    EXPECT_EQ(this->Root(ProfilePath), "Profile None None\n");
}

TEST_F(UserProfileStartTest, AProfileThatCannotBeKeptIsLeftAsItWas)
{
    this->WriteFile(ProfilePath, "damaged");
    const std::filesystem::path folder = this->Native("user/profiles/default");
    EXPECT_EXIT(
        {
            std::string why;
            if (!MakeFolderReadOnly(folder, &why))
            {
                fprintf(stderr, "%s\n", why.c_str());
                _exit(2);
            }
            Ptr<Loader::LoaderServer> server = Loader::LoaderServer::Create();
            server->Open();
            // a fresh profile to play with, which is not written over the file
            const bool fresh = server->GetUserProfile()->IsOpen() && !server->GetUserProfile()->HasAttr("Volume");
            server->Close();
            server = nullptr;
            _exit((fresh && (this->ReadFile(ProfilePath) == "damaged")) ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "could not be read, nor kept under another name.\nA fresh profile is used and will not be saved.");
    EXPECT_EQ(this->ReadFile(ProfilePath), "damaged");
    EXPECT_FALSE(std::filesystem::exists(this->Native(std::string(ProfilePath) + ".damaged")));
}

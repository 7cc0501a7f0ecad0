//------------------------------------------------------------------------------
//  tests/framework/loader/userprofiletest.cc
//
//  User and character profiles: their paths and documents, and the names
//  that may not become file names.
//------------------------------------------------------------------------------
#include "loader/loaderserver.h"
#include "loadertestfixture.h"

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

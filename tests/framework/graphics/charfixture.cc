//------------------------------------------------------------------------------
//  tests/framework/graphics/charfixture.cc
//------------------------------------------------------------------------------
#include "charfixture.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "support/clipcharacter.h"
#include "support/python.h"

#include <filesystem>
#include <string>

// Builds a graphics world that holds a character resource and steps one character through frames.
// SetUp opens the servers first, then writes the files, and only after that opens the animation
// table and builds the clip character from the written mesh file. TearDown goes the other way: the
// entity is deactivated while the table and the graphics server still exist. NewCharacter returns
// an activated entity without storing it, whereas Frame and Clip work on the character member, so
// a test has to assign that member before it calls them.
void
CharacterTest::SetUp()
{
    GraphicsTest::SetUp();
    ASSERT_TRUE(this->folder.Enter("charentity"));
    const std::filesystem::path& dir = this->folder.Path();
    WriteCharacterFiles(dir);
    // A failed ASSERT inside WriteCharacterFiles returns from that function alone, so the failure
    // has to be asked for here, or the setup would go on without the files.
    ASSERT_FALSE(this->HasFatalFailure());
    this->kernel->New("nanimationserver", "/sys/servers/anim");
    this->animTable = Graphics::AnimTable::Create();
    ASSERT_TRUE(this->animTable->Open());

    nTransformNode* hero = this->Node("hero", Box(vector3(0, 0, 0), vector3(1, 1, 1)));
    this->charNode = TestSupport::BuildClipCharacter(this->kernel, hero, (dir / "clips.nax2").string());
    // a resource loaded from a file has its resources preloaded
    hero->PreloadResources();
}

void
WriteCharacterFiles(const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir / "export/anims");
    std::filesystem::create_directories(dir / "gfxlib");
    int status = -1;
    TestSupport::RunCommand(std::string("python3 ") + NAX2_WRITER + " " + dir.string() + " clips", &status);
    ASSERT_EQ(status, 0);
    TestSupport::RunCommand(std::string("python3 ") + ANIMSBIN_WRITER + " " + (dir / "export/anims/anims.bin").string() +
                                " chars", &status);
    ASSERT_EQ(status, 0);
    nFileServer2::Instance()->SetAssign("export", (dir.string() + "/export/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("gfxlib", ("file:///" + dir.string() + "/gfxlib").c_str()));
}

void
CharacterTest::TearDown()
{
    // GoogleTest runs TearDown even when SetUp stopped at a failed ASSERT, and a test may never
    // create a character, so the pointer and the state are both checked.
    if (this->character.isvalid() && this->character->IsActive())
    {
        this->character->OnDeactivate();
    }
    this->character = nullptr;
    if (this->animTable.isvalid() && this->animTable->IsOpen())
    {
        this->animTable->Close();
    }
    this->animTable = nullptr;
    GraphicsTest::TearDown();
    this->folder.Leave();
}

Ptr<Graphics::CharEntity>
CharacterTest::NewCharacter(const vector3& position)
{
    // The clock goes back to 0 before the activation, so the times later given to Frame count from
    // the moment the entity became active.
    this->server->SetTime(0.0);
    Ptr<Graphics::CharEntity> entity = Graphics::CharEntity::Create();
    entity->SetResourceName("test/hero");
    entity->SetAnimationMapping("human");
    entity->SetTransform(At(position));
    entity->OnActivate();
    return entity;
}

void
CharacterTest::Frame(double time)
{
    this->server->SetTime(time);
    this->character->OnRenderBefore();
    this->character->EvaluateCharacter(true);
}

const nAnimClipScheduler::Clip&
CharacterTest::Clip(int clipIndex) const
{
    return this->character->GetClipScheduler()->GetClipAt(clipIndex);
}

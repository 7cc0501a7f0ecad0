//------------------------------------------------------------------------------
//  tests/framework/sequencer/trackbarworld.cc
//------------------------------------------------------------------------------
#include "trackbarworld.h"
#include "attr/attributetable.h"
#include "graphics/cell.h"
#include "kernel/nfileserver2.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"

#include <filesystem>
#include <fstream>

namespace SequencerTest
{
// Provides a world in which bars that create entities or send messages can be observed.
// TemplateFactory records each template request and lets a function set by TrackBarWorld build the
// entity, which carries a MessageLog. Messages sent to that entity become short journal lines that
// a test compares as text. Play and PlayTo drive a sequence by the system time, and LevelEntities
// and LevelEntity search the graphics level for what a bar has put there.
FrameworkImplementClass(SequencerTest::MessageLog, Game::Property);
FrameworkImplementClass(SequencerTest::TemplateFactory, Managers::FactoryManager);

namespace
{
/// the float attributes of an ambience bubble, each 7 in the template
const char* const BubbleFloats[] = { "FogHeight", "FogFarDist", "FogNearDist", "FogIntensity", "BrightPassThreshold", "BloomScale",
    "Saturation", "PrimFogIntensity", "PrimFogNearDist", "PrimFogFarDist", "PrimFogHeight", "FogConeAngle", "FocusDist", "FocusLength",
    "SkyContrast", "SkyBrightness", "LightIntensity", "BackLightFactor", "LightShadowIntensity", "PEFadeTime", "SkyBrightPassThreshold",
    "SkyBloomFade", "SkyBloomScale" };
/// the colour attributes of an ambience bubble, each (9, 9, 9, 9) in the template
const char* const BubbleColors[] = { "FogColor", "BloomColor", "Balance", "PrimFogColor", "LightColor", "LightOppositeColor", "LightAmbient" };

/// append the entities of a resource in a cell and its children
void
Collect(Graphics::Cell* cell, const char* resourceName, std::vector<Graphics::Entity*>& found)
{
    // A cell's own entities are added type by type before those of its children. The list is
    // appended to and never emptied here, which lets the recursion share one vector.
    for (int type = 0; type < Graphics::Entity::NumTypes; type++)
    {
        for (int i = 0; i < cell->GetNumEntities((Graphics::Entity::Type)type); i++)
        {
            Graphics::Entity* entity = cell->GetEntityAt((Graphics::Entity::Type)type, i);
            if (entity->GetResourceName() == resourceName)
            {
                found.push_back(entity);
            }
        }
    }
    for (int i = 0; i < cell->GetNumChildCells(); i++)
    {
        Collect(cell->GetChildCellAt(i), resourceName, found);
    }
}
} // namespace

void
MessageLog::SetupAcceptedMessages()
{
    // A message type needs an entry here as well as a branch in HandleMessage, which writes
    // nothing for a type it does not know.
    this->AcceptMessage(Message::EnableAmbienceBubble::Id);
    this->AcceptMessage(Message::AttributesUpdated::Id);
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::UpdateCameraTransform::Id);
    this->AcceptMessage(Message::SetCameraAngleOfView::Id);
    this->AcceptMessage(Message::MayaCameraInputState::Id);
    this->AcceptMessage(Message::SetMayaCameraViewerDistance::Id);
    Game::Property::SetupAcceptedMessages();
}

void
MessageLog::HandleMessage(Message::Msg* msg)
{
    // CheckId must match before the message is cast, since the static casts below check nothing
    // themselves.
    if (msg->CheckId(Message::EnableAmbienceBubble::Id))
    {
        this->journal.push_back(std::string("enable ") + (static_cast<Message::EnableAmbienceBubble*>(msg)->GetEnable() ? "1" : "0"));
    }
    else if (msg->CheckId(Message::AttributesUpdated::Id))
    {
        this->journal.push_back("attributes");
    }
    else if (msg->CheckId(Message::UpdateTransform::Id))
    {
        this->journal.push_back("transform");
        // UpdateTransform and UpdateCameraTransform share this field, so it holds the transform of
        // whichever came last.
        this->transform = static_cast<Message::UpdateTransform*>(msg)->GetTransform();
    }
    else if (msg->CheckId(Message::UpdateCameraTransform::Id))
    {
        this->journal.push_back("camera");
        this->transform = static_cast<Message::UpdateCameraTransform*>(msg)->GetTransform();
        // The angles travel in the position field of the camera message.
        this->angles = static_cast<Message::UpdateCameraTransform*>(msg)->GetPosition();
    }
    else if (msg->CheckId(Message::SetCameraAngleOfView::Id))
    {
        char text[32];
        snprintf(text, sizeof(text), "angle %g", static_cast<Message::SetCameraAngleOfView*>(msg)->GetAngleOfView());
        this->journal.push_back(text);
    }
    else if (msg->CheckId(Message::MayaCameraInputState::Id))
    {
        const Message::MayaCameraInputState* input = static_cast<Message::MayaCameraInputState*>(msg);
        std::string line = "input";
        // The names carry their own leading blank and are written in this fixed order, whatever
        // the sender set first. Pan and orbit with a movement of 1 and 0.5 give "input pan orbit 1
        // 0.5", and no flags at all give "input 1 0.5".
        const std::pair<bool, const char*> flags[] = { { input->GetReset(), " reset" }, { input->GetPan(), " pan" },
            { input->GetZoom(), " zoom" }, { input->GetOrbit(), " orbit" }, { input->GetToggleMode(), " toggle" } };
        for (const std::pair<bool, const char*>& flag : flags)
        {
            line += flag.first ? flag.second : "";
        }
        char movement[48];
        snprintf(movement, sizeof(movement), " %g %g", input->GetMouseMovementX(), input->GetMouseMovementY());
        this->journal.push_back(line + movement);
    }
    else if (msg->CheckId(Message::SetMayaCameraViewerDistance::Id))
    {
        char text[32];
        snprintf(text, sizeof(text), "distance %g", static_cast<Message::SetMayaCameraViewerDistance*>(msg)->GetDistance());
        this->journal.push_back(text);
    }
}

Game::Entity*
TemplateFactory::CreateEntityByTemplate(const nString& categoryName, const nString& templateName, int entityPool)
{
    // A request for the template Sphere of AmbienceBubble in pool 0 is recorded as
    // "AmbienceBubble/Sphere 0", before the entity is made.
    this->requests.push_back(std::string(categoryName.Get()) + "/" + templateName.Get() + " " + std::to_string(entityPool));
    Ptr<Game::Entity> entity = this->make(categoryName);
    // the caller takes the only reference
    entity->AddRef();
    Game::Entity* raw = entity.get();
    entity = nullptr;
    raw->Release();
    return raw;
}

void
TrackBarWorld::SetUp()
{
    // The base world comes first, because the data folder and the sequencer manager used below are
    // its members.
    BarWorld::SetUp();
    this->postEffectsServer->Open();

    const std::filesystem::path tables = this->materials.DataFolder() / "tables";
    std::filesystem::create_directories(tables);
    nFileServer2::Instance()->SetAssign("data", (this->materials.DataFolder().string() + "/").c_str());
    // The table is written and the "data" assign is set before the factory is created. The
    // temporary stream closes at the end of the statement, so the file is complete by then.
    std::ofstream(tables / "blueprints.xml") << "<BluePrints><Entity type=\"SequencerCamera\" cppclass=\"Entity\"/>"
                                                "<Entity type=\"AmbienceBubble\" cppclass=\"Entity\"/></BluePrints>";
    this->factory = TemplateFactory::Create();
    // The function captures the fixture by pointer, so it must not be called after the fixture is
    // gone. TearDown lets go of the factory.
    this->factory->make = [this](const nString& categoryName) {
        Ptr<MessageLog> log = MessageLog::Create();
        // Every category other than AmbienceBubble is treated as the camera, and a second such
        // request would replace cameraLog.
        if (categoryName != "AmbienceBubble")
        {
            this->cameraLog = log;
            return this->MakeEntity({ log.get() }, {}, matrix44(), false);
        }
        // The row is filled with 7 and (9, 9, 9, 9) throughout, so an attribute that a bar has
        // overwritten with another value stands out from one it left alone.
        std::vector<Attr::Attribute> row;
        for (const char* name : BubbleFloats)
        {
            row.emplace_back(Attr::AttrId(name), 7.0f);
        }
        for (const char* name : BubbleColors)
        {
            row.emplace_back(Attr::AttrId(name), vector4(9.0f, 9.0f, 9.0f, 9.0f));
        }
        row.emplace_back(Attr::AttrId("AmbienceBubblePriority"), 3);
        row.emplace_back(Attr::AttrId("SkyTexture"), "template");
        this->bubbleLog = log;
        Ptr<Game::Entity> entity = this->MakeEntity({ log.get() }, {}, matrix44(), false);
        Attr::AttributeTable* table = entity->GetAttrTable();
        // All columns are added before any value is set, hence the two loops over the same row.
        // The values go to the table row that belongs to this entity.
        table->BeginAddColumns();
        for (const Attr::Attribute& attr : row)
        {
            table->AddColumn(attr.GetAttrId());
        }
        table->EndAddColumns();
        for (const Attr::Attribute& attr : row)
        {
            table->SetAttr(attr, entity->GetAttrTableRowIndex());
        }
        return entity;
    };
    this->globalAttrsManager = Managers::GlobalAttrsManager::Create();
    this->setupManager = Managers::SetupManager::Create();
    this->setupManager->SetCurrentLevelName("L1");
    // Comes last, because the manager's cutscene camera is made through the factory. From here on
    // cameraLog is set.
    this->sequencerManager->OnStart();
}

void
TrackBarWorld::TearDown()
{
    // The sequences are cleared while the entities, the managers and the post effects server they
    // may use still exist.
    for (const Ptr<Sequencer::TrackSequencer>& sequence : this->loaded)
    {
        sequence->Clear();
    }
    this->entityManager->RemoveAllEntities();
    this->cameraLog = nullptr;
    this->bubbleLog = nullptr;
    this->postEffectsServer->Close();
    this->setupManager = nullptr;
    this->globalAttrsManager = nullptr;
    this->factory = nullptr;
    BarWorld::TearDown();
}

void
TrackBarWorld::Play(Sequencer::TrackSequencer* sequence)
{
    // The start time is kept so that PlayTo can count frames from it.
    this->clock = this->systemTime->GetTime();
    sequence->Play();
}

void
TrackBarWorld::PlayTo(Sequencer::TrackSequencer* sequence, float frame)
{
    // The target is worked out from the start of play and not from the last call, so rounding does
    // not add up over several calls. If play began at 2.0 s, frame 5 at 25 frames per second is at
    // 2.2 s; with the clock at 2.08 s it advances by 0.12 s.
    const double target = this->clock + frame / (double)sequence->GetFramesPerSecond();
    this->Advance(target - this->systemTime->GetTime());
    sequence->Update();
}

std::vector<Graphics::Entity*>
TrackBarWorld::LevelEntities(const char* resourceName) const
{
    std::vector<Graphics::Entity*> found;
    Collect(this->graphicsLevel->GetRootCell(), resourceName, found);
    return found;
}

Graphics::Entity*
TrackBarWorld::LevelEntity(const char* resourceName) const
{
    std::vector<Graphics::Entity*> found = this->LevelEntities(resourceName);
    // The expectation reports a wrong count but does not end the test. A caller still gets the
    // first match, or null if there is none, and must check for null before using it.
    EXPECT_EQ(found.size(), 1u) << resourceName;
    return found.empty() ? nullptr : found[0];
}

std::string
Rate(int fps, int playLength)
{
    // Rate(25, 20) yields an element with framesPerSecond 25 and playLength 20, ready to be put
    // into a sequence document.
    return "<GlobalParameter framesPerSecond=\"" + std::to_string(fps) + "\" playLength=\"" + std::to_string(playLength) + "\"/>";
}
} // namespace SequencerTest

//------------------------------------------------------------------------------
//  managers/timemanager.cc
//------------------------------------------------------------------------------
#include "managers/timemanager.h"
#include "attr/attrid.h"
#include "db2/column.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "db2/writer.h"
#include "kernel/ntimeserver.h"

namespace Managers
{
// Advances a list of attached time sources by one common step per Update and keeps their times in
// the game database. The step comes from the distance between two clock readings, scaled by the
// factor and then bounded. OnActivate has to take the first reading before Update runs. Saved rows
// find their source by class name, so a source must be attached before OnLoad to get its time
// back.
FrameworkImplementClass(Managers::TimeManager, Game::Manager);
ImplementSingleton(Managers::TimeManager);

namespace
{
const char* const TimeSourcesTable = "TimeSources";
const double MinFrameTime = 0.0001;
const double MaxFrameTime = 0.25;
} // namespace

TimeManager::TimeManager() :
    timeFactor(1.0),
    lastTime(0.0),
    timeSourceArray(0, 8)
{
    ConstructSingleton;
}

TimeManager::~TimeManager()
{
    DestructSingleton;
}

void
TimeManager::OnActivate()
{
    // Without this reading the first step would span all the time since the last one: a clock at
    // 12.0 against 0.0 gives 12 seconds, cut to 0.25.
    this->lastTime = nTimeServer::Instance()->GetTime();
    Game::Manager::OnActivate();
}

void
TimeManager::OnDeactivate()
{
    // Each pass removes the front element, so index 0 is the next source until the list is empty.
    // Going through RemoveTimeSource gives each one its OnDeactivate.
    while (this->timeSourceArray.Size() > 0)
    {
        this->RemoveTimeSource(this->timeSourceArray[0].get());
    }
    Game::Manager::OnDeactivate();
}

void
TimeManager::OnLoad()
{
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetGameDatabase();
    // With no database or table the sources keep the times they have.
    if (!db.isvalid() || !db->HasTable(TimeSourcesTable))
    {
        return;
    }
    static const Attr::AttrId timeSourceId("TimeSourceId");
    Ptr<Db2::Reader> dbReader = Db2::DbFactory::Instance()->CreateReader();
    dbReader->SetDatabase(db);
    dbReader->SetTableName(TimeSourcesTable);
    if (!dbReader->Open())
    {
        return;
    }
    for (IndexT rowIndex = 0; rowIndex < dbReader->GetNumRows(); rowIndex++)
    {
        dbReader->SetToRow(rowIndex);
        Game::TimeSource* timeSource = this->GetTimeSourceByClassName(dbReader->GetString(timeSourceId));
        // A row whose source is not attached is skipped.
        if (timeSource)
        {
            timeSource->OnLoad(dbReader.get());
            // Steps the restored source by 0.0001 at once, without waiting for the next Update.
            timeSource->UpdateTime(MinFrameTime);
        }
    }
    dbReader->Close();
}

void
TimeManager::OnSave()
{
    static const Attr::AttrId timeSourceId("TimeSourceId");
    static const Attr::AttrId timeSourceTime("TimeSourceTime");
    static const Attr::AttrId timeSourceFactor("TimeSourceFactor");
    Ptr<Db2::Writer> dbWriter = Db2::DbFactory::Instance()->CreateWriter();
    // Unlike OnLoad, this does not test the database, so a game database should be open when
    // saving.
    dbWriter->SetDatabase(Db2::DbServer::Instance()->GetGameDatabase());
    dbWriter->SetTableName(TimeSourcesTable);
    // OnLoad uses this column to match a row to its source.
    dbWriter->AddColumn(Db2::Column(timeSourceId, Db2::Column::Primary));
    dbWriter->AddColumn(Db2::Column(timeSourceTime));
    dbWriter->AddColumn(Db2::Column(timeSourceFactor));
    if (dbWriter->Open())
    {
        for (int i = 0; i < this->timeSourceArray.Size(); i++)
        {
            this->timeSourceArray[i]->OnSave(dbWriter.get());
        }
        dbWriter->Close();
    }
}

// Update has no pause test and still calls UpdateTime on paused sources, so holding the time still
// is up to the source.
void
TimeManager::PauseAllTimeSources()
{
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        this->timeSourceArray[i]->Pause();
    }
}

void
TimeManager::ContinueAllTimeSources()
{
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        this->timeSourceArray[i]->Continue();
    }
}

IndexT
TimeManager::FindTimeSource(const Game::TimeSource* timeSource) const
{
    // Compares addresses, so two objects of one class count as different sources.
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        if (this->timeSourceArray[i].get() == timeSource)
        {
            return i;
        }
    }
    return InvalidIndex;
}

void
TimeManager::AttachTimeSource(Game::TimeSource* timeSource)
{
    n_assert(timeSource);
    // A source listed twice would be advanced twice per frame.
    n_assert_text(InvalidIndex == this->FindTimeSource(timeSource), "!this->timeSourceArray.Find(timeSource)");
    timeSource->OnActivate();
    this->timeSourceArray.Append(timeSource);
}

void
TimeManager::RemoveTimeSource(Game::TimeSource* timeSource)
{
    n_assert(timeSource);
    IndexT index = this->FindTimeSource(timeSource);
    n_assert(-1 != index);
    // Called while the list still holds its reference; erasing may release the last one, so the
    // source must not be touched afterwards.
    timeSource->OnDeactivate();
    this->timeSourceArray.EraseIndex(index);
}

int
TimeManager::GetNumTimeSources() const
{
    return this->timeSourceArray.Size();
}

// The list keeps its reference, so the pointer is only borrowed. The index must lie between 0 and
// GetNumTimeSources() - 1.
Game::TimeSource*
TimeManager::GetTimeSourceByIndex(int index) const
{
    return this->timeSourceArray[index].get();
}

Game::TimeSource*
TimeManager::GetTimeSourceByClassName(const nString& n) const
{
    n_assert(n.IsValid());
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        // Matches the object's own class name, not that of a base class; the first attached match
        // wins.
        if (this->timeSourceArray[i]->GetRtti()->GetName() == n)
        {
            return this->timeSourceArray[i].get();
        }
    }
    return nullptr;
}

// Leaves the factor and the last clock reading alone, so the next step is measured as usual.
void
TimeManager::ResetTime()
{
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        this->timeSourceArray[i]->Reset();
    }
}

void
TimeManager::SetTimeFactor(double f)
{
    // Zero could not stop time anyway: Update would turn the resulting step of 0 into 0.0001.
    n_assert(f > 0);
    this->timeFactor = f;
}

void
TimeManager::Update()
{
    nTimeServer* timeServer = nTimeServer::Instance();
    timeServer->Trigger();
    const double now = timeServer->GetTime();

    // the clock is always followed up to now, so the factor scales every frame
    double frameTime = this->timeFactor * (now - this->lastTime);
    this->lastTime = now;
    // Replaces only steps of zero or less, as when the clock has not moved; a positive step of
    // 0.00005 passes unchanged.
    if (frameTime <= 0.0)
    {
        frameTime = MinFrameTime;
    }
    else if (frameTime > MaxFrameTime)
    {
        // The limit applies after scaling: 0.2 seconds at factor 2 make 0.4, which becomes 0.25.
        frameTime = MaxFrameTime;
    }
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        this->timeSourceArray[i]->UpdateTime(frameTime);
    }
}
} // namespace Managers

//------------------------------------------------------------------------------
//  managers/timemanager.cc
//------------------------------------------------------------------------------
#include "managers/timemanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::TimeManager, Game::Manager);
ImplementSingleton(Managers::TimeManager);

TimeManager::TimeManager() :
    timeSourceArray(0, 8)
{
    ConstructSingleton;
}

TimeManager::~TimeManager()
{
    DestructSingleton;
}

void
TimeManager::OnDeactivate()
{
    while (this->timeSourceArray.Size() > 0)
    {
        this->RemoveTimeSource(this->timeSourceArray[0].get());
    }
    Game::Manager::OnDeactivate();
}

IndexT
TimeManager::FindTimeSource(const Game::TimeSource* timeSource) const
{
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
    timeSource->OnDeactivate();
    this->timeSourceArray.EraseIndex(index);
}

int
TimeManager::GetNumTimeSources() const
{
    return this->timeSourceArray.Size();
}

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
        if (this->timeSourceArray[i]->GetRtti()->GetName() == n)
        {
            return this->timeSourceArray[i].get();
        }
    }
    return nullptr;
}

void
TimeManager::ResetTime()
{
    for (int i = 0; i < this->timeSourceArray.Size(); i++)
    {
        this->timeSourceArray[i]->Reset();
    }
}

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
} // namespace Managers

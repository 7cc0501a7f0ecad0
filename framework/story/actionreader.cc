//------------------------------------------------------------------------------
//  story/actionreader.cc
//------------------------------------------------------------------------------
#include "story/actionreader.h"
#include "attr/attribute.h"
#include "foundation/factory.h"
#include "kernel/nguid.h"
#include "managers/entitymanager.h"
#include "story/action.h"
#include "story/condition.h"

namespace
{
/// the separator written after every token
const char* const Separator = ";";

// Built on the first call rather than during static initialisation, then shared by reading and
// writing so that both use the same attribute.
const Attr::AttrId&
GuidAttr()
{
    static const Attr::AttrId id("Guid");
    return id;
}
} // namespace

ActionReader::ActionReader() :
    currToken(0)
{
}

ActionReader::~ActionReader()
{
}

// Replaces the tokens and restarts at the first one. The written text is separate and untouched:
// to read back what was written, pass GetWrittenText to this method.
void
ActionReader::SetText(const nString& text)
{
    this->tokens.Clear();
    text.Tokenize(Separator, this->tokens);
    this->currToken = 0;
}

// Returns a reference into the token array, which is valid only until SetText replaces the tokens.
const nString&
ActionReader::PeekToken() const
{
    n_assert2(this->currToken < this->tokens.Size(), "action reader: no tokens left");
    return this->tokens[this->currToken];
}

const nString&
ActionReader::NextToken()
{
    const nString& token = this->PeekToken();
    this->currToken++;
    return token;
}

nString
ActionReader::ReadToken()
{
    return this->NextToken();
}

nString
ActionReader::ReadString()
{
    const nString& token = this->NextToken();
    // Drops the "*" that WriteString appends. An empty text is stored as "*" and so comes back
    // empty; the test keeps a token without characters from giving a negative length.
    return token.IsEmpty() ? token : token.ExtractRange(0, token.Length() - 1);
}

int
ActionReader::ReadInt()
{
    return this->NextToken().AsInt();
}

float
ActionReader::ReadFloat()
{
    return this->NextToken().AsFloat();
}

bool
ActionReader::ReadBool()
{
    return this->NextToken().AsBool();
}

Ptr<Game::Entity>
ActionReader::ReadEntity()
{
    n_assert2(this->currToken < this->tokens.Size(), "action reader: no tokens left");
    nString text = this->ReadString();
    // The "*" is already gone here, so the stored "none*" compares equal to "none".
    if (text == "none")
    {
        return Ptr<Game::Entity>();
    }
    nGuid guid;
    guid = text;
    return Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(GuidAttr(), guid), false, true);
}

Ptr<Conditions::Condition>
ActionReader::ReadCondition()
{
    // The name is peeked, not consumed, because the new object's own Read takes it as its first
    // token. The object then reads on from this same reader, which leaves the position behind its
    // last token.
    Foundation::RefCounted* newCondition = Foundation::Factory::Instance()->Create(this->PeekToken());
    n_assert2(newCondition->IsA(Conditions::Condition::RTTI), "action reader: wrong condition type");
    Ptr<Conditions::Condition> condition = static_cast<Conditions::Condition*>(newCondition);
    condition->Read(this);
    return condition;
}

Ptr<Actions::Action>
ActionReader::ReadAction()
{
    // As with conditions, the class name stays in place: Action::Read consumes it and asserts that
    // it matches the object's class.
    Foundation::RefCounted* newAction = Foundation::Factory::Instance()->Create(this->PeekToken());
    n_assert2(newAction->IsA(Actions::Action::RTTI), "action reader: wrong action type");
    Ptr<Actions::Action> action = static_cast<Actions::Action*>(newAction);
    action->Read(this);
    return action;
}

void
ActionReader::WriteToken(const nString& token)
{
    this->writtenText.Append(token);
    this->writtenText.Append(Separator);
}

void
ActionReader::WriteClassName(const Foundation::RefCounted* object)
{
    this->WriteToken(object->GetRtti()->GetName());
}

// The text "abc" is appended as "abc*;", the form that ReadString undoes. A value written this way
// must not be read with ReadToken, which would keep the "*".
void
ActionReader::WriteString(const nString& text)
{
    this->writtenText.Append(text);
    this->writtenText.Append("*");
    this->writtenText.Append(Separator);
}

// Uses the string form even for "none", because ReadEntity reads through ReadString and strips one
// character in both cases.
void
ActionReader::WriteEntity(const Ptr<Game::Entity>& entity)
{
    this->WriteString(entity.isvalid() ? entity->GetGuid(GuidAttr()).AsString() : nString("none"));
}

void
ActionReader::WriteBool(bool b)
{
    this->WriteToken(b ? "true" : "false");
}

void
ActionReader::WriteInt(int i)
{
    nString text;
    text.Format("%d", i);
    this->WriteToken(text);
}

// "%f" keeps six decimals: 1.5 becomes "1.500000;", and anything smaller than half a millionth is
// stored as zero.
void
ActionReader::WriteFloat(float f)
{
    nString text;
    text.Format("%f", f);
    this->WriteToken(text);
}

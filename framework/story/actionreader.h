#pragma once
//------------------------------------------------------------------------------
//  ActionReader
//
//  The token text in which story actions and conditions store themselves.
//  The writing half appends tokens, each followed by ";", to a text; the
//  reading half takes the tokens of such a text one by one and rebuilds
//  values, entities, conditions and actions from them. Strings are written
//  with a trailing "*", entities as the string of their Guid or "none".
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Foundation
{
class RefCounted;
}
namespace Game
{
class Entity;
}
namespace Conditions
{
class Condition;
}
namespace Actions
{
class Action;
}

class ActionReader
{
public:
    /// no tokens, empty text
    ActionReader();
    /// destructor
    virtual ~ActionReader();

    /// read the tokens of a written text (split at ";") from the first on
    void SetText(const nString& text);
    /// the text written so far
    const nString& GetWrittenText() const;
    /// number of tokens not read yet
    SizeT GetNumTokensLeft() const;

    /// the next token unchanged
    nString ReadToken();
    /// the next token without its last character
    nString ReadString();
    /// the next token's leading decimal integer
    int ReadInt();
    /// the next token's leading decimal number
    float ReadFloat();
    /// the next token as no, yes, off, on, false or true
    bool ReadBool();
    /// the entity whose Guid the next token names, or null for "none*"
    Ptr<Game::Entity> ReadEntity();
    /// a condition that reads itself from the tokens, its class named by the next token
    Ptr<Conditions::Condition> ReadCondition();
    /// an action that reads itself from the tokens, its class named by the next token
    Ptr<Actions::Action> ReadAction();

    /// append an object's class name
    void WriteClassName(const Foundation::RefCounted* object);
    /// append a text and "*"
    void WriteString(const nString& text);
    /// append the string of an entity's Guid, or "none" without an entity
    void WriteEntity(const Ptr<Game::Entity>& entity);
    /// append "true" or "false"
    void WriteBool(bool b);
    /// append a number as "%d"
    void WriteInt(int i);
    /// append a number as "%f"
    void WriteFloat(float f);

private:
    /// the next token, which must exist
    const nString& NextToken();
    /// the next token without consuming it, which must exist
    const nString& PeekToken() const;
    /// append a token and the separator
    void WriteToken(const nString& token);

    Util::Array<nString> tokens;
    int currToken;
    nString writtenText;
};

//------------------------------------------------------------------------------
inline const nString&
ActionReader::GetWrittenText() const
{
    return this->writtenText;
}

inline SizeT
ActionReader::GetNumTokensLeft() const
{
    return this->tokens.Size() - this->currToken;
}

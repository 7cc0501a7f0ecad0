//------------------------------------------------------------------------------
//  db2/filterset.cc
//------------------------------------------------------------------------------
#include "db2/filterset.h"
#include "db2/command.h"

namespace Db2
{
// Builds a filter condition as a token tree. Comparisons and the words And, Or and Not become
// children of the current token, and BeginBlock and EndBlock move that token one level down and
// up. Each comparison also appends its attribute to compareValues, so the values stand in the
// order in which the comparisons were added. Every change marks the filter dirty. Rendering the
// tree as SQL and binding its values is left to derived classes, as the versions here only raise
// an error.
FrameworkImplementClass(Db2::FilterSet, Foundation::RefCounted);

FilterSet::Token::Token() :
    type(Root)
{
}

FilterSet::Token::Token(Type t) :
    type(t)
{
}

FilterSet::Token::Token(Type t, const Attr::AttrId& id, const nVariant& val) :
    type(t),
    attrId(id),
    value(val)
{
}

FilterSet::Token::Type
FilterSet::Token::GetType() const
{
    return this->type;
}

const Attr::AttrId&
FilterSet::Token::GetAttrId() const
{
    return this->attrId;
}

const nVariant&
FilterSet::Token::GetValue() const
{
    return this->value;
}

FilterSet::FilterSet() :
    isDirty(false),
    curToken(&this->tokens.Root())
{
}

FilterSet::~FilterSet()
{
}

void
FilterSet::Clear()
{
    this->tokens.Root().Clear();
    this->compareValues.Clear();
    // curToken may still point at a block inside the tree, so it has to return to the root once
    // the children are removed.
    this->curToken = &this->tokens.Root();
    this->isDirty = true;
}

void
FilterSet::BeginBlock()
{
    n_assert(0 != this->curToken);
    this->curToken->Append(Token(Token::Block));
    // What is added next goes under the new block until EndBlock. For a == 1 And (b == 2 Or c ==
    // 3) the root gets three children, the last of them the block, which holds the other three.
    this->curToken = &this->curToken->Back();
    this->isDirty = true;
}

void
FilterSet::EndBlock()
{
    n_assert(0 != this->curToken);
    // The root has no parent, so an EndBlock without its BeginBlock stops here.
    n_assert(this->curToken->HasParent());
    n_assert(this->curToken->Value().GetType() != Token::Root);
    // A block may begin with Not, but not with And or Or, and it may end with none of the three,
    // since an operand would be missing.
    n_assert(this->curToken->Front().Value().GetType() != Token::And);
    n_assert(this->curToken->Front().Value().GetType() != Token::Or);
    n_assert(this->curToken->Back().Value().GetType() != Token::And);
    n_assert(this->curToken->Back().Value().GetType() != Token::Or);
    n_assert(this->curToken->Back().Value().GetType() != Token::Not);
    this->curToken = &this->curToken->Parent();
    this->isDirty = true;
}

void
FilterSet::AddCheck(Token::Type type, const Attr::Attribute& attr)
{
    n_assert(0 != this->curToken);
    this->curToken->Append(Token(type, attr.GetAttrId(), attr.GetValue()));
    // Token and value are appended together; a value added without its token would shift the later
    // ones against their comparisons.
    this->compareValues.Append(attr);
    this->isDirty = true;
}

void
FilterSet::AddEqualCheck(const Attr::Attribute& attr)
{
    this->AddCheck(Token::Equal, attr);
}

void
FilterSet::AddGreaterCheck(const Attr::Attribute& attr)
{
    this->AddCheck(Token::Greater, attr);
}

void
FilterSet::AddLessCheck(const Attr::Attribute& attr)
{
    this->AddCheck(Token::Less, attr);
}

void
FilterSet::AddGreaterOrEqualCheck(const Attr::Attribute& attr)
{
    this->AddCheck(Token::GreaterEqual, attr);
}

void
FilterSet::AddLessOrEqualCheck(const Attr::Attribute& attr)
{
    this->AddCheck(Token::LessEqual, attr);
}

void
FilterSet::AddAnd()
{
    n_assert(0 != this->curToken);
    this->curToken->Append(Token(Token::And));
    this->isDirty = true;
}

void
FilterSet::AddOr()
{
    n_assert(0 != this->curToken);
    this->curToken->Append(Token(Token::Or));
    this->isDirty = true;
}

void
FilterSet::AddNot()
{
    n_assert(0 != this->curToken);
    this->curToken->Append(Token(Token::Not));
    this->isDirty = true;
}

bool
FilterSet::IsEmpty() const
{
    return 0 == this->tokens.Root().Size();
}

bool
FilterSet::IsDirty() const
{
    return this->isDirty;
}

const Util::Array<Attr::Attribute>&
FilterSet::GetCompareValues() const
{
    return this->compareValues;
}

const FilterSet::Node&
FilterSet::GetRoot() const
{
    return this->tokens.Root();
}

nString
FilterSet::AsSqlWhere()
{
    n_error("Db2::FilterSet::AsSqlWhere() called!");
}

void
FilterSet::BindValuesToCommand(const Ptr<Command>& /*cmd*/, IndexT /*startIndex*/)
{
    n_error("Db2::FilterSet::BindValuesToCommand() called!");
}
} // namespace Db2

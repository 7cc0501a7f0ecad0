#pragma once
//------------------------------------------------------------------------------
//  Db2::FilterSet
//
//  A filter condition as a tree of tokens: comparisons of an attribute with
//  a value, the logical words And, Or and Not, and parenthesised blocks.
//  Tokens are added in reading order under the current token; the compare
//  values are kept in the order of their comparisons.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nvariant.h"
#include "util/simpletree.h"

#include <cstdint>

namespace Db2
{
class Command;

class FilterSet : public Foundation::RefCounted
{
    FrameworkDeclareClass(FilterSet);

public:
    /// one element of a filter condition
    class Token
    {
    public:
        /// token types
        enum Type : int32_t
        {
            Equal = 0,
            NotEqual = 1,
            Greater = 2,
            Less = 3,
            GreaterEqual = 4,
            LessEqual = 5,
            And = 6,
            Or = 7,
            Not = 8,
            Block = 9,
            Root = 10,
        };

        /// a root token
        Token();
        /// a logical or block token
        explicit Token(Type t);
        /// a comparison token
        Token(Type t, const Attr::AttrId& id, const nVariant& val);

        /// the token type
        Type GetType() const;
        /// the compared attribute
        const Attr::AttrId& GetAttrId() const;
        /// the compared value
        const nVariant& GetValue() const;

    private:
        Type type;
        Attr::AttrId attrId;
        nVariant value;
    };
    typedef Util::SimpleTree<Token>::Node Node;

    /// an empty filter
    FilterSet();

    /// remove every token
    void Clear();
    /// open a parenthesised block
    void BeginBlock();
    /// close the current block
    void EndBlock();
    /// attribute == value
    void AddEqualCheck(const Attr::Attribute& attr);
    /// attribute > value
    void AddGreaterCheck(const Attr::Attribute& attr);
    /// attribute < value
    void AddLessCheck(const Attr::Attribute& attr);
    /// attribute >= value
    void AddGreaterOrEqualCheck(const Attr::Attribute& attr);
    /// attribute <= value
    void AddLessOrEqualCheck(const Attr::Attribute& attr);
    /// logical and
    void AddAnd();
    /// logical or
    void AddOr();
    /// logical not
    void AddNot();
    /// true when the root has no token
    bool IsEmpty() const;
    /// true after a change not yet rendered
    bool IsDirty() const;
    /// the compare values in parameter order
    const Util::Array<Attr::Attribute>& GetCompareValues() const;
    /// the root token
    const Node& GetRoot() const;

    /// the condition as the text of a WHERE clause
    virtual nString AsSqlWhere();
    /// bind the compare values to a command's parameters from startIndex on
    virtual void BindValuesToCommand(const Ptr<Command>& cmd, IndexT startIndex);

protected:
    /// destructor
    virtual ~FilterSet();
    /// add a comparison token
    void AddCheck(Token::Type type, const Attr::Attribute& attr);

    bool isDirty;
    Util::SimpleTree<Token> tokens;
    Node* curToken;
    Util::Array<Attr::Attribute> compareValues;
};
} // namespace Db2

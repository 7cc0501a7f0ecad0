#pragma once
//------------------------------------------------------------------------------
//  IO::Assign
//
//  An assign: a name that stands for a path in path texts ("textures:a.dds").
//  Neither the name nor the path may be empty.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "util/keyvaluepair.h"
#include "util/string.h"

namespace IO
{
class Assign : public Util::KeyValuePair<Util::String, Util::String>
{
public:
    /// an empty assign, a slot for containers
    Assign();
    /// an assign of a name and the path it stands for
    Assign(const Util::String& name, const Util::String& path);

    /// the assign's name
    const Util::String& GetName() const;
    /// the path the name stands for
    const Util::String& GetPath() const;
};

inline
Assign::Assign()
{
}

inline
Assign::Assign(const Util::String& name, const Util::String& path) :
    Util::KeyValuePair<Util::String, Util::String>(name, path)
{
    n_assert(name.IsValid());
    n_assert(path.IsValid());
}

inline const Util::String&
Assign::GetName() const
{
    return this->Key();
}

inline const Util::String&
Assign::GetPath() const
{
    return this->Value();
}
} // namespace IO

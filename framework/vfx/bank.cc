//------------------------------------------------------------------------------
//  vfx/bank.cc
//------------------------------------------------------------------------------
#include "vfx/bank.h"
#include "kernel/nkernelserver.h"
#include "vfx/graphicseffect.h"
#include "xml/nxmltable.h"

#include <cstdlib>

namespace VFX
{
// Loads effect templates from a spreadsheet and hands out fresh effects copied from them. The file
// name has to be set before Open, which passes each data row to AddGraphicsEffect; CreateEffect
// later looks a template up by name and copies its settings. The templates live in an array that
// Close does not clear, so opening the same table again runs into the duplicate-name assert.
FrameworkImplementClass(VFX::Bank, Foundation::RefCounted);

Bank::Bank() :
    effects(0, 8)
{
}

Bank::~Bank()
{
}

void
Bank::SetFilename(const nString& name)
{
    if (name.IsEmpty())
    {
        n_error("VFX::Bank::SetFilename(): got no filename!");
    }
    this->xmlSpreadSheet.SetFilename(name);
}

const nString&
Bank::GetFilename() const
{
    return this->xmlSpreadSheet.GetFilename();
}

bool
Bank::Open()
{
    if (!this->xmlSpreadSheet.Open(nXmlSpreadSheet::Read))
    {
        n_error("VFX::Bank::Open(): failed to load '%s'", this->xmlSpreadSheet.GetFilename().Get());
        return false;
    }
    const nXmlTable* table = this->xmlSpreadSheet.GetTable(0);
    int numRows = table->NumRows();
    n_assert(numRows >= 1);
    const bool hasHotspot = -1 != table->FindColumnIndex("Hotspot");
    // Row 0 holds the column names, so the data starts at row 1; a table with only that row adds
    // no templates.
    for (int row = 1; row < numRows; row++)
    {
        const nString& name = table->Cell(row, "Name").Get();
        const nString& file = table->Cell(row, "File").Get();
        // atof gives 0 for an empty or non-numeric cell, and a timeout of 0 then fails the
        // duration assert in AddGraphicsEffect.
        double timeout = std::atof(table->Cell(row, "Timeout").Get().Get());
        double hotspot = hasHotspot ? std::atof(table->Cell(row, "Hotspot").Get().Get()) : 0.0;
        this->AddGraphicsEffect(name, file, timeout, hotspot);
    }
    return true;
}

void
Bank::Close()
{
    this->xmlSpreadSheet.Close();
}

void
Bank::AddGraphicsEffect(const nString& effectName, const nString& resourceName, double duration, double hotspot)
{
    n_assert(effectName.IsValid());
    n_assert(duration > 0.0);
    n_assert2(!this->FindEffect(effectName), (nString("Bank::AddGraphicsEffect: Effect exists already: ") + effectName).Get());
    // This comes after the asserts, so a row without a file still needs a name and a positive
    // duration. Its name is not stored, and CreateEffect returns null for it.
    if (resourceName.IsEmpty())
    {
        return;
    }
    Ptr<GraphicsEffect> effect = GraphicsEffect::Create();
    effect->SetName(effectName);
    effect->SetResourceName(resourceName);
    effect->SetDuration(duration);
    effect->SetHotspotTime(hotspot);
    // The array's pointer holds its own reference, which keeps the template alive after the local
    // one goes out of scope.
    this->effects.Append(effect.GetRaw());
}

Ptr<GraphicsEffect>
Bank::CreateEffect(const nString& templateEffectName, const matrix44& transform)
{
    n_assert(templateEffectName.IsValid());
    Effect* templ = this->FindEffect(templateEffectName);
    if (0 == templ)
    {
        return Ptr<GraphicsEffect>();
    }
    // The cast holds because AddGraphicsEffect alone fills the array, and it appends only
    // GraphicsEffect objects.
    const GraphicsEffect* source = static_cast<const GraphicsEffect*>(templ);
    // The template itself is not started, since an effect runs only once. Start delay and entity
    // are not copied, so the new effect has no delay and no entity until the caller sets them.
    Ptr<GraphicsEffect> effect = GraphicsEffect::Create();
    effect->SetName(source->GetName());
    effect->SetDuration(source->GetDuration());
    effect->SetHotspotTime(source->GetHotspotTime());
    effect->SetResourceName(source->GetResourceName());
    effect->SetTransform(transform);
    return effect;
}

Effect*
Bank::FindEffect(const nString& name) const
{
    n_assert(name.IsValid());
    for (IndexT i = 0; i < this->effects.Size(); i++)
    {
        if (this->effects[i]->GetName() == name)
        {
            return this->effects[i].GetRaw();
        }
    }
    return 0;
}

int
Bank::GetNumEffects() const
{
    return this->effects.Size();
}
} // namespace VFX

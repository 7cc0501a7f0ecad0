#pragma once
//------------------------------------------------------------------------------
//  UI::TiledLabel
//
//  A resizable nine-slice panel: four corner labels that keep their size,
//  four edge labels and a centre label that stretch in whole tile steps
//  with their textures repeated instead of stretched. The nine tiles are
//  its "Label" children: the first four are the corners (top left, bottom
//  left, top right, bottom right), the next five the left edge, top edge,
//  centre, bottom edge and right edge.
//------------------------------------------------------------------------------
#include "mathlib/rectangle.h"
#include "mathlib/vector4.h"
#include "ui/label.h"
#include "util/fixedarray.h"

namespace UI
{
class TiledLabel : public Element
{
    FrameworkDeclareClass(TiledLabel);

public:
    /// constructor
    TiledLabel();
    /// build, then take the nine tiles and their colours
    void OnCreate(Element* parent) override;
    /// copy the colours and the natural rectangle
    void CopyTo(Element* target) override;

    /// lay the tiles out to cover a rectangle in whole tiles, centred on it
    void SetRect(const rectangle& r);
    /// set the diffuse colour of every tile
    void SetColor(const vector4& c);
    /// the diffuse colour of the tiles
    const vector4& GetColor() const;
    /// set the emissive colour of every tile
    void SetEmissiveColor(const vector4& c);
    /// the emissive colour of the tiles
    const vector4& GetEmissiveColor() const;
    /// set the rectangle up to which a request keeps one tile between the corners
    void SetNaturalRect(const rectangle& r);
    /// the screen rectangle at creation, unless set
    const rectangle& GetNaturalRect() const;
    /// a corner tile: 0 top left, 1 bottom left, 2 top right, 3 bottom right
    Label* GetCornerTile(int index) const;
    /// an edge tile: 0 left, 1 top, 2 centre, 3 bottom, 4 right
    Label* GetEdgeTile(int index) const;

protected:
    /// destructor
    virtual ~TiledLabel();

private:
    /// a tile by its creation order: the corners, then the edges
    Label* GetTile(int index) const;
    /// scale a tile, repeating its texture once per original tile size
    static void ScaleTile(Label* tile, const vector3& scale);

    Util::FixedArray<Ptr<Label>> cornerTiles;
    Util::FixedArray<Ptr<Label>> edgeTiles;
    rectangle naturalRect;
    vector4 color;
    vector4 emissiveColor;
};

//------------------------------------------------------------------------------
inline const vector4&
TiledLabel::GetColor() const
{
    return this->color;
}

inline const vector4&
TiledLabel::GetEmissiveColor() const
{
    return this->emissiveColor;
}

inline void
TiledLabel::SetNaturalRect(const rectangle& r)
{
    this->naturalRect = r;
}

inline const rectangle&
TiledLabel::GetNaturalRect() const
{
    return this->naturalRect;
}

inline Label*
TiledLabel::GetCornerTile(int index) const
{
    return this->cornerTiles[index].GetRaw();
}

inline Label*
TiledLabel::GetEdgeTile(int index) const
{
    return this->edgeTiles[index].GetRaw();
}
} // namespace UI

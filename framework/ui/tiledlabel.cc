//------------------------------------------------------------------------------
//  ui/tiledlabel.cc
//------------------------------------------------------------------------------
#include "ui/tiledlabel.h"

#include <cmath>

namespace UI
{
FrameworkImplementClass(UI::TiledLabel, UI::Element);

namespace
{
/// the number of corner and of edge tiles
const int NumCorners = 4;
const int NumEdges = 5;

/// the tiles' roles
enum Corner
{
    TopLeft = 0,
    BottomLeft,
    TopRight,
    BottomRight,
};

enum Edge
{
    LeftEdge = 0,
    TopEdge,
    CentreTile,
    BottomEdge,
    RightEdge,
};
} // namespace

TiledLabel::TiledLabel() :
    cornerTiles(NumCorners),
    edgeTiles(NumEdges),
    color(1.0f, 1.0f, 1.0f, 1.0f),
    emissiveColor(0.0f, 0.0f, 0.0f, 0.0f)
{
}

TiledLabel::~TiledLabel()
{
}

void
TiledLabel::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    int numTiles = 0;
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* node = static_cast<nSceneNode*>(child);
        if (!child->IsA(this->transformNodeClass) || !node->HasAttr("olGui") ||
            (node->GetStringAttr("olGuiType") != "Label"))
        {
            continue;
        }
        n_assert(numTiles < 9);
        Label* tile = static_cast<Label*>(this->FindChildElement(child->GetName()));
        n_assert(tile && tile->IsA(Label::RTTI));
        if (numTiles < NumCorners)
        {
            this->cornerTiles[numTiles] = tile;
        }
        else
        {
            this->edgeTiles[numTiles - NumCorners] = tile;
            tile->SetTextureTransform(matrix44::identity, 0);
        }
        numTiles++;
    }
    n_assert(numTiles == 9);
    this->color = this->cornerTiles[TopLeft]->GetColor();
    this->emissiveColor = this->cornerTiles[TopLeft]->GetEmissiveColor();
    this->naturalRect = this->GetScreenRect();
}

void
TiledLabel::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::TiledLabel::RTTI));
    TiledLabel* tiled = static_cast<TiledLabel*>(target);
    tiled->SetColor(this->color);
    tiled->SetEmissiveColor(this->emissiveColor);
    tiled->naturalRect = this->naturalRect;
}

void
TiledLabel::ScaleTile(Label* tile, const vector3& scale)
{
    tile->SetScale(scale);
    matrix44 texTransform;
    texTransform.Scale(vector3(scale.x, scale.y, 1.0f));
    tile->SetTextureTransform(texTransform, 0);
}

void
TiledLabel::SetRect(const rectangle& r)
{
    const rectangle cur = this->GetScreenRect();
    const vector2 c = cur.Midpoint();
    const rectangle t = this->cornerTiles[TopLeft]->GetScreenRect();
    const float tw = t.Width();
    const float th = t.Height();

    int inBetweenColumns = 0;
    float x0 = c.x - this->naturalRect.Width() / 2.0f;
    if ((r.Width() / cur.Width() != 1.0f) && (r.Width() > this->naturalRect.Width()))
    {
        inBetweenColumns = (int)std::ceil(std::fabs(r.Width() / tw) - 2.0f);
        n_assert(inBetweenColumns > 0);
        x0 = c.x - (tw / 2.0f) * (inBetweenColumns + 2);
    }
    int inBetweenRows = 0;
    float y0 = c.y - this->naturalRect.Height() / 2.0f;
    if ((r.Height() / cur.Height() != 1.0f) && (r.Height() > this->naturalRect.Height()))
    {
        inBetweenRows = (int)std::ceil(std::fabs(r.Height() / th) - 2.0f);
        n_assert(inBetweenRows > 0);
        y0 = c.y - (th / 2.0f) * (inBetweenRows + 2);
    }
    const float columns = (float)((inBetweenColumns > 0) ? inBetweenColumns : 1);
    const float rows = (float)((inBetweenRows > 0) ? inBetweenRows : 1);

    Label* topLeft = this->cornerTiles[TopLeft];
    Label* bottomLeft = this->cornerTiles[BottomLeft];
    Label* topRight = this->cornerTiles[TopRight];
    Label* bottomRight = this->cornerTiles[BottomRight];
    topLeft->SetScreenCenter(vector2(x0 + tw / 2.0f, y0 + th / 2.0f));

    // left edge below the top-left corner, the bottom-left corner below it
    Label* left = this->edgeTiles[LeftEdge];
    vector3 s = left->GetScale();
    ScaleTile(left, vector3(s.x, s.y * rows * th / left->GetScreenRect().Height(), 1.0f));
    left->SetScreenCenter(vector2(x0 + tw / 2.0f,
                                  topLeft->GetScreenCenter().y + th / 2.0f + left->GetScreenRect().Height() / 2.0f));
    bottomLeft->SetScreenCenter(vector2(x0 + tw / 2.0f, left->GetScreenRect().v1.y + th / 2.0f));

    // top edge right of the top-left corner, the top-right corner right of it
    Label* top = this->edgeTiles[TopEdge];
    s = top->GetScale();
    ScaleTile(top, vector3(s.x * columns * tw / top->GetScreenRect().Width(), s.y, 1.0f));
    top->SetScreenCenter(vector2(topLeft->GetScreenRect().v1.x + top->GetScreenRect().Width() / 2.0f, y0 + th / 2.0f));
    topRight->SetScreenCenter(vector2(top->GetScreenRect().v1.x + tw / 2.0f, top->GetScreenCenter().y));

    // the centre between the edges
    Label* centre = this->edgeTiles[CentreTile];
    s = centre->GetScale();
    const rectangle b = centre->GetScreenRect();
    ScaleTile(centre, vector3(s.x * columns * tw / b.Width(), s.y * rows * th / b.Height(), 1.0f));
    centre->SetScreenCenter(vector2(topLeft->GetScreenRect().v1.x + centre->GetScreenRect().Width() / 2.0f,
                                    left->GetScreenCenter().y));

    // bottom edge below the centre, the bottom-right corner right of it
    Label* bottom = this->edgeTiles[BottomEdge];
    s = bottom->GetScale();
    ScaleTile(bottom, vector3(s.x * columns * tw / bottom->GetScreenRect().Width(), s.y, 1.0f));
    bottom->SetScreenCenter(vector2(centre->GetScreenCenter().x, bottomLeft->GetScreenCenter().y));
    bottomRight->SetScreenCenter(vector2(bottom->GetScreenRect().v1.x + tw / 2.0f, bottom->GetScreenCenter().y));

    // right edge between the right corners
    Label* right = this->edgeTiles[RightEdge];
    s = right->GetScale();
    ScaleTile(right, vector3(s.x, s.y * rows * th / right->GetScreenRect().Height(), 1.0f));
    right->SetScreenCenter(vector2(bottomRight->GetScreenCenter().x, centre->GetScreenCenter().y));

    this->SetScreenCenter(r.Midpoint());
}

Label*
TiledLabel::GetTile(int index) const
{
    return (index < NumCorners) ? this->cornerTiles[index].GetRaw() : this->edgeTiles[index - NumCorners].GetRaw();
}

void
TiledLabel::SetColor(const vector4& c)
{
    for (int i = 0; i < NumCorners + NumEdges; i++)
    {
        this->GetTile(i)->SetColor(c);
    }
    this->color = c;
}

void
TiledLabel::SetEmissiveColor(const vector4& c)
{
    for (int i = 0; i < NumCorners + NumEdges; i++)
    {
        this->GetTile(i)->SetEmissiveColor(c);
    }
    this->emissiveColor = c;
}
} // namespace UI

//------------------------------------------------------------------------------
//  anim2/nanimation.cc
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "kernel/nclassmodule.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"

#include <climits>
#include <cmath>
#include <cstring>

// Parses the metadata text of animation groups, emits hotspot events for time intervals and turns
// a time into key offsets. SetMetaData fills the dictionary of named values, then BuildHotspots
// reads its "Hotspot" entry into a second dictionary sorted by seconds. EmitAnimEvents searches
// that sorted dictionary, so metadata has to be set before events can come out. TimeToIndex works
// apart from this, from the group's key timing and loop type. The class itself owns the array of
// groups and leaves curve sampling to subclasses.
nImplementEngineClass(nAnimation, "nresource");

namespace
{
/// seconds per unit of a hotspot time text
const float HotspotTimeUnit = 0.04f;

/// the pieces of a text between separator characters, empty pieces included
Util::Array<nString>
SplitKeepingEmpty(const nString& text, char separator)
{
    // "a##b" gives "a", "" and "b", "a#" gives "a" and "", and an empty text gives one empty
    // piece, so the result has at least one element.
    Util::Array<nString> pieces;
    int start = 0;
    for (;;)
    {
        // After a trailing separator start equals the text length; the check then skips the search
        // and the last piece comes out empty.
        const int found = (start < text.Length()) ? text.FindCharIndex((uchar)separator, start) : InvalidIndex;
        const int end = (InvalidIndex == found) ? text.Length() : found;
        nString piece;
        piece.Set(text.Get() + start, end - start);
        pieces.Append(piece);
        if (InvalidIndex == found)
        {
            return pieces;
        }
        start = end + 1;
    }
}

/// a metadata value converted by its type word (any case); an unknown word is fatal
nVariant
ConvertMetaValue(const nString& typeWord, const nString& value)
{
    // Only a copy is lowered, so the error below can print the word as it was written.
    nString type = typeWord;
    type.ToLower();
    const char* t = type.Get();
    if (0 == strcmp(t, "int")) return nVariant(value.AsInt());
    if (0 == strcmp(t, "float")) return nVariant(value.AsFloat());
    if (0 == strcmp(t, "bool")) return nVariant(value.AsBool());
    if (0 == strcmp(t, "vector3")) return nVariant(value.AsVector3());
    if ((0 == strcmp(t, "vector4")) || (0 == strcmp(t, "color"))) return nVariant(value.AsVector4());
    if (0 == strcmp(t, "matrix44")) return nVariant(value.AsMatrix44());
    // Blob and guid values stay plain text; nothing is decoded here.
    if ((0 == strcmp(t, "string")) || (0 == strcmp(t, "blob")) || (0 == strcmp(t, "guid"))) return nVariant(value);
    n_error("Variant::StringToType(): invalid type string '%s'!", typeWord.Get());
}

/// a float frame truncated toward zero, held inside the int range (NaN gives 0)
int64_t
TruncateFrame(float frame)
{
    // The comparison is negated so that NaN, which fails every ordered comparison, also enters
    // this branch.
    if (!(frame > (float)INT_MIN))
    {
        return std::isnan(frame) ? 0 : INT_MIN;
    }
    // (float)INT_MAX rounds up to 2147483648, one more than an int holds, so equality has to be
    // caught here too.
    if (frame >= (float)INT_MAX)
    {
        return INT_MAX;
    }
    return (int64_t)frame;
}
} // namespace

//------------------------------------------------------------------------------
nAnimation::Group::Group() :
    startFrame(0),
    numKeys(0),
    keyStride(0),
    keyTime(0.0f),
    loopType(Repeat),
    fadeInFrames(0.0f)
{
}

// Entries read name=value or type=name=value, as in "Mood=calm;int=Count=3". Parsing goes into a
// local dictionary, so a malformed entry returns false with the old metadata and hotspots
// untouched.
bool
nAnimation::Group::SetMetaData(const nString& text)
{
    Util::Dictionary<nString, nVariant> parsed;
    for (const nString& entry : text.Tokenize(";"))
    {
        Util::Array<nString> parts = entry.Tokenize("=");
        nVariant value;
        if (2 == parts.Size())
        {
            value = nVariant(parts[1]);
        }
        else if (3 == parts.Size())
        {
            value = ConvertMetaValue(parts[0], parts[2]);
        }
        else
        {
            return false;
        }
        // The name is the piece before the value: index 0 of two pieces, index 1 of three.
        const nString& name = parts[parts.Size() - 2];
        IndexT index = parsed.FindIndex(name);
        if (InvalidIndex == index)
        {
            parsed.Add(name, value);
        }
        else
        {
            // A repeated name keeps its last value.
            parsed.ValueAtIndex(index) = value;
        }
    }
    this->metaData = parsed;
    // BuildHotspots only adds, so without this the hotspots of the previous text would remain.
    this->hotspots.Clear();
    this->BuildHotspots();
    return true;
}

void
nAnimation::Group::BuildHotspots()
{
    IndexT index = this->metaData.FindIndex("Hotspot");
    if (InvalidIndex == index)
    {
        return;
    }
    // For "step#0,10>25" the first entry puts "step" at 0 and 0.4 seconds, and the second, having
    // no name, puts "default" at 1 second.
    for (const nString& entry : this->metaData.ValueAtIndex(index).ToString().Tokenize(">"))
    {
        // Empty pieces are kept so that "#5" still counts as a name and a time, with the name
        // empty.
        Util::Array<nString> pieces = SplitKeepingEmpty(entry, '#');
        if (1 == pieces.Size())
        {
            this->AddHotspotTimes("default", pieces[0]);
        }
        else if (2 == pieces.Size())
        {
            this->AddHotspotTimes(pieces[0], pieces[1]);
        }
        else
        {
            n_error("nAnimation::Group::BuildHotspots() Hotspot has wrong format! Hotspot: '%s'\n", entry.Get());
        }
    }
}

void
nAnimation::Group::AddHotspotTimes(const nString& name, const nString& timesText)
{
    Util::Array<nString> times = timesText.Tokenize(",");
    if (times.IsEmpty())
    {
        n_error("nAnimation::Group::BuildHotspots() Hotspot '%s' has not time!\n", name.Get());
    }
    for (const nString& timeText : times)
    {
        if (!timeText.IsValidFloat())
        {
            n_error("nAnimation::Group::BuildHotspots() Invalid Hotspot time '%s' on Hotpsot '%s' float expected!\n",
                    timeText.Get(), name.Get());
        }
        // The product is formed in float and then widened. Lookup needs an exact key, and equal
        // time texts yield equal keys, so their names gather under one hotspot.
        const double time = (double)(timeText.AsFloat() * HotspotTimeUnit);
        IndexT index = this->hotspots.FindIndex(time);
        if (InvalidIndex == index)
        {
            Util::Array<nString> names;
            names.Append(name);
            this->hotspots.Add(time, names);
        }
        else
        {
            this->hotspots.ValueAtIndex(index).Append(name);
        }
    }
}

int
nAnimation::Group::EmitAnimEvents(double startTime, double endTime, Util::Array<AnimEvent>& events) const
{
    const double length = (double)((float)this->numKeys * this->keyTime);
    // A group without keys or key time has no length to wrap by, and fmod by zero would give NaN.
    if ((0.0 == length) || std::isnan(length))
    {
        return 0;
    }
    // Both times are folded into one pass. With length 2 and hotspots at 0.5 and 1.5, the interval
    // 1.0 to 2.25 becomes a = 1.0 and b = 0.25, so i0 = 1 and i1 = 0; the wrapped path emits the
    // hotspot at 1.5 and returns 0 + 2 - 1 = 1.
    const double a = std::fmod(startTime, length);
    const double b = std::fmod(endTime, length);
    const int i0 = this->FindHotspotIndex(a);
    const int i1 = this->FindHotspotIndex(b);
    // the interval wrapped when its end lies before its start, even with no hotspot between them
    if (b >= a)
    {
        this->EmitHotspots(i0, i1, events);
        return i1 - i0;
    }
    // A clamped group does not start over, so a wrapped interval emits nothing.
    if (Repeat != this->loopType)
    {
        return 0;
    }
    const int numHotspots = this->hotspots.Size();
    // The tail of the pass goes first, then the head of the next one, which keeps the events in
    // playing order.
    this->EmitHotspots(i0, numHotspots, events);
    this->EmitHotspots(0, i1, events);
    return i1 + numHotspots - i0;
}

int
nAnimation::Group::FindHotspotIndex(double time) const
{
    int low = 0;
    int high = this->hotspots.Size();
    // Binary search over the sorted keys: entries below low are earlier than time, entries from
    // high on are not. If all are earlier, the result is the hotspot count, which callers use as
    // an exclusive end.
    while (low < high)
    {
        const int mid = (low + high) / 2;
        if (this->hotspots.KeyAtIndex(mid) < time)
        {
            low = mid + 1;
        }
        else
        {
            high = mid;
        }
    }
    return low;
}

void
nAnimation::Group::EmitHotspots(int from, int to, Util::Array<AnimEvent>& events) const
{
    for (int i = from; i < to; i++)
    {
        for (const nString& name : this->hotspots.ValueAtIndex(i))
        {
            AnimEvent event;
            event.name = name;
            // Every event gets time 0 and weight 1; the hotspot's own time is not passed on.
            event.time = 0.0;
            event.weight = 1.0f;
            events.Append(event);
        }
    }
}

void
nAnimation::Group::TimeToIndex(float time, int& keyIndex0, int& keyIndex1, float& inbetween) const
{
    // 64-bit so that a start frame from a file cannot overflow the difference
    const float frame = time / this->keyTime;
    // With a key time of 0.04, start frame 0 and stride 4, time 0.1 is frame 2.5: the indices are
    // 2 and 3, the blend factor 0.5 and the returned offsets 8 and 12.
    const int64_t intFrame = TruncateFrame(frame);
    int64_t index0 = intFrame - this->startFrame;
    int64_t index1 = index0 + 1;
    inbetween = frame - (float)intFrame;
    // Truncation goes toward zero, so frame -0.5 leaves -0.5 here, which is held at 0.
    inbetween = (inbetween < 0.0f) ? 0.0f : ((inbetween > 1.0f) ? 1.0f : inbetween);
    if (this->numKeys > 0)
    {
        if (Clamp != this->loopType)
        {
            // The remainder keeps the sign of the dividend, so with 10 keys index -1 stays -1 and
            // needs the addition below to become 9. Index 10 becomes 0, which blends the last key
            // into the first.
            index0 %= this->numKeys;
            index1 %= this->numKeys;
            index0 += (index0 < 0) ? this->numKeys : 0;
            index1 += (index1 < 0) ? this->numKeys : 0;
        }
        else
        {
            // Past either end both indices land on the same key, so the blend factor no longer
            // matters.
            index0 = (index0 < 0) ? 0 : ((index0 >= this->numKeys) ? this->numKeys - 1 : index0);
            index1 = (index1 < 0) ? 0 : ((index1 >= this->numKeys) ? this->numKeys - 1 : index1);
        }
    }
    // With no keys neither wrapping nor clamping runs, and no index can pass these checks.
    n_assert_text((index0 >= 0) && (index0 < this->numKeys), "(keyIndex0 >= 0) && (keyIndex0 < this->numKeys)");
    n_assert_text((index1 >= 0) && (index1 < this->numKeys), "(keyIndex1 >= 0) && (keyIndex1 < this->numKeys)");
    keyIndex0 = (int)(index0 * this->keyStride);
    keyIndex1 = (int)(index1 * this->keyStride);
}

//------------------------------------------------------------------------------
nAnimation::nAnimation()
{
}

nAnimation::~nAnimation()
{
    // Subclass destructors have already run here, so virtual calls no longer reach their
    // overrides. A subclass with its own UnloadResource has to unload in its own destructor.
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nAnimation::SaveCmds(nPersistServer* ps)
{
    return nResource::SaveCmds(ps);
}

void
nAnimation::UnloadResource()
{
    // References obtained from GetGroupAt are invalid after this.
    this->groups.SetSize(0);
}

void
nAnimation::SampleCurves(float, int, int, int, vector4*)
{
}

void
nAnimation::SetNumGroups(int n)
{
    this->groups.SetSize(n);
}

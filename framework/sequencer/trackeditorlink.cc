//------------------------------------------------------------------------------
//  sequencer/trackeditorlink.cc
//------------------------------------------------------------------------------
#include "sequencer/trackeditorlink.h"
#include "mathlib/matrix33.h"
#include "remote/remoteserver.h"

#include <cstdio>

namespace Sequencer
{
const char* const TrackEditorLink::SetKeysHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command handlerClassName=\"SetTransformKeyHandler\">";
const char* const TrackEditorLink::CommandTail = "</Command></TrackEditor>";

namespace
{
/// a value as it is written: a negative zero, as a negated zero angle, becomes 0
double
Written(float v)
{
    return v + 0.0f;
}
} // namespace

void
TrackEditorLink::AppendTransformKey(nString& text, const nGuid& guid, const vector3& position, const vector3& rotation,
                                    const vector3& scale, float frame, bool staticValue)
{
    // ten numbers of at most 47 characters each, the guid and the fixed text
    char element[1024];
    const int length = snprintf(element, sizeof(element),
                                "<TransformKey trackBarGUID=\"%s\" position=\"%f,%f,%f\" rotation=\"%f,%f,%f\" "
                                "scale=\"%f,%f,%f\" frame=\"%f\" staticValue=\"%s\"/> ",
                                guid.AsString().Get(), Written(position.x), Written(position.y), Written(position.z),
                                Written(rotation.x * RadToDeg), Written(rotation.y * RadToDeg),
                                Written(rotation.z * RadToDeg), Written(scale.x), Written(scale.y), Written(scale.z),
                                Written(frame), staticValue ? "true" : "false");
    n_assert((length > 0) && (length < (int)sizeof(element)));
    text.AppendRange(element, length);
}

vector3
TrackEditorLink::NegatedEuler(const matrix44& m)
{
    return -matrix33(m.GetXAxis(), m.GetYAxis(), m.GetZAxis()).ToEuler();
}

void
TrackEditorLink::Send(const nString& text)
{
    if (Remote::RemoteServer::HasInstance() && Remote::RemoteServer::Instance()->IsOpen())
    {
        Remote::RemoteServer::Instance()->SendCommand(text);
    }
}
} // namespace Sequencer

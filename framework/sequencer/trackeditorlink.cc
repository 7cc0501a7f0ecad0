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

void
TrackEditorLink::AppendTransformKey(nString& text, const nGuid& guid, const vector3& position, const vector3& rotation,
                                    const vector3& scale, float frame, bool staticValue)
{
    // ten numbers of at most 47 characters each, the guid and the fixed text
    char element[1024];
    const int length = snprintf(element, sizeof(element),
                                "<TransformKey trackBarGUID=\"%s\" position=\"%f,%f,%f\" rotation=\"%f,%f,%f\" "
                                "scale=\"%f,%f,%f\" frame=\"%f\" staticValue=\"%s\"/> ",
                                guid.AsString().Get(), position.x, position.y, position.z, rotation.x * RadToDeg,
                                rotation.y * RadToDeg, rotation.z * RadToDeg, scale.x, scale.y, scale.z, frame,
                                staticValue ? "true" : "false");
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

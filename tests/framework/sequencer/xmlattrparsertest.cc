//------------------------------------------------------------------------------
//  tests/framework/sequencer/xmlattrparsertest.cc
//------------------------------------------------------------------------------
#include "sequencer/xmlattrparser.h"
#include "support/printcapture.h"
#include "xml/nstream.h"

#include <gtest/gtest.h>

namespace
{
using Sequencer::AnimatedParameter;
using Sequencer::XmlAttrParser;

// All four points lie on the line y = x, so within 0 to 10 the value equals the frame. Past the
// end the Linear mode goes on along that line, which gives 12 at frame 12.
const char* const DiagonalGraph =
    "<Graph preInfinity=\"Constant\" postInfinity=\"Linear\">"
    "<BezierSpline startPoint=\"0,0\" startCP=\"2.5,2.5\" endCP=\"7.5,7.5\" endPoint=\"10,10\" fakeCurve=\"1\"/></Graph>";

/// a stream on the root element of a text
class Doc
{
public:
    explicit Doc(const std::string& xml)
    {
        // A text that can't be opened is reported with its content but doesn't stop the test,
        // since a constructor can't use the ASSERT forms.
        EXPECT_TRUE(this->stream.OpenFromString(xml.c_str())) << xml;
    }
    ~Doc()
    {
        // The destructor closes the stream also when a failed ASSERT leaves the test early.
        this->stream.Close(true);
    }
    nStream stream;
};

TEST(XmlAttrParserTest, OnlyTheExactTrueAnimates)
{
    for (const char* flag : { "True", "true", "1", "False" })
    {
        // The graph is present for each flag, so the flag alone decides whether it is used. "true"
        // and "1" count as not animated, although a track's mute accepts both.
        Doc doc(std::string("<Attribute name=\"a\" value=\"3\" isAnimated=\"") + flag + "\">" + DiagonalGraph + "</Attribute>");
        Sequencer::AnimatedComponent component;
        ASSERT_TRUE(XmlAttrParser::ParseAnimatedValue(doc.stream, component, false)) << flag;
        const bool animated = (std::string(flag) == "True");
        EXPECT_EQ(component.isAnimated, animated) << flag;
        EXPECT_FLOAT_EQ(component.value, 3.0f);
        // Frame 12 is past the spline's end at 10, so the animated case also runs through
        // postInfinity. The others return the plain value 3.
        EXPECT_FLOAT_EQ(component.GetValue(12.0f), animated ? 12.0f : 3.0f) << flag;
        // Reading the graph moves the stream down to child nodes. It has to be back on the
        // attribute, or a caller stepping through siblings would lose its place.
        EXPECT_STREQ(doc.stream.GetCurrentNodeName().Get(), "Attribute");
    }
}

TEST(XmlAttrParserTest, RotationsAreHeldInRadians)
{
    // "other" has no value and still causes no failure: an attribute that names no component is
    // passed over. A missing value is an error only for a known name, as the case "no value"
    // shows.
    Doc doc("<TrackBar>"
            "<Attribute name=\"rx\" value=\"180\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" postInfinity=\"Constant\">"
            "<BezierSpline startPoint=\"0,0\" startCP=\"3,0\" endCP=\"7,90\" endPoint=\"10,90\"/></Graph></Attribute>"
            "<Attribute name=\"tz\" value=\"180\" isAnimated=\"False\"/>"
            "<Attribute name=\"\" value=\"5\" isAnimated=\"False\"/>"
            "<Attribute name=\"other\" isAnimated=\"False\"/>"
            "<Attribute name=\"sy\" value=\"2\" isAnimated=\"False\"/>"
            "</TrackBar>");
    AnimatedParameter<3> translation, rotation, scale;
    // The parser writes only the components the document names. The scale is preset to 1 so that
    // sx and sz keep a usable value while sy becomes 2.
    scale.SetValue(vector3(1, 1, 1));
    ASSERT_TRUE(XmlAttrParser::ParseAnimatedTransform(doc.stream, translation, rotation, scale));
    EXPECT_FLOAT_EQ(rotation[0].value, 3.1415927f);
    const Ptr<Sequencer::BezierGraph>& graph = rotation[0].graph;
    ASSERT_TRUE(graph.isvalid());
    // Only the y of a curve point is an angle. 90 degrees become 1.5707964, while the x of 10 is a
    // frame and stays as written.
    EXPECT_FLOAT_EQ(graph->GetSplineAt(0)->GetEndPoint().x, 10.0f);
    EXPECT_FLOAT_EQ(graph->GetSplineAt(0)->GetEndPoint().y, 1.5707964f);
    EXPECT_FLOAT_EQ(translation[2].value, 180.0f);
    EXPECT_FLOAT_EQ(translation[0].value, 0.0f);
    EXPECT_FLOAT_EQ(scale[1].value, 2.0f);
    EXPECT_FLOAT_EQ(scale[0].value, 1.0f);
    EXPECT_STREQ(doc.stream.GetCurrentNodeName().Get(), "TrackBar");

    vector3 t, r, s;
    // The plain form reads the same elements but leaves the rotation at 180 degrees. It also fills
    // in the scale itself: s isn't preset here, yet s.x comes back as 1.
    ASSERT_TRUE(XmlAttrParser::ParseTransform(doc.stream, t, r, s));
    EXPECT_FLOAT_EQ(r.x, 180.0f);
    EXPECT_FLOAT_EQ(t.z, 180.0f);
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    EXPECT_FLOAT_EQ(s.y, 2.0f);
}

TEST(XmlAttrParserTest, VectorsTakeTheFirstChildrenWhateverTheirNames)
{
    // The order of the Attribute children decides, not their names: r, g, b and a land in x, y, z
    // and w. The Other element between them isn't counted, otherwise z and w would be wrong.
    Doc doc("<Light><Attribute name=\"r\" value=\"0.5\" isAnimated=\"False\"/><Attribute name=\"g\" value=\"1\" isAnimated=\"False\"/>"
            "<Other/><Attribute name=\"b\" value=\"2\" isAnimated=\"False\"/><Attribute name=\"a\" value=\"3\" isAnimated=\"False\"/></Light>");
    AnimatedParameter<4> colour;
    ASSERT_TRUE(XmlAttrParser::ParseAnimatedVector4(doc.stream, colour));
    const vector4 v = colour.GetValue(0.0f);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.w, 3.0f);
    // A vector of three takes the first three of the four attributes and ignores the rest. It can
    // start on the same stream because the call before it went back to the root.
    AnimatedParameter<3> three;
    ASSERT_TRUE(XmlAttrParser::ParseAnimatedVector3(doc.stream, three));
    EXPECT_FLOAT_EQ(three.GetConstantValue().z, 2.0f);
    EXPECT_STREQ(doc.stream.GetCurrentNodeName().Get(), "Light");
}

struct Refusal
{
    const char* what;
    const char* xml;
    // Part of the text the parser has to print. It is compared as plain text, so brackets stand
    // unescaped here, unlike in the patterns of the death tests.
    const char* printed;
};

class XmlAttrParserRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(XmlAttrParserRefusalTest, RefusesWithoutEndingTheProgram)
{
    const Refusal& c = GetParam();
    // The capture has to exist before the parse, because it can hold only what is printed during
    // its lifetime.
    PrintCapture prints;
    Doc doc(c.xml);
    AnimatedParameter<3> translation, rotation, scale;
    EXPECT_FALSE(XmlAttrParser::ParseAnimatedTransform(doc.stream, translation, rotation, scale)) << c.what;
    EXPECT_TRUE(prints.Contains(c.printed)) << c.what << ": " << prints.Text();
    // A refusal also has to bring the stream back. The missing endPoint, for example, is found
    // three levels below TrackBar, at Attribute, Graph and BezierSpline.
    EXPECT_STREQ(doc.stream.GetCurrentNodeName().Get(), "TrackBar") << c.what;
}

// Each document has a single defect, and they go from the attribute inwards to its graph, the
// splines and their points. The printed text tells which check stopped the parse.
INSTANTIATE_TEST_SUITE_P(Cases, XmlAttrParserRefusalTest, testing::Values(
    Refusal{ "no value", "<TrackBar><Attribute name=\"tx\" isAnimated=\"False\"/></TrackBar>", "attribute 'value' doesn't exist" },
    Refusal{ "no isAnimated", "<TrackBar><Attribute name=\"tx\" value=\"1\"/></TrackBar>", "attribute 'isAnimated' doesn't exist" },
    Refusal{ "animated without graph", "<TrackBar><Attribute name=\"tx\" value=\"1\" isAnimated=\"True\"/></TrackBar>", "validChild" },
    Refusal{ "graph without modes", "<TrackBar><Attribute name=\"ty\" value=\"1\" isAnimated=\"True\"><Graph/></Attribute></TrackBar>",
        "attribute 'preInfinity' doesn't exist" },
    Refusal{ "point of three numbers", "<TrackBar><Attribute name=\"ry\" value=\"1\" isAnimated=\"True\"><Graph preInfinity=\"Cycle\" "
        "postInfinity=\"Cycle\"><BezierSpline startPoint=\"0,0,1\" startCP=\"1,1\" endCP=\"2,2\" endPoint=\"3,3\"/></Graph></Attribute></TrackBar>",
        "tokens.Size() ==2" },
    Refusal{ "spline without end point", "<TrackBar><Attribute name=\"sz\" value=\"1\" isAnimated=\"True\"><Graph preInfinity=\"Cycle\" "
        "postInfinity=\"Cycle\"><BezierSpline startPoint=\"0,0\" startCP=\"1,1\" endCP=\"2,2\"/></Graph></Attribute></TrackBar>",
        "attribute 'endPoint' doesn't exist" }));

TEST(XmlAttrParserTest, PointsDropEmptyPiecesAndNeedTwoFiniteNumbers)
{
    PrintCapture prints;
    vector2 point;
    // The pieces are "", "3", "" and "4.5". Dropping the empty ones leaves exactly two numbers, so
    // the point is accepted as (3, 4.5).
    EXPECT_TRUE(XmlAttrParser::ParsePoint(",3,,4.5", point));
    EXPECT_FLOAT_EQ(point.x, 3.0f);
    EXPECT_FLOAT_EQ(point.y, 4.5f);
    // Each piece is read as far as it is a number: "abc" gives 0 and "2x" gives 2. Bad digits are
    // therefore not refused, only a wrong count or a value that isn't finite.
    EXPECT_TRUE(XmlAttrParser::ParsePoint("abc,2x", point));
    EXPECT_FLOAT_EQ(point.x, 0.0f);
    EXPECT_FLOAT_EQ(point.y, 2.0f);
    EXPECT_FALSE(XmlAttrParser::ParsePoint("7", point));
    EXPECT_FALSE(XmlAttrParser::ParsePoint("1,nan", point));
    vector3 v;
    // Blanks around a number do no harm. A fourth number does: the count has to match exactly, not
    // just suffice.
    EXPECT_TRUE(XmlAttrParser::ParseVector3Text("1, 2 ,3", v));
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    EXPECT_FALSE(XmlAttrParser::ParseVector3Text("1,2,3,4", v));
}

TEST(XmlAttrParserTest, AnimatedVectorNeedsEnoughChildren)
{
    PrintCapture prints;
    // Two attributes are too few for three components. The animated form refuses them, while the
    // plain form below accepts what is there.
    Doc doc("<Bar><Attribute name=\"x\" value=\"1\" isAnimated=\"False\"/><Attribute name=\"y\" value=\"1\" isAnimated=\"False\"/></Bar>");
    AnimatedParameter<3> v;
    EXPECT_FALSE(XmlAttrParser::ParseAnimatedVector3(doc.stream, v));
    EXPECT_TRUE(prints.Contains("validChild"));
    EXPECT_STREQ(doc.stream.GetCurrentNodeName().Get(), "Bar");
    // The preset 9 shows which components the plain form leaves alone: x is read as 1, and z keeps
    // its 9 because no third attribute exists.
    vector3 plain(9, 9, 9);
    EXPECT_TRUE(XmlAttrParser::ParseVector3(doc.stream, plain));
    EXPECT_FLOAT_EQ(plain.x, 1.0f);
    EXPECT_FLOAT_EQ(plain.z, 9.0f);
}

TEST(AnimatedParameterDeathTest, IndexOutsideTheComponentsFails)
{
    AnimatedParameter<3> three;
    AnimatedParameter<4> four;
    // 3 is the first index past the end of three components, and -1 the first below the start. The
    // patterns are regular expressions, hence the escaped brackets.
    EXPECT_DEATH(three[3], "\\(i>=0\\)&&\\(i<3\\)");
    EXPECT_DEATH(four[-1], "\\(i>=0\\)&&\\(i<4\\)");
}
} // namespace

/*
 * Checks how sprite names become looks, and how a renderer turns a look into world bounds. The
 * tests work on the one catalogue returned by SpriteCatalog::Current(), either with its shipped
 * entries or after LoadFromText has replaced them with a small JSON text. Two parameterised suites
 * feed in one entry or one picture at a time and compare the resulting look, including the
 * defaults that stand in for bad fields. Log captures are created before loading or looking up,
 * since the warnings are part of the expected result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using SpriteCatalogTest = testsupport::EngineTest;

TEST_F(SpriteCatalogTest, TheShippedCatalogueLoadsCleanlyWithItsGenericLooks) {
    LogCapture log;
    SpriteCatalog& c = SpriteCatalog::Current();
    for (const char* name : {"Square", "Circle", "UISprite", "Background", "Knob", "Logo"})
        EXPECT_TRUE(c.Contains(name)) << name;
    EXPECT_EQ(log.Count("", LogLevel::Warn), 0) << "every shipped entry is well formed";
    const SpriteLook& logo = c.Find("Logo");
    EXPECT_EQ(logo.shape, SpriteShape::RoundRect);
    EXPECT_FALSE(logo.label.empty());
    EXPECT_TRUE(logo.known);
}

TEST_F(SpriteCatalogTest, UnknownNamesAnswerMagentaAndAreLoggedOncePerName) {
    LogCapture log;
    SpriteCatalog& c = SpriteCatalog::Current();
    const SpriteLook& a = c.Find("Missing");
    c.Find("Missing");
    c.Find("AlsoMissing");
    EXPECT_FALSE(a.known);
    EXPECT_EQ(a.color, (Color{1, 0, 1, 1}));
    // The quotes belong to the search text: without them, the message for "AlsoMissing" would
    // match too and the count would be 2.
    EXPECT_EQ(log.Count("\"Missing\"", LogLevel::Warn), 1);
    EXPECT_EQ(log.Count("\"AlsoMissing\"", LogLevel::Warn), 1);
}

// One JSON entry and the look it must produce. The expected values also cover fields the entry
// omits or gets wrong, which is where the defaults show: Rect, white and a size of 1 by 1.
struct EntryCase {
    const char* name;
    const char* entry;
    SpriteShape shape;
    Color color;
    Vector2 size;
    bool warns;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct, so it has to stay in the same namespace as EntryCase.
void PrintTo(const EntryCase& k, std::ostream* os) {
    *os << k.name;
}

// EngineTest already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpriteEntryTest : public testsupport::EngineTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SpriteEntryTest, EntriesAreReadDefensively) {
    const EntryCase& k = GetParam();
    LogCapture log;
    SpriteCatalog& c = SpriteCatalog::Current();
    // The entry text is wrapped as the value of "S": an entry of {} gives {"S": {}}.
    c.LoadFromText(std::string(R"({"S": )") + k.entry + "}", "case");
    // A bad field must not cost the whole entry, so "S" has to exist in every case; if it does
    // not, the test stops here rather than compare the look of an unknown name.
    ASSERT_TRUE(c.Contains("S"));
    const SpriteLook& look = c.Find("S");
    EXPECT_EQ(look.shape, k.shape);
    EXPECT_EQ(look.color, k.color);
    EXPECT_EQ(look.size, k.size);
    // Only whether there was a warning is compared, not how many, so a case does not depend on how
    // the messages are split up.
    EXPECT_EQ(log.Count("", LogLevel::Warn) > 0, k.warns);
}

// An eight-digit colour ends in alpha: 80 is hex for 128, hence 128 / 255. The three-digit form is
// refused. A size is taken or refused as a pair: [-1, 2] gives {1, 1}, not {1, 2}. The value 1e300
// is a valid double but exceeds the range of a float, so it counts as bad. Missing fields take
// their defaults silently, while malformed ones warn.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteEntryTest,
    ::testing::Values(
        EntryCase{"Complete",
                  R"({"shape": "ellipse", "color": "#FF000080", "size": [2, 0.5]})",
                  SpriteShape::Ellipse,
                  {1, 0, 0, 128 / 255.0f},
                  {2, 0.5f},
                  false},
        EntryCase{"Empty", "{}", SpriteShape::Rect, Color::white(), {1, 1}, false},
        EntryCase{"UnknownShape", R"({"shape": "hexagon"})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"ShapeNotText", R"({"shape": 3})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"BadColour", R"({"color": "red"})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"ShortColour", R"({"color": "#FFF"})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"NegativeSize", R"({"size": [-1, 2]})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"ZeroSize", R"({"size": [0, 2]})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"HugeSize", R"({"size": [1e300, 2]})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"SizeOfThree", R"({"size": [1, 2, 3]})", SpriteShape::Rect, Color::white(), {1, 1}, true},
        EntryCase{"SizeNotNumbers", R"({"size": ["1", "2"]})", SpriteShape::Rect, Color::white(), {1, 1}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// One "picture" value and the picture it must yield. The label flag here belongs to the picture
// and is separate from the label text of the look around it.
struct PictureCase {
    const char* name;
    const char* picture;
    const char* code;  // as written back; "": no picture
    float size;
    Color tint;
    bool backing;
    bool label;
    bool warns;
};

void PrintTo(const PictureCase& k, std::ostream* os) {
    *os << k.name;
}

class SpritePictureTest : public testsupport::EngineTest, public ::testing::WithParamInterface<PictureCase> {};

// Every case sits inside the same valid circle entry labelled "B", so the test can also show that
// a refused picture leaves the surrounding fields alone. The two closing braces end that entry and
// the catalogue object.
TEST_P(SpritePictureTest, PicturesAreReadDefensively) {
    const PictureCase& k = GetParam();
    LogCapture log;
    SpriteCatalog& c = SpriteCatalog::Current();
    c.LoadFromText(std::string(R"({"S": {"shape": "circle", "label": "B", "picture": )") + k.picture + "}}", "case");
    const SpriteLook& look = c.Find("S");
    EXPECT_EQ(look.picture.code.ToString(), k.code);
    EXPECT_FLOAT_EQ(look.picture.size, k.size);
    EXPECT_EQ(look.picture.tint, k.tint);
    EXPECT_EQ(look.picture.backing, k.backing);
    EXPECT_EQ(look.picture.label, k.label);
    EXPECT_EQ(look.shape, SpriteShape::Circle) << "the shape look stays for when the picture cannot be drawn";
    EXPECT_EQ(look.label, "B");
    EXPECT_EQ(log.Count("", LogLevel::Warn) > 0, k.warns);
}

// A bad code refuses the whole picture, so NoCode also loses its size of 2; a bad size or tint
// only falls back to its own default and keeps the code. The number 127828 equals hex 1F354 but is
// refused because it is not text. Surrogates, control characters and values above U+10FFFF are
// refused too. Up to ten code points are accepted, and an eleventh refuses the sequence instead of
// cutting it. The joiner U+200D must stand singly between two other points. Accepted codes are
// written back in upper case, with U+ and single spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePictureTest,
    ::testing::Values(
        PictureCase{"Complete",
                    R"({"code": "U+1F354", "size": 0.8, "tint": "#FF000080", "backing": true, "label": true})",
                    "U+1F354",
                    0.8f,
                    {1, 0, 0, 128 / 255.0f},
                    true,
                    true,
                    false},
        PictureCase{"CodeAlone", R"("U+1F9DF")", "U+1F9DF", 1, Color::white(), false, false, false},
        PictureCase{"BareHex", R"({"code": "2b50"})", "U+2B50", 1, Color::white(), false, false, false},
        PictureCase{"NoCode", R"({"size": 2})", "", 1, Color::white(), false, false, true},
        PictureCase{"CodeNotHex", R"({"code": "U+BURGER"})", "", 1, Color::white(), false, false, true},
        PictureCase{"Surrogate", R"({"code": "U+D83C"})", "", 1, Color::white(), false, false, true},
        PictureCase{"PastUnicode", R"({"code": "U+110000"})", "", 1, Color::white(), false, false, true},
        PictureCase{"Control", R"({"code": "U+0007"})", "", 1, Color::white(), false, false, true},
        PictureCase{"CodeANumber", R"({"code": 127828})", "", 1, Color::white(), false, false, true},
        PictureCase{"BadSize", R"({"code": "U+1F354", "size": -1})", "U+1F354", 1, Color::white(), false, false, true},
        PictureCase{"BadTint", R"({"code": "U+1F354", "tint": "green"})", "U+1F354", 1, Color::white(), false, false,
                    true},
        // Sequences: the code points in order, separated by spaces.
        PictureCase{"Sequence", R"({"code": "U+1F9D1 U+200D U+1F373", "backing": true})", "U+1F9D1 U+200D U+1F373", 1,
                    Color::white(), true, false, false},
        PictureCase{"SequenceAlone", R"("U+1F9D1 U+1F3FD U+200D U+1F373")", "U+1F9D1 U+1F3FD U+200D U+1F373", 1,
                    Color::white(), false, false, false},
        PictureCase{"SequenceLooselySpaced", R"({"code": "  1f468\t200d  U+1F4BB "})", "U+1F468 U+200D U+1F4BB", 1,
                    Color::white(), false, false, false},
        PictureCase{"TenCodePoints", R"("U+1F9D1 U+1F3FB U+200D U+2764 U+FE0F U+200D U+1F48B U+200D U+1F9D1 U+1F3FC")",
                    "U+1F9D1 U+1F3FB U+200D U+2764 U+FE0F U+200D U+1F48B U+200D U+1F9D1 U+1F3FC", 1, Color::white(),
                    false, false, false},
        PictureCase{"ElevenCodePoints",
                    R"("U+1F9D1 U+1F3FB U+200D U+2764 U+FE0F U+200D U+1F48B U+200D U+1F9D1 U+1F3FC U+FE0F")", "", 1,
                    Color::white(), false, false, true},
        PictureCase{"OneBadPointInASequence", R"("U+1F9D1 U+200D U+PAN")", "", 1, Color::white(), false, false, true},
        PictureCase{"ControlInASequence", R"("U+1F9D1 U+0007 U+1F373")", "", 1, Color::white(), false, false, true},
        PictureCase{"CommasBetween", R"("U+1F9D1,U+200D,U+1F373")", "", 1, Color::white(), false, false, true},
        PictureCase{"JoinerFirst", R"("U+200D U+1F373")", "", 1, Color::white(), false, false, true},
        PictureCase{"JoinerLast", R"("U+1F9D1 U+200D")", "", 1, Color::white(), false, false, true},
        PictureCase{"JoinerAlone", R"("U+200D")", "", 1, Color::white(), false, false, true},
        PictureCase{"JoinersDoubled", R"("U+1F9D1 U+200D U+200D U+1F373")", "", 1, Color::white(), false, false, true},
        PictureCase{"OnlySpaces", R"("   ")", "", 1, Color::white(), false, false, true},
        PictureCase{"AList", R"({"code": ["U+1F9D1", "U+200D", "U+1F373"]})", "", 1, Color::white(), false, false,
                    true}),
    [](const auto& p) { return std::string(p.param.name); });

// A load replaces the earlier content even when it fails, so the shipped entries are gone after
// the broken text. Valid JSON whose top level is not an object leaves the catalogue empty as well.
TEST_F(SpriteCatalogTest, MalformedFilesLeaveAnEmptyCatalogue) {
    LogCapture log;
    SpriteCatalog& c = SpriteCatalog::Current();
    c.LoadFromText("{ not json", "broken");
    EXPECT_EQ(c.size(), 0u);
    EXPECT_TRUE(log.Contains("broken", LogLevel::Error));
    c.LoadFromText(R"(["Square"])", "array");
    EXPECT_EQ(c.size(), 0u);
    // Bad entries are dropped one by one: 5 is not an object and is reported, "_note" is not
    // counted as an entry, and the empty object "B" is accepted with defaults.
    c.LoadFromText(R"({"A": 5, "_note": "skipped quietly", "B": {}})", "mixed");
    EXPECT_EQ(c.size(), 1u);
    EXPECT_TRUE(c.Contains("B"));
    EXPECT_EQ(log.Count("\"A\" is not an object", LogLevel::Warn), 1);
}

// Bounds are computed on each call from the look and the current transform, so b has to be fetched
// again after every change.
TEST_F(SpriteCatalogTest, BoundsCoverTheSpriteThroughItsTransform) {
    SpriteCatalog::Current().LoadFromText(R"({"Box": {"size": [2, 1]}})", "test");
    GameObject* go = GameObject::Create("box");
    go->transform()->SetPosition({3, 4, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = "Box";
    Bounds b = sr->bounds();
    EXPECT_FLOAT_EQ(b.center.x, 3);
    EXPECT_FLOAT_EQ(b.center.y, 4);
    EXPECT_FLOAT_EQ(b.size.x, 2);
    EXPECT_FLOAT_EQ(b.size.y, 1);

    // The scale applies before the turn: 2 x 1 scaled by 2 and 3 gives 4 x 3, and the quarter turn
    // swaps that to 3 x 4. The rotation brings rounding, hence the tolerance.
    go->transform()->SetLocalScale({2, 3, 1});
    go->transform()->SetEulerAngles({0, 0, 90});
    b = sr->bounds();
    EXPECT_NEAR(b.size.x, 3, 1e-4) << "turned a quarter: height becomes width";
    EXPECT_NEAR(b.size.y, 4, 1e-4);

    // In this mode the renderer's own size replaces the catalogue's 2 x 1, so 1 x 1 under the same
    // scale gives 2 x 3.
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {1, 1};
    go->transform()->SetEulerAngles({0, 0, 0});
    b = sr->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4) << "sliced sprites cover `size` times the scale";
    EXPECT_NEAR(b.size.y, 3, 1e-4);

    // With no sprite name there is nothing to measure, and the size is zero even though scale and
    // draw mode are still set.
    sr->sprite.clear();
    EXPECT_EQ(sr->bounds().size, (Vector3{0, 0, 0}));
}

}  // namespace

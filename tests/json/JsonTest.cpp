/*
 * Checks the JSON layer that writes records from a list of their members and reads them back
 * leniently. Writing keeps the listed order and gives floats their shortest text. Reading starts
 * from the values the record already has: missing and unknown members pass silently, while members
 * of the wrong type keep their value and share one warning. A text that cannot be parsed, or whose
 * top value is of the wrong kind, fails as a whole and leaves the target alone. LogCapture must
 * exist before the call whose warnings it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "support/CaseName.h"

namespace jsontest {

// The numbers are what JSON holds, so renumbering changes the written form.
enum class Grade { Low = 0, Mid = 1, High = 2 };

struct Stats {
    // These defaults show up wherever a text leaves a member out: a wave read from {"hp":1}
    // becomes {1, 1.5}.
    int hp = 10;
    float speed = 1.5f;
    bool operator==(const Stats&) const = default;
};
GG_JSON_FIELDS(Stats, hp, speed);

// Members deliberately not in alphabetical order, to show that the listed order is the written one.
struct Recipe {
    // Defaults such as 7, 0.5 and "soup" differ from zero and empty, so a test can tell a member
    // left alone from one that was reset.
    int id = 7;
    float speed = 0.5f;
    std::string name = "soup";
    std::vector<int> steps{1, 2};
    std::optional<int> unlockLevel;
    std::int64_t bigId = 0;
    Grade grade = Grade::Mid;
    bool hot = true;
    Stats stats;
    std::vector<Stats> waves;
    std::map<std::string, Stats> byName;
    bool operator==(const Recipe&) const = default;
};
GG_JSON_FIELDS(Recipe, id, speed, name, steps, unlockLevel, bigId, grade, hot, stats, waves, byName);

class Secret {
public:
    Secret() = default;
    Secret(int code, std::string label) : code_(code), label_(std::move(label)) {}
    int code() const { return code_; }
    const std::string& label() const { return label_; }

private:
    int code_ = 3;
    std::string label_ = "x";
    // The list stands inside the class because code_ and label_ are private. The member names are
    // written as they are, underscore included.
    GG_JSON_FIELDS_INTRUSIVE(Secret, code_, label_);
};

}  // namespace jsontest

using engine::json;
using jsontest::Grade;
using jsontest::Recipe;
using jsontest::Stats;

namespace {

// This is the compact text of a default Recipe. It has to follow any change to the defaults of
// Recipe or Stats and to the order of their lists.
constexpr const char* kDefaultRecipeText =
    R"({"id":7,"speed":0.5,"name":"soup","steps":[1,2],"unlockLevel":null,"bigId":0,"grade":1,"hot":true,)"
    R"("stats":{"hp":10,"speed":1.5},"waves":[],"byName":{}})";

// Gives every member a value other than its default, so a member skipped in writing or reading
// shows up when two recipes are compared.
Recipe Busy() {
    Recipe r;
    r.id = -42;
    // The float sum rounds to 0.45000002, which differs from the float nearest to 0.45, so all
    // eight digits have to survive.
    r.speed = 0.15f + 0.15f + 0.15f;
    r.name = "Küche \"quoted\"\n";
    // An empty list must replace the default of two steps; a reader that only appended would leave
    // them there.
    r.steps = {};
    r.unlockLevel = 12;
    r.bigId = std::numeric_limits<std::int64_t>::min();
    r.grade = Grade::High;
    r.hot = false;
    r.stats = {99, 0.1f};
    r.waves = {{1, 2.0f}, {2, 3.25f}};
    // The map sorts its keys, so alpha is written before zeta whatever the order here.
    r.byName = {{"zeta", {5, 0.3f}}, {"alpha", {6, 1e-7f}}};
    return r;
}

// --- float text -------------------------------------------------------------------------------------------------

struct FloatCase {
    float value;
    const char* text;
};

// GoogleTest finds this through the argument's namespace and prints the text in place of the
// struct's raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.text;
}

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, MatchesTheDumperAndReadsBack) {
    const FloatCase c = GetParam();
    EXPECT_EQ(engine::FloatText(c.value), c.text);
    EXPECT_EQ(json(c.value).dump(), c.text);
    const float back = std::strtof(c.text, nullptr);
    // The bytes are compared because 0.0 and -0.0 are equal under == and a lost sign would pass.
    EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text << " does not read back to the same float";
}

// The cases lie on both sides of the switch to exponent form: 0.0001 is written plainly and 1e-05
// is not, 123456.5 plainly and 1e+06 is not. 3.4028235e+38 is the largest float, and 1e-45 stands
// for the smallest one above zero.
INSTANTIATE_TEST_SUITE_P(Json, FloatTextTest,
                         ::testing::Values(FloatCase{0.15f + 0.15f + 0.15f, "0.45000002"}, FloatCase{1.0f, "1.0"},
                                           FloatCase{0.1f, "0.1"}, FloatCase{-2.5f, "-2.5"}, FloatCase{0.0f, "0.0"},
                                           FloatCase{-0.0f, "-0.0"}, FloatCase{100000.0f, "100000.0"},
                                           FloatCase{123456.5f, "123456.5"}, FloatCase{1e6f, "1e+06"},
                                           FloatCase{0.0001f, "0.0001"}, FloatCase{1e-5f, "1e-05"},
                                           FloatCase{3.4028235e38f, "3.4028235e+38"}, FloatCase{1e-45f, "1e-45"},
                                           FloatCase{0.000244140625f, "0.00024414063"}),
                         testsupport::CaseName());

TEST(Json, FloatTextNamesNonFiniteValuesWhichTheDumperWritesAsNull) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(engine::FloatText(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(engine::FloatText(inf), "inf");
    EXPECT_EQ(engine::FloatText(-inf), "-inf");
    // JSON has no text for infinity or NaN, so the dumper differs from FloatText here.
    EXPECT_EQ(json::array({inf, std::nanf("")}).dump(), "[null,null]");
}

TEST(Json, FloatsInRecordsAndListsUseTheShortestText) {
    Recipe r;
    r.speed = 0.15f + 0.15f + 0.15f;
    r.waves = {{1, 1.0f}};
    const std::string text = engine::ToJsonText(r);
    EXPECT_NE(text.find(R"("speed":0.45000002,)"), std::string::npos) << text;
    // A whole number keeps its ".0", so that it parses as a float again and not as an integer.
    EXPECT_NE(text.find(R"("waves":[{"hp":1,"speed":1.0}])"), std::string::npos) << text;
    EXPECT_EQ(engine::ToJsonText(std::vector<float>{0.1f, 0.2f, 0.3f}), "[0.1,0.2,0.3]");
}

// --- order ------------------------------------------------------------------------------------------------------

TEST(Json, WritesMembersInListedOrderWithListedNames) {
    EXPECT_EQ(engine::ToJsonText(Recipe{}), kDefaultRecipeText);
}

TEST(Json, ParseThenDumpKeepsTheTextsOrder) {
    const std::string text = R"({"zeta":1,"alpha":{"y":2,"b":[3,{"q":null,"a":false}]},"mid":[1.0,0.45000002,-7]})";
    auto j = engine::ParseJson(text);
    ASSERT_TRUE(j);
    // Keys sorted by name would put alpha before zeta. Equal text shows that the order holds at
    // each depth, and that 1.0 does not turn into 1.
    EXPECT_EQ(engine::DumpJson(*j), text);
}

TEST(Json, TemplatedOnTheJsonType) {
    // ordered_json stores floats as double. The defaults 0.5 and 1.5 are exact in both widths, so
    // the text is the same.
    nlohmann::ordered_json ordered = Recipe{};
    EXPECT_EQ(ordered.dump(), kDefaultRecipeText);
    Recipe back = ordered.get<Recipe>();
    EXPECT_EQ(back, Recipe{});
}

// --- round trips ------------------------------------------------------------------------------------------------

TEST(Json, RoundTripKeepsEveryMember) {
    const Recipe original = Busy();
    // Indent -1 writes everything on one line, 2 writes a line for each member.
    for (int indent : {-1, 2}) {
        const std::string text = engine::ToJsonText(original, indent);
        Recipe back;
        engine::LogCapture log;
        ASSERT_TRUE(engine::FromJsonText(text, back)) << text;
        EXPECT_EQ(back, original) << text;
        EXPECT_EQ(engine::ToJsonText(back, indent), text);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(Json, Int64KeepsAllBits) {
    // The first value is 2^53 + 1, the smallest positive integer a double cannot hold; passing
    // through one would end it in 2 instead of 3.
    for (std::int64_t v : {std::int64_t{9007199254740993}, std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min()}) {
        Recipe r;
        r.bigId = v;
        const std::string text = engine::ToJsonText(r);
        // The comma in the search ends the number, so a longer one that merely starts with the
        // same digits does not match.
        EXPECT_NE(text.find("\"bigId\":" + std::to_string(v) + ","), std::string::npos) << text;
        EXPECT_EQ(engine::FromJson<Recipe>(*engine::ParseJson(text)).bigId, v);
    }
}

TEST(Json, EnumsAreWrittenAsIntegers) {
    Recipe r;
    r.grade = Grade::High;
    EXPECT_EQ(json(r)["grade"], 2);
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse(R"({"grade":0})")).grade, Grade::Low);
}

TEST(Json, PrivateMembersThroughTheIntrusiveList) {
    const std::string text = engine::ToJsonText(jsontest::Secret(8, "hidden"));
    EXPECT_EQ(text, R"({"code_":8,"label_":"hidden"})");
    jsontest::Secret back;
    ASSERT_TRUE(engine::FromJsonText(R"({"label_":"seen"})", back));
    // The text has no code_, so it keeps the 3 from the default constructor.
    EXPECT_EQ(back.code(), 3);
    EXPECT_EQ(back.label(), "seen");
}

TEST(Json, TopLevelListsAndMapsOfRecords) {
    const std::vector<Stats> list{{1, 0.5f}, {2, 0.25f}};
    EXPECT_EQ(engine::ToJsonText(list), R"([{"hp":1,"speed":0.5},{"hp":2,"speed":0.25}])");
    EXPECT_EQ(engine::FromJson<std::vector<Stats>>(json(list)), list);

    using StatsMap = std::map<std::string, Stats>;
    const StatsMap map{{"b", {1, 0.5f}}, {"a", {2, 2.0f}}};
    EXPECT_EQ(engine::FromJson<StatsMap>(json(map)), map);
    // An empty object still creates the map entry, filled with the defaults of Stats.
    EXPECT_EQ(engine::FromJson<StatsMap>(json::parse(R"({"x":{}})")).at("x"), Stats{});
}

// --- optional ---------------------------------------------------------------------------------------------------

TEST(Json, OptionalIsNullWhenEmpty) {
    Recipe r;
    EXPECT_TRUE(json(r)["unlockLevel"].is_null());
    r.unlockLevel = 0;
    EXPECT_EQ(json(r)["unlockLevel"], 0);

    Recipe withLevel;
    withLevel.unlockLevel = 5;
    // Starting from 5 shows that null clears the value. A target that was already empty would
    // prove nothing.
    Recipe fromNull = withLevel;
    ASSERT_TRUE(engine::FromJsonText(R"({"unlockLevel":null})", fromNull));
    EXPECT_EQ(fromNull.unlockLevel, std::nullopt);
    Recipe fromMissing;
    ASSERT_TRUE(engine::FromJsonText(R"({})", fromMissing));
    EXPECT_EQ(fromMissing.unlockLevel, std::nullopt);
    ASSERT_TRUE(engine::FromJsonText(R"({"unlockLevel":9})", fromMissing));
    EXPECT_EQ(fromMissing.unlockLevel, 9);

    // The serializer also serves plain nlohmann calls.
    EXPECT_EQ(json::parse("null").get<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(json::parse("4").get<std::optional<int>>(), 4);
}

// --- lenient reads ----------------------------------------------------------------------------------------------

TEST(Json, MissingMembersKeepTheirConstructorValues) {
    engine::LogCapture log;
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse("{}")), Recipe{});
    Recipe expected;
    expected.name = "pie";
    expected.stats.speed = 4.0f;
    // A nested record is read member by member as well: speed becomes 4 while hp keeps its 10.
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse(R"({"name":"pie","stats":{"speed":4.0}})")), expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Json, UnknownMembersAreIgnored) {
    engine::LogCapture log;
    Recipe expected;
    expected.id = 3;
    expected.stats.hp = 1;
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse(R"({"extra":{"deep":[1]},"id":3,"stats":{"hp":1,"x":"y"},"z":5})")),
              expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Json, NullReadsAsEmptyListStringMapAndDefaultRecord) {
    Recipe start = Busy();
    engine::LogCapture log;
    ASSERT_TRUE(engine::FromJsonText(
        R"({"steps":null,"name":null,"byName":null,"waves":null,"stats":null,"unlockLevel":null})", start));
    // Null empties lists, strings, maps and optionals. A plain number takes no null; it keeps its
    // value and is reported, as the wrong-type cases show.
    Recipe expected = Busy();
    expected.steps.clear();
    expected.name.clear();
    expected.byName.clear();
    expected.waves.clear();
    expected.unlockLevel.reset();
    EXPECT_EQ(start, expected);  // a null record keeps its members
    EXPECT_TRUE(log.lines().empty());
}

struct WrongCase {
    const char* member;                   // a member that does not fit, written after "name":"pie"
    const char* path;                     // how the warning names it
    std::function<void(Recipe&)> change;  // what still changes besides the name
};
void PrintTo(const WrongCase& c, std::ostream* os) {
    *os << c.member;
}

class WrongTypeTest : public ::testing::TestWithParam<WrongCase> {};

// The good name stands before the bad member in each text, so the comparison shows that one misfit
// does not undo what was read.
TEST_P(WrongTypeTest, KeepsTheMembersValueAndNamesItOnce) {
    const WrongCase& c = GetParam();
    const std::string text = std::string(R"({"name":"pie",)") + c.member + "}";
    Recipe expected;
    expected.name = "pie";
    // The cases that pass nullptr hold an empty function, which must not be called; they expect no
    // change but the name.
    if (c.change) c.change(expected);

    engine::LogCapture log;
    Recipe got;
    // A misfit inside the record is no failure: the read returns true and only warns.
    EXPECT_NO_THROW(EXPECT_TRUE(engine::FromJsonText(text, got)));
    EXPECT_EQ(got, expected) << text;
    ASSERT_EQ(log.lines().size(), 1u) << text;
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warn);
    EXPECT_TRUE(log.Contains("reading Recipe")) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains(std::string("'") + c.path + "'")) << log.lines()[0].text;
}

// 4294967296 is 2^32 and too large for int, 18446744073709551615 is 2^64 - 1 and too large for a
// signed 64-bit integer. A misfitting item makes its whole list keep the old value, as with
// steps[1] and waves[1]. A misfit inside a record in a list costs that one member, as with
// waves[1].hp.
INSTANTIATE_TEST_SUITE_P(
    Json, WrongTypeTest,
    ::testing::Values(
        WrongCase{R"("id":"seven")", "id", nullptr}, WrongCase{R"("id":5.5)", "id", nullptr},
        WrongCase{R"("id":4294967296)", "id", nullptr}, WrongCase{R"("id":true)", "id", nullptr},
        WrongCase{R"("speed":"fast")", "speed", nullptr}, WrongCase{R"("speed":null)", "speed", nullptr},
        WrongCase{R"("steps":{"a":1})", "steps", nullptr}, WrongCase{R"("steps":[1,"x",3])", "steps[1]", nullptr},
        WrongCase{R"("bigId":18446744073709551615)", "bigId", nullptr},
        WrongCase{R"("grade":"High")", "grade", nullptr}, WrongCase{R"("hot":1)", "hot", nullptr},
        WrongCase{R"("unlockLevel":"3")", "unlockLevel", nullptr}, WrongCase{R"("stats":[1])", "stats", nullptr},
        WrongCase{R"("stats":{"hp":"x","speed":2.0})", "stats.hp", [](Recipe& r) { r.stats.speed = 2.0f; }},
        WrongCase{R"("waves":[{"hp":1},{"hp":true}])", "waves[1].hp",
                  [](Recipe& r) {
                      // The first wave lacks speed and gets 1.5; the second has its hp refused and
                      // so equals a default Stats.
                      r.waves = {{1, 1.5f}, {}};
                  }},
        WrongCase{R"("waves":[{"hp":1},7])", "waves[1]", nullptr},
        WrongCase{R"("byName":{"a":{"speed":"x"}})", "byName[\"a\"].speed",
                  [](Recipe& r) {
                      // The entry is made although its only member was refused.
                      r.byName = {{"a", {}}};
                  }}),
    [](const ::testing::TestParamInfo<WrongCase>& param) { return "Case" + std::to_string(param.index); });

TEST(Json, IntegralFloatReadsAsAnInteger) {
    engine::LogCapture log;
    // -1e10 lies outside the range of int but is whole, and a float holds it exactly, so the
    // 64-bit member takes it without a warning.
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse(R"({"id":3.0,"bigId":-1e10})")).bigId, -10000000000);
    EXPECT_EQ(engine::FromJson<Recipe>(json::parse(R"({"id":3.0})")).id, 3);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Json, OneWarningNamesEveryWrongMemberOfARead) {
    engine::LogCapture log;
    const Recipe r = engine::FromJson<Recipe>(json::parse(R"({"id":"a","speed":[],"name":"ok"})"));
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.speed, 0.5f);
    EXPECT_EQ(r.name, "ok");
    ASSERT_EQ(log.lines().size(), 1u);
    // The warning gives the kind that was found as well as the member's path, and both misfits
    // share one line.
    EXPECT_TRUE(log.Contains("'id' (string,"));
    EXPECT_TRUE(log.Contains("'speed' (array,"));
}

TEST(Json, WrongTypeThroughPlainGetDoesNotThrow) {
    engine::LogCapture log;
    Stats s;
    // The conversion reports through the log by itself, so callers of plain get are spared
    // nlohmann's type exception too.
    EXPECT_NO_THROW(s = json::parse(R"({"hp":"x"})").get<Stats>());
    EXPECT_EQ(s, Stats{});
    EXPECT_TRUE(log.Contains("reading Stats"));
}

// Infinity does not survive a round trip: it is written as null, null does not fit a float, and
// speed ends at its default 0.5.
TEST(Json, NonFiniteFloatIsWrittenAsNullAndReadsAsTheDefault) {
    Recipe r;
    r.speed = std::numeric_limits<float>::infinity();
    const std::string text = engine::ToJsonText(r);
    EXPECT_NE(text.find(R"("speed":null)"), std::string::npos);
    engine::LogCapture log;
    EXPECT_EQ(engine::FromJson<Recipe>(*engine::ParseJson(text)).speed, 0.5f);
}

// --- text helpers -----------------------------------------------------------------------------------------------

class BadTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BadTextTest, IsAParseErrorAndLeavesTheValue) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::ParseJson(GetParam()));
    // The target starts away from the defaults, so a reader that reset it before failing would be
    // noticed.
    Recipe r = Busy();
    EXPECT_FALSE(engine::FromJsonText(GetParam(), r));
    EXPECT_EQ(r, Busy());
    EXPECT_TRUE(log.Contains("json: parse error", engine::LogLevel::Warn));
}

// The last case is well-formed, but its 100000 levels are far beyond the nesting limit, so it is
// refused with the same parse error as the malformed ones.
INSTANTIATE_TEST_SUITE_P(Json, BadTextTest,
                         ::testing::Values("", "   ", "{", R"({"id":)", "[1,]", "nul", R"({"a":1}x)", "{'a':1}",
                                           R"({"a":"\u12"})", std::string(100000, '[') + std::string(100000, ']')),
                         testsupport::CaseName());

// A number the float type cannot hold costs its own member only, never the rest of a saved text.
TEST(Json, ANumberBeyondTheFloatRangeCostsOnlyItsMember) {
    // The largest float is about 3.4e38. The long bigId has no exponent, but it is too large for a
    // 64-bit integer and ends up beyond the float range as well.
    const std::string text =
        R"({"id":5,"speed":1e39,"name":"pie","stats":{"hp":3,"speed":-4.5E+40},"steps":[1, 2e50 ,3],)"
        R"("bigId":100000000000000000000000000000000000000000,"waves":[{"hp":2}],"hot":true})";
    engine::LogCapture log;
    Recipe got = Busy();
    ASSERT_TRUE(engine::FromJsonText(text, got));
    Recipe expected = Busy();
    expected.id = 5;
    expected.name = "pie";
    // Only hp is replaced; stats.speed keeps Busy's 0.1 because its number is out of range.
    expected.stats.hp = 3;
    // Items of a list that is read start from the defaults of Stats, so speed is 1.5 and not the
    // 2.0 of the wave that stood there before.
    expected.waves = {{2, 1.5f}};
    expected.hot = true;
    EXPECT_EQ(got, expected) << "speed, stats.speed, bigId and the list with a bad item keep their values";
    for (const char* bad :
         {"'1e39' at offset 16", "'-4.5E+40'", "'2e50'", "'100000000000000000000000000000000000000000'"})
        EXPECT_TRUE(log.Contains(bad, engine::LogLevel::Warn)) << bad;

    const auto j = engine::ParseJson(text);
    ASSERT_TRUE(j);
    // Leaving the member out makes it count as missing, so the record later keeps its own value.
    EXPECT_FALSE(j->contains("speed")) << "a bad member is left out of its object";
    // Dropping the item would move the 3 to another index. The null is what makes the integer list
    // as a whole not fit.
    EXPECT_EQ(engine::DumpJson((*j)["steps"]), "[1,null,3]") << "a bad list item is null, the others keep their places";

    // Texts that only look like numbers and the nulls around the bad ones stay as they are.
    EXPECT_EQ(
        engine::DumpJson(*engine::ParseJson(R"([null,"1e39\"",{"a":null,"b":1e39,"c":null,"d":-1e39},1e39,null])")),
        R"([null,"1e39\"",{"a":null,"c":null},null,null])");
    // A number with no container around it has nothing to be left out of, so it becomes null.
    EXPECT_EQ(engine::DumpJson(*engine::ParseJson("1e39")), "null");
    // The warnings gathered above would otherwise make the check for silence fail.
    log.Clear();
    EXPECT_EQ(engine::DumpJson(*engine::ParseJson("[3.4028235e38,1e-50]")), "[3.4028235e+38,0.0]");
    EXPECT_TRUE(log.lines().empty()) << "the largest float and a number that rounds to 0 are in range";
}

// The reader's fast scanner and the full parser must give the same document, value kinds and float bits included,
// on the shapes where they could part: signs, float edges, long numbers, escapes, raw UTF-8, depth, a byte order mark.
TEST(Json, ParsedDocumentsAreTheFullParsersToTheBit) {
    // One shape a text: a text with anything the scanner leaves alone is read by the full parser as a whole.
    const std::vector<std::string> texts = {
        R"({"a":-0,"b":0,"c":-1,"d":123456789012345678,"f":-12345678901234567})",
        R"([18446744073709551615,-9223372036854775808,123456789012345678901])",
        R"([3.4028235e38,1.17549435e-38,0.30000001192092896,16777217,1.5E+3,-2.5e-3,0.0,-0.0,1e-2])",
        R"([1e-45,1e-50])",
        R"({"k\u0041\ud83d\ude00":"\"\\\/\b\f\n\r\t","\u00e9":"é◆","dup":1,"dup":[true,false,null]})",
        "\xef\xbb\xbf{\"bom\": 1}",
        " \t\r\n[ { } , [ ] , \"\" ] \n",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : texts) {
        const std::optional<engine::json> read = engine::ParseJson(text);
        ASSERT_TRUE(read.has_value()) << text;
        // The reference is the library's own parser, run on the same text.
        const engine::json full = engine::json::parse(text);
        // A std::function is needed because the lambda calls itself. A failed ASSERT in it leaves
        // only the current call, so the comparison goes on with the neighbouring values.
        std::function<void(const engine::json&, const engine::json&)> same = [&](const engine::json& a,
                                                                                 const engine::json& b) {
            // The kinds are compared first because == treats a signed and an unsigned number of
            // the same value as equal.
            ASSERT_EQ(a.type(), b.type()) << text;
            if (a.is_number_float()) {
                // Comparing bytes tells -0.0 from 0.0.
                const float x = a.get<float>(), y = b.get<float>();
                EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << text;
            } else if (a.is_structured()) {
                // Both containers are walked in step below, so unequal sizes would run one
                // iterator past its end.
                ASSERT_EQ(a.size(), b.size()) << text;
                auto i = a.begin(), j = b.begin();
                for (; i != a.end(); ++i, ++j) {
                    // key() may be asked only of an object's iterator; on an array it throws.
                    if (a.is_object()) EXPECT_EQ(i.key(), j.key()) << text;
                    same(*i, *j);
                }
            } else {
                EXPECT_EQ(a, b) << text;
            }
        };
        same(*read, full);
    }
}

TEST(Json, DeepButBoundedNestingParses) {
    // 500 levels stay under the limit of 512.
    EXPECT_TRUE(engine::ParseJson(std::string(500, '[') + std::string(500, ']')));
}

// The limit counts containers as the parser meets them, whatever the text's shape: brackets in strings, escaped
// quotes and closings of other containers do not fool it, either side of the limit.
TEST(Json, NestingBeyondTheLimitIsRefusedHoweverItIsWritten) {
    // Builds nested containers that alternate between array and object and closes them in reverse
    // order: nest(3, "1") gives [{"k":[1]}].
    auto nest = [](int depth, const std::string& inner) {
        std::string t;
        for (int i = 0; i < depth; ++i) t += i % 2 ? R"({"k":)" : "[";
        t += inner;
        for (int i = depth - 1; i >= 0; --i) t += i % 2 ? "}" : "]";
        return t;
    };
    // This is one string holding 1200 opening brackets with an escaped quote between them. None of
    // them opens a container, and the quote does not end the string.
    const std::string brackets = "\"" + std::string(600, '[') + "\\\"" + std::string(600, '{') + "\"";
    struct Case {
        std::string text;
        bool parses;
    };
    // 512 levels is the deepest that parses. The string case puts one array around 512 levels,
    // which makes 513. The case with three empty arrays makes 1 + 511 + 1 = 513 as well, since
    // those arrays are closed and no longer count.
    const Case cases[] = {
        {nest(511, "1"), true},
        {nest(512, "1"), true},
        {nest(513, "1"), false},
        {nest(700, "1"), false},
        {nest(3, brackets), true},
        {"[" + brackets + "," + nest(512, "2") + "]", false},
        {"[[],[],[]," + nest(511, "[]") + "]", false},
        {nest(200, "[]") + "," + nest(200, "[]"), false},  // not JSON at all
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The trace shows the first 40 characters, as a text can run to well over a thousand.
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto j = engine::ParseJson(c.text);
        EXPECT_EQ(j.has_value(), c.parses);
        if (!c.parses) EXPECT_TRUE(log.Contains("json: parse error", engine::LogLevel::Warn));
    }
    const auto j = engine::ParseJson(nest(3, brackets));
    ASSERT_TRUE(j);
    // The path follows nest(3): array, object, array. Parsing has turned the escaped quote into a
    // plain one.
    EXPECT_EQ((*j)[0]["k"][0], std::string(600, '[') + "\"" + std::string(600, '{'));
}

TEST(Json, TopValueOfTheWrongKindIsRefused) {
    engine::LogCapture log;
    Recipe r = Busy();
    // Unlike a misfitting member, a top value of the wrong kind makes the read return false, and
    // the target stays as it was.
    EXPECT_FALSE(engine::FromJsonText("[1,2]", r));
    EXPECT_EQ(r, Busy());
    EXPECT_TRUE(log.Contains("'(top)' (array, expected object)"));
    std::vector<int> v{4};
    // The same holds for a list as the target: an object in its place is refused and the 4 stays.
    EXPECT_FALSE(engine::FromJsonText(R"({"a":1})", v));
    EXPECT_EQ(v, std::vector<int>{4});
}

TEST(Json, InvalidUtf8IsReplacedWhenWritten) {
    Recipe r;
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on it by default.
    r.name = "a\xff";
    std::string text;
    EXPECT_NO_THROW(text = engine::ToJsonText(r));
    // EF BF BD is U+FFFD, the replacement character. It stands in for the bad byte alone, so the
    // "a" before it survives.
    EXPECT_NE(text.find("\"name\":\"a\xEF\xBF\xBD\""), std::string::npos) << text;
}

}  // namespace

/*
 * Pins down the text and number helpers of the data layer, then the arc motion that throws an
 * object to a local position. Table-driven suites feed one row at a time to a static helper and
 * compare the result with the text or value stored in that row. Plain tests cover refusals and
 * edge values that do not fit a table. The tests that need objects, scenes or frames build on the
 * engine fixture and advance time themselves with StepFrame, so nothing moves between two steps.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "data/AppConfig.h"
#include "data/ConversionTime.h"
#include "data/DataChange.h"
#include "data/ObjectDoLocalPath.h"
#include "data/RemoveCloneString.h"
#include "data/StringUtils.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg::DataCollection {
namespace {

// One amount with its expected short form. The digit count is half the number of decimals kept at
// most: digit 1 turns 1234 into "1.23K", digit 0 turns it into "1K".
struct CurrencyCase {
    std::int64_t num;
    int digit;
    std::string text;
};

// GoogleTest finds PrintTo through the argument's namespace and uses it in failure messages in
// place of a raw dump of the struct.
void PrintTo(const CurrencyCase& c, std::ostream* os) {
    *os << c.num << " to " << c.digit << " digits";
}

class FormatCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(FormatCurrencyTest, WritesTheShortForm) {
    EXPECT_EQ(StringUtils::FormatCurrency(GetParam().num, GetParam().digit), GetParam().text);
}

// The unit is chosen before rounding, so 999999 stays in thousands and becomes "1000K" rather than
// "1M". Trailing zeros are dropped, as in "1.5M". Negative amounts, amounts below 1000 and amounts
// from 1000000000000 up are written in full, and the two int64 limits check that the plain path
// copes with the whole range.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatCurrencyTest,
    ::testing::Values(CurrencyCase{999, 1, "999"}, CurrencyCase{1000, 1, "1K"}, CurrencyCase{1234, 1, "1.23K"},
                      CurrencyCase{1235, 1, "1.24K"}, CurrencyCase{999999, 1, "1000K"}, CurrencyCase{1000000, 1, "1M"},
                      CurrencyCase{1500000, 1, "1.5M"}, CurrencyCase{2000000000, 1, "2B"},
                      CurrencyCase{1000000000000, 1, "1000000000000"}, CurrencyCase{-1500, 1, "-1500"},
                      CurrencyCase{1234, 0, "1K"}, CurrencyCase{1500, 0, "2K"}, CurrencyCase{1000, 0, "1K"},
                      CurrencyCase{0, 1, "0"},
                      CurrencyCase{std::numeric_limits<std::int64_t>::max(), 1, "9223372036854775807"},
                      CurrencyCase{std::numeric_limits<std::int64_t>::min(), 1, "-9223372036854775808"},
                      CurrencyCase{-2000000000000, 0, "-2000000000000"}),
    testsupport::CaseName());

TEST(FormatCurrencyLocaleTest, TheDecimalSeparatorIsAlwaysAPoint) {
    // The locale belongs to the whole process, so it must be put back for later tests. The name is
    // copied into a string because the next setlocale call may overwrite the buffer this pointer
    // refers to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A comma locale when the machine has one; the text must not follow it either way.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(StringUtils::FormatCurrency(1234, 1), "1.23K");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// With digit 1 two decimals survive, so 1.235 becomes 1.24. A half moves towards positive
// infinity, not away from zero, which is why -1.5 becomes -1 and not -2.
TEST(RoundTest, HalvesGoUpAtTwiceTheDigits) {
    EXPECT_FLOAT_EQ(StringUtils::Round(1.235f, 1), 1.24f);
    EXPECT_FLOAT_EQ(StringUtils::Round(1.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(StringUtils::Round(-1.5f, 0), -1.0f);
    EXPECT_FLOAT_EQ(StringUtils::Round(3e9f, 0), 3e9f) << "a whole part beyond 32 bits does not wrap";
}

// A number of seconds with the text expected from each of the four formats.
struct TimeCase {
    int time;
    std::string minuteSecond, minuteSecondWithoutM, hourMinuteSecond, dayHourMinute;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.time << " s";
}

class ConversionTimeTest : public ::testing::TestWithParam<TimeCase> {};

// All four formats are checked from the same input, so a row also shows how they differ in their
// largest unit.
TEST_P(ConversionTimeTest, WritesEachFormat) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(ConversionTime::ConversionMinuteAndSecond(c.time), c.minuteSecond);
    EXPECT_EQ(ConversionTime::ConversionMinuteAndSecondWithoutM(c.time), c.minuteSecondWithoutM);
    EXPECT_EQ(ConversionTime::ConversionSecondReturnTime(c.time), c.hourMinuteSecond);
    EXPECT_EQ(ConversionTime::ConversionSecondReturnTimeDayHourAndMinute(c.time), c.dayHourMinute);
}

// The largest unit of each format absorbs the rest instead of wrapping. 90061 is 86400 + 3600 + 60
// + 1, which reads as 1501 minutes, as 25 hours, or as one day, one hour and one minute. Two
// digits are a minimum width, so 1439 minutes keeps all four. The day format drops the seconds, so
// 59 shows no time at all.
INSTANTIATE_TEST_SUITE_P(Seconds, ConversionTimeTest,
                         ::testing::Values(TimeCase{0, "00M 00S", "00:00", "00:00:00", "00D 00H 00M"},
                                           TimeCase{59, "00M 59S", "00:59", "00:00:59", "00D 00H 00M"},
                                           TimeCase{65, "01M 05S", "01:05", "00:01:05", "00D 00H 01M"},
                                           TimeCase{299, "04M 59S", "04:59", "00:04:59", "00D 00H 04M"},
                                           TimeCase{600, "10M 00S", "10:00", "00:10:00", "00D 00H 10M"},
                                           TimeCase{3600, "60M 00S", "60:00", "01:00:00", "00D 01H 00M"},
                                           TimeCase{3661, "61M 01S", "61:01", "01:01:01", "00D 01H 01M"},
                                           TimeCase{36000, "600M 00S", "600:00", "10:00:00", "00D 10H 00M"},
                                           TimeCase{86399, "1439M 59S", "1439:59", "23:59:59", "00D 23H 59M"},
                                           TimeCase{90061, "1501M 01S", "1501:01", "25:01:01", "01D 01H 01M"}),
                         testsupport::CaseName());

struct FloatCase {
    std::string text;
    float value;
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << "text " << c.text;
}

class StringReturnFloatTest : public ::testing::TestWithParam<FloatCase> {};

// Both entry points must agree on text that can be read. The second result is dereferenced
// unchecked, so a row here must be readable; refused texts belong in the separate test below.
TEST_P(StringReturnFloatTest, ReadsTheDecimalText) {
    EXPECT_FLOAT_EQ(DataChange::StringReturnFloat(GetParam().text), GetParam().value);
    EXPECT_FLOAT_EQ(*DataChange::TryStringReturnFloat(GetParam().text), GetParam().value);
}

// "1.05" guards the zero after the point, which would be lost if the fraction were read as a bare
// 5. "-0.5" guards the sign when the whole part is zero. A second point ends the number, so
// "4.5.9" gives 4.5, and empty text gives 0. The last row has more fraction digits than a 64-bit
// integer can hold.
INSTANTIATE_TEST_SUITE_P(Texts, StringReturnFloatTest,
                         ::testing::Values(FloatCase{"7", 7}, FloatCase{"3.25", 3.25f}, FloatCase{"1.05", 1.05f},
                                           FloatCase{"-0.5", -0.5f}, FloatCase{"-2.25", -2.25f}, FloatCase{" 12 ", 12},
                                           FloatCase{"4.5.9", 4.5f}, FloatCase{"", 0},
                                           FloatCase{"0.1234567890123456789012", 0.12345679f}),
                         testsupport::CaseName());

// Blanks are accepted around the number but not inside it. Malformed text and a value out of range
// raise different exceptions: 2147483648 is one more than the largest int, while -2147483648 is
// still accepted. The Try form reports failure as an empty result instead of throwing.
TEST(DataChangeTest, IntegersAllowBlanksAndASignAndRefuseTheRest) {
    EXPECT_EQ(DataChange::StringReturnInt(" -42 "), -42);
    EXPECT_EQ(DataChange::StringReturnInt("+7"), 7);
    EXPECT_EQ(DataChange::StringReturnInt(""), 0);
    EXPECT_EQ(DataChange::StringReturnInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_THROW(DataChange::StringReturnInt("12a"), std::invalid_argument);
    EXPECT_THROW(DataChange::StringReturnInt("1 2"), std::invalid_argument);
    EXPECT_THROW(DataChange::StringReturnInt("2147483648"), std::out_of_range);
    EXPECT_FALSE(DataChange::TryStringReturnInt("abc"));
    EXPECT_EQ(DataChange::TryStringReturnInt("15"), 15);
}

// A point needs digits on both sides, and neither exponents nor a doubled sign are accepted. Each
// text goes through both forms, so that they refuse the same input.
TEST(DataChangeTest, FloatsThatAreNotNumbersAreRefused) {
    for (const char* bad : {"3.", "x.5", "1.2e3", "--1.5", "abc"}) {
        EXPECT_THROW(DataChange::StringReturnFloat(bad), std::invalid_argument) << bad;
        EXPECT_FALSE(DataChange::TryStringReturnFloat(bad)) << bad;
    }
}

// The word "false" and empty text both count as true, because the comparison is with "0" alone.
TEST(DataChangeTest, OnlyZeroIsFalse) {
    EXPECT_FALSE(DataChange::StringReturnBool("0"));
    EXPECT_TRUE(DataChange::StringReturnBool("false"));
    EXPECT_TRUE(DataChange::StringReturnBool(""));
    EXPECT_TRUE(DataChange::StringReturnBool("1"));
}

TEST(DataChangeTest, VectorsReadBothTexts) {
    const Vector2 v = DataChange::StringReturnVector2("1.5", "-3");
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -3.0f);
}

// Matching is case-sensitive, and empty or unmatched names give None. The two casts pin the
// numeric values of the enumerators, so inserting one ahead of them shows up here.
TEST(DataChangeTest, LookAtKindsAreFoundByTheirExactName) {
    EXPECT_EQ(DataChange::GetLookAtStatus(""), LookAtStatus::None);
    EXPECT_EQ(DataChange::GetLookAtStatus("PanelCreateDoor"), LookAtStatus::PanelCreateDoor);
    EXPECT_EQ(static_cast<int>(DataChange::GetLookAtStatus("PanelCreateTable03")), 10);
    EXPECT_EQ(static_cast<int>(DataChange::GetLookAtStatus("PanelUpgradeTableFour053")), 123);
    EXPECT_EQ(DataChange::GetLookAtStatus("panelcreatedoor"), LookAtStatus::None);
}

// A decorated object name with what is left after removing the clone suffix alone, and after
// removing the map prefix as well.
struct NameCase {
    std::string name, withoutClone, withoutMapAndClone;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoveCloneStringTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(RemoveCloneStringTest, StripsTheDecorations) {
    EXPECT_EQ(RemoveCloneString::RemoveWithName(GetParam().name), GetParam().withoutClone);
    EXPECT_EQ(RemoveCloneString::RemoveWithNameAndMapName(GetParam().name, "HamburgerScene"),
              GetParam().withoutMapAndClone);
}

// The prefix goes only when it names the map passed in, so the FactoryScene row keeps its prefix
// when HamburgerScene is asked for. Repeated suffixes all go, as "A(Clone)(Clone)" shows.
INSTANTIATE_TEST_SUITE_P(
    Names, RemoveCloneStringTest,
    ::testing::Values(NameCase{"Table01(Clone)", "Table01", "Table01"}, NameCase{"Table01", "Table01", "Table01"},
                      NameCase{"Map_HamburgerScene_Car(Clone)", "Map_HamburgerScene_Car", "Car"},
                      NameCase{"Map_FactoryScene_Car(Clone)", "Map_FactoryScene_Car", "Map_FactoryScene_Car"},
                      NameCase{"A(Clone)(Clone)", "A", "A"}),
    testsupport::CaseName());

using ActiveMapNameTest = testsupport::EngineTest;

// This overload takes no map name and finds it through AppConfig, AppEnter and the active scene's
// build index. Index 3 selects "FactoryScene" from mapNames. The scene itself is registered as
// "Factory", so using the scene's own name would not strip the prefix.
TEST_F(ActiveMapNameTest, TheMapNameComesFromTheActiveBuildIndex) {
    GameObject* root = GameObject::Create("Managers");
    auto* enter = root->AddComponent<AppEnter>();
    enter->mapNames = {"StartScene", "HospitalScene", "HamburgerScene", "FactoryScene", "BattleScene"};
    root->AddComponent<AppConfig>()->appEnter = enter;
    SceneManager::RegisterScene(3, "Factory", [](Scene&) {});
    SceneManager::LoadScene(3);
    StepFrame();
    EXPECT_EQ(RemoveCloneString::RemoveWithNameAndMapName("Map_FactoryScene_Table(Clone)"), "Table");
}

class ArcTest : public testsupport::EngineTest {};

TEST_F(ArcTest, TheArcRisesAboveTheMiddleAndEndsOnTheTarget) {
    const Vector3 start{0, 0, 0}, end{4, 0, 0};
    // Start and end are 4 apart on the x axis, so the middle sits at x 2 and is lifted by 4 / 2 =
    // 2.
    const Vector3 middle = ObjectDoLocalPath::ArcPoint(start, end, 0.5f);
    EXPECT_NEAR(middle.x, 2.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 2.0f, 1e-3f) << "raised by half the distance";
    const Vector3 last = ObjectDoLocalPath::ArcPoint(start, end, 1.0f);
    EXPECT_NEAR(last.x, 4.0f, 1e-5f);
    EXPECT_NEAR(last.y, 0.0f, 1e-5f);
}

TEST_F(ArcTest, AThrownObjectArrivesInTimeAndCallsItsActionsInOrder) {
    GameObject* burger = GameObject::Create("Burger");
    burger->transform()->SetLocalPosition({1, 1, 0});
    std::string calls;
    int updates = 0;
    // The target is 2 away, so the arc should peak near 1 + 2 / 2 = 2, which the loose bound of
    // 1.9 allows for. The actions run at the start, on updates and at the end.
    ObjectDoLocalPath::DoLocalPosition(
        burger, 3, 1, 0, 0.5f, [&] { calls += "s"; }, [&] { ++updates; }, [&] { calls += "e"; });
    EXPECT_EQ(calls, "") << "the motion starts on a later frame";
    float highest = 1;
    // Forty frames outlast the half second of motion, which takes about thirty updates. The extra
    // frames would expose an end action called twice.
    for (int i = 0; i < 40; ++i) {
        StepFrame();
        highest = std::max(highest, burger->transform()->localPosition().y);
    }
    EXPECT_EQ(calls, "se");
    EXPECT_GE(updates, 29);
    EXPECT_LE(updates, 31);
    EXPECT_NEAR(burger->transform()->localPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(burger->transform()->localPosition().y, 1.0f, 1e-5f);
    EXPECT_GT(highest, 1.9f);
}

TEST_F(ArcTest, TheArcStartsWhereTheObjectStoodAtTheCall) {
    // A caller that moves the object on after starting the throw (or another motion still moving it) does not move
    // the arc's start.
    GameObject* burger = GameObject::Create("Burger");
    burger->transform()->SetLocalPosition({1, 1, 0});
    ObjectDoLocalPath::DoLocalPosition(burger, 3, 1, 0, 0.5f, nullptr, nullptr, nullptr);
    // -5 lies outside the span from 1 to 3, so it cannot be mistaken for a point on the arc. An
    // arc that read its start late would pass through values below 1 and fail the bounds.
    burger->transform()->SetLocalPosition({-5, 1, 0});
    for (int i = 0; i < 40; ++i) {
        StepFrame();
        const Vector3 p = burger->transform()->localPosition();
        if (p.x == -5.0f) continue;  // not moved yet
        EXPECT_GE(p.x, 1.0f - 1e-4f) << "frame " << i;
        EXPECT_LE(p.x, 3.0f + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(burger->transform()->localPosition().x, 3.0f, 1e-5f);
}

TEST_F(ArcTest, AMotionStopsWithItsObject) {
    GameObject* burger = GameObject::Create("Burger");
    bool ended = false;
    ObjectDoLocalPath::DoPosition(burger, 5, 0, 0, 1.0f, nullptr, nullptr, [&] { ended = true; });
    // The motion is under way but far from its full second when the object is destroyed. The 80
    // frames that follow would be enough for it to finish if it still ran.
    StepFrames(10);
    Destroy(burger);
    StepFrames(80);
    EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace gg::DataCollection

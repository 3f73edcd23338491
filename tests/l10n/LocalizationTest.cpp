/*
 * Boots an engine, picks a locale and checks which text string lookups, string objects and label
 * events then show. Two fixtures put a device language into the environment before the base SetUp
 * runs, because the starting locale is chosen from it; the third writes its own JSON into a
 * scratch folder and starts the engine by hand once the files are there. Locale selection goes
 * through the static LocalizationSettings, so one switch reaches the string objects and events as
 * well as direct database lookups. A lookup tries the selected locale, then the default, and at
 * last hands back the entry's key.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/l10n/LocalizationSettings.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "engine/l10n/LocalizedString.h"
#include "engine/platform/Log.h"
#include "platform/ScopedEnv.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::LocalizationSettings;
using engine::LocalizedString;
using engine::LocalizeStringEvent;

namespace {

// The shipped sample: the game's eight locales ("en" the default, "zh-Hans" first), table "Engine" in "en" and
// "zh-Hans" only.
class LocalizationTest : public testsupport::EngineTest {
protected:
    // The language must be set before the base SetUp, or the machine's own setting would decide
    // the starting locale. With "en_US.UTF-8" the tests begin in "en" and can expect "Hello"
    // without selecting anything.
    void SetUp() override {
        env.Set("GG_LANGUAGE", "en_US.UTF-8");
        EngineTest::SetUp();
    }
    // A failed ASSERT leaves just this helper, not the test that called it: after an unknown code
    // the failure is recorded and the test runs on in the locale it had before.
    void Select(const char* code) {
        auto locale = LocalizationSettings::GetAvailableLocales().GetLocale(code);
        ASSERT_NE(locale, nullptr) << code;
        LocalizationSettings::SetSelectedLocale(locale);
    }
    // Reads through the locale selected at the moment of the call, so the same entry gives another
    // text after Select. Leaving out the arguments skips formatting altogether.
    std::string Text(const char* entry, const std::vector<engine::LocalizedArgument>& args = {}) {
        return LocalizationSettings::StringDatabase().GetLocalizedString("Engine", entry, args);
    }
    testsupport::ScopedEnv env;
};

TEST_F(LocalizationTest, LocaleSwitchUpdatesTheTextOfALocalizeStringEvent) {
    GameObject* label = GameObject::Create("Label");
    // The label is switched off first so that adding the component does not enable it yet. The
    // handler below is then in place when SetActive(true) hands on the first text, which makes
    // that update number one.
    label->SetActive(false);
    auto* event = label->AddComponent<LocalizeStringEvent>();
    event->StringReference.SetReference("Engine", "Hello");
    std::string shown;
    int updates = 0;
    event->OnUpdateString.Subscribe([&](const std::string& text) {
        shown = text;
        ++updates;
    });
    label->SetActive(true);
    EXPECT_EQ(shown, "Hello") << "enabling hands on the current text";

    std::string seenByLocaleHandler;
    // This handler copies what the label shows at the time it is called. Had it run before the
    // strings were refreshed, it would have kept "Hello".
    LocalizationSettings::SelectedLocaleChanged().Subscribe(
        [&](const std::shared_ptr<engine::Locale>&) { seenByLocaleHandler = shown; });
    Select("zh-Hans");
    EXPECT_EQ(shown, "你好");
    EXPECT_EQ(seenByLocaleHandler, "你好") << "texts are refreshed before SelectedLocaleChanged handlers run";
    Select("zh-Hans");
    // One update came from enabling and one from the first switch to "zh-Hans"; a repeated
    // selection that raised the change again would make it three.
    EXPECT_EQ(updates, 2) << "selecting the same locale again changes nothing";
    Select("en");
    EXPECT_EQ(shown, "Hello");
}

TEST_F(LocalizationTest, PointingTheEventElsewhereAndRefreshingShowsTheNewEntry) {
    auto* event = GameObject::Create("Label")->AddComponent<LocalizeStringEvent>();
    std::string shown;
    event->OnUpdateString.Subscribe([&](const std::string& text) { shown = text; });
    EXPECT_EQ(shown, "") << "an empty reference hands on nothing";
    // Setting the reference or the arguments on the string just stores them, so several changes
    // can be made before one RefreshString shows the result. SetStringReference on the component,
    // used further down, refreshes by itself.
    event->StringReference.SetReference("Engine", "Greeting");
    event->StringReference.Arguments = {"Ana"};
    EXPECT_EQ(shown, "") << "pointing does not refresh by itself";
    event->StringReference.RefreshString();
    EXPECT_EQ(shown, "Hello, Ana!");
    event->SetStringReference("Engine", "Hello");
    EXPECT_EQ(shown, "Hello");
}

TEST_F(LocalizationTest, DisabledEventPassesNothingOnUntilEnabledAgain) {
    auto* event = GameObject::Create("Label")->AddComponent<LocalizeStringEvent>();
    // The reference is set before anyone subscribes, so the text it hands on is not recorded and
    // the list starts empty.
    event->SetStringReference("Engine", "Hello");
    std::vector<std::string> shown;
    event->OnUpdateString.Subscribe([&](const std::string& text) { shown.push_back(text); });
    event->SetEnabled(false);
    Select("zh-Hans");
    event->RefreshString();
    EXPECT_TRUE(shown.empty());
    // Enabling hands on the current text once. The locale change and the refresh made while
    // disabled are not replayed, hence one element and not three.
    event->SetEnabled(true);
    EXPECT_EQ(shown, (std::vector<std::string>{"你好"}));
}

TEST_F(LocalizationTest, ArgumentsFillThePlaceholdersInEachLanguage) {
    EXPECT_EQ(Text("Greeting", {"Ana"}), "Hello, Ana!");
    EXPECT_EQ(Text("Progress", {3, 5}), "3 of 5 done");
    // The stored text is "{{0}} stays as written". Formatting turns each doubled brace into a
    // single one, and it runs only when there is at least one argument, so the same entry reads
    // differently on the next line.
    EXPECT_EQ(Text("Braces", {1}), "{0} stays as written");
    EXPECT_EQ(Text("Braces"), "{{0}} stays as written") << "without arguments the text comes out as stored";
    // Created while "en" is selected but read after the switch: the text is looked up at the call,
    // and arguments stored earlier fill the new language's pattern.
    LocalizedString greeting("Engine", "Greeting");
    greeting.Arguments = {"Bo"};
    Select("zh-Hans");
    EXPECT_EQ(greeting.GetLocalizedString(), "你好，Bo！");
    // Arguments given to the call take the place of the stored ones, so "Cy" appears although "Bo"
    // is still in Arguments.
    EXPECT_EQ(greeting.GetLocalizedString({"Cy"}), "你好，Cy！");
    // Whole floating-point values print without a fraction: 2.0 becomes "2", while 1.5f stays
    // "1.5".
    EXPECT_EQ(Text("Progress", {1.5f, 2.0}), "已完成1.5/2");
}

TEST_F(LocalizationTest, MissingEntryShowsItsKeyAndWarnsOnce) {
    engine::LogCapture log;
    EXPECT_EQ(Text("1025"), "1025");
    EXPECT_EQ(Text("1025"), "1025");
    // Two lookups, one warning: a miss is remembered. The memory is kept per locale, which is why
    // the same key warns once more under "zh-Hans" below.
    EXPECT_EQ(log.Count("no translation found for '1025' in table 'Engine' (en)", engine::LogLevel::Warn), 1);
    Select("zh-Hans");
    // "Braces" exists in "en" alone. Finding it in the default locale counts as a hit, so no
    // warning names it.
    EXPECT_EQ(Text("Braces"), "{{0}} stays as written") << "an entry one language lacks reads the default's";
    EXPECT_EQ(Text("1025"), "1025") << "an entry no language has";
    EXPECT_EQ(log.Count("(zh-Hans)", engine::LogLevel::Warn), 1);
    EXPECT_FALSE(log.Contains("'Braces'", engine::LogLevel::Warn));
}

TEST_F(LocalizationTest, MissingOrRefusedTableShowsKeys) {
    engine::LogCapture log;
    const auto& db = LocalizationSettings::StringDatabase();
    EXPECT_EQ(db.GetLocalizedString("NoSuchTable", "1020"), "1020");
    // A second key in the same absent table. The single warning expected below shows that the
    // report is made per table and not per entry.
    EXPECT_EQ(db.GetLocalizedString("NoSuchTable", "1021"), "1021");
    EXPECT_EQ(db.GetTable("NoSuchTable"), nullptr);
    EXPECT_EQ(log.Count("no table 'NoSuchTable' for locale 'en'", engine::LogLevel::Warn), 1);
    // Table names become file names below the locale's folder, so one with ".." in it could reach
    // another locale's table. The "Hello" returned here is the key; the "zh-Hans" table would have
    // given "你好".
    EXPECT_EQ(db.GetLocalizedString("../zh-Hans/Engine", "Hello"), "Hello");
    EXPECT_TRUE(log.Contains("refused table name '../zh-Hans/Engine'", engine::LogLevel::Error));
    const engine::StringTable* table = db.GetTable("Engine");
    ASSERT_NE(table, nullptr);
    // The four entries are "Hello", "Greeting", "Progress" and "Braces". Adding one to the
    // sample's "en" table means changing this count.
    EXPECT_EQ(table->size(), 4u);
    EXPECT_EQ(table->GetEntry("Hello")->Value, "Hello");
}

TEST_F(LocalizationTest, AvailableLocalesByCodeAndByName) {
    const auto& locales = LocalizationSettings::GetAvailableLocales();
    // Fatal on purpose, as the lines below index into the list. The positions are part of what is
    // checked: "zh-Hans" is at 0 and "en" at 2.
    ASSERT_EQ(locales.Locales.size(), 8u);
    EXPECT_EQ(locales.Locales[2]->name(), "English (en)");
    // Codes match whatever their letter case. The name is a separate string that need not repeat
    // the code: this locale is called "(zh)" but has the code "zh-Hans".
    EXPECT_EQ(locales.GetLocale("ZH-hans"), locales.Locales[0]);
    EXPECT_EQ(locales.GetLocaleByName("Chinese (Simplified) (zh)"), locales.Locales[0]);
    EXPECT_EQ(locales.GetLocale("es"), nullptr);
    EXPECT_EQ(LocalizationSettings::ProjectLocale()->code(), "en");
    bool done = false;
    // The operation has already finished by now, so the handler is called during OnCompleted
    // itself; no frame is stepped before the check.
    LocalizationSettings::InitializationOperation().OnCompleted([&](const auto& op) { done = op.IsDone(); });
    EXPECT_TRUE(done);
    engine::LogCapture log;
    // Null is refused with a warning and the earlier selection stays, so SelectedLocale can still
    // be dereferenced on the next line.
    LocalizationSettings::SetSelectedLocale(nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code(), "en");
    EXPECT_TRUE(log.Contains("a null locale cannot be selected", engine::LogLevel::Warn));
}

TEST_F(LocalizationTest, CopiedStringsKeepTheReferenceButNotTheHandlers) {
    LocalizedString original("Engine", "Hello");
    std::vector<std::string> heard;
    original.StringChanged.Subscribe([&](const std::string& t) { heard.push_back("original " + t); });
    LocalizedString copy = original;
    EXPECT_EQ(copy.TableEntryReference, "Hello");
    EXPECT_EQ(copy.StringChanged.size(), 0u);
    // RefreshString returns whether it raised anything; with no listener it returns false even
    // though the reference is valid.
    EXPECT_FALSE(copy.RefreshString()) << "nobody listens to the copy";
    Select("zh-Hans");
    // One element proves two things: subscribing does not by itself hand on the current text, and
    // the copy's refresh did not reach the original's handler.
    EXPECT_EQ(heard, (std::vector<std::string>{"original 你好"}));
    EXPECT_FALSE(LocalizedString().RefreshString()) << "an empty reference raises nothing";
}

TEST_F(LocalizationTest, HandlerMayDestroyAnotherStringDuringALocaleChange) {
    LocalizedString first("Engine", "Hello");
    auto second = std::make_unique<LocalizedString>("Engine", "Greeting");
    int secondHeard = 0;
    second->StringChanged.Subscribe([&](const std::string&) { ++secondHeard; });
    // Destroys the other string while the locale change is still going through the strings, so
    // that walk must not touch an object that has gone. The zero below also needs first to be
    // notified before second, although second was subscribed to earlier.
    first.StringChanged.Subscribe([&](const std::string&) { second.reset(); });
    Select("zh-Hans");
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondHeard, 0) << "a string destroyed during the change is skipped";
}

TEST_F(LocalizationTest, InstantiatedEventTakesTheReferenceNotTheListeners) {
    GameObject* label = GameObject::Create("Label");
    auto* event = label->AddComponent<LocalizeStringEvent>();
    event->SetStringReference("Engine", "Hello");
    int originalUpdates = 0;
    event->OnUpdateString.Subscribe([&](const std::string&) { ++originalUpdates; });
    // Given a component, Instantiate returns the matching component of the clone, so its reference
    // and handler count can be checked directly.
    auto* clone = engine::Instantiate(event);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->StringReference.TableEntryReference, "Hello");
    EXPECT_EQ(clone->OnUpdateString.size(), 0u);
    Select("zh-Hans");
    // Both events follow the switch, but one update is counted: had the clone taken over the
    // handler, it would be two.
    EXPECT_EQ(originalUpdates, 1);
}

// label becomes the test's name, so it may hold just letters and digits; device goes into the
// environment as it stands; expected is a locale code.
struct StartupCase {
    const char* label;
    const char* device;
    const char* expected;
};

class StartupLocale : public testsupport::EngineTest, public ::testing::WithParamInterface<StartupCase> {
protected:
    void SetUp() override {
        // Set before the base SetUp, as the starting locale is already settled when the test body
        // begins.
        env.Set("GG_LANGUAGE", GetParam().device);
        EngineTest::SetUp();
    }
    testsupport::ScopedEnv env;
};

TEST_P(StartupLocale, FollowsTheDeviceLanguageWhenALocaleServesIt) {
    ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code(), GetParam().expected);
}

// Encoding and modifier are ignored, so "fr_FR@euro" gives "fr". Chinese is matched by script:
// "zh_CN" and "zh_SG" go to "zh-Hans", "zh_TW" to "zh-HK". A language without a locale ("es_ES")
// and the plain "C" setting end at the default, "en".
INSTANTIATE_TEST_SUITE_P(Devices, StartupLocale,
                         ::testing::Values(StartupCase{"PosixSimplified", "zh_CN.UTF-8", "zh-Hans"},
                                           StartupCase{"ScriptSimplified", "zh-Hans", "zh-Hans"},
                                           StartupCase{"Singapore", "zh_SG", "zh-Hans"},
                                           StartupCase{"English", "en_GB.UTF-8", "en"},
                                           StartupCase{"TraditionalHongKong", "zh_TW.UTF-8", "zh-HK"},
                                           StartupCase{"French", "fr_FR@euro", "fr"},
                                           StartupCase{"KoreanByLanguage", "ko_KR.UTF-8", "ko-KR"},
                                           StartupCase{"SpanishUnserved", "es_ES.UTF-8", "en"},
                                           StartupCase{"Posix", "C", "en"}),
                         [](const auto& param) { return std::string(param.param.label); });

// Content written by the test into a scratch assets folder.
class LocalizationContentTest : public ::testing::Test {
protected:
    // Starts no engine: a test writes its files first and then calls Boot. The "en" folder is made
    // here because opening an output file does not create missing folders.
    void SetUp() override {
        env.Set("GG_LANGUAGE", "en");
        std::filesystem::create_directories(Folder() / "en");
    }
    void Boot() { eng = testsupport::MakeEngine(data.path(), assets.path()); }
    // The engine goes first, while the scratch folders it was started on still exist.
    void TearDown() override { eng.reset(); }
    std::filesystem::path Folder() const { return assets.path() / "Localization"; }
    void Write(const std::filesystem::path& relative, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file on return. Writing to an existing name replaces its content, which the reload test
        // relies on.
        std::ofstream(Folder() / relative) << text;
    }
    testsupport::ScopedEnv env;
    testsupport::TempDir data;
    testsupport::TempDir assets;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(LocalizationContentTest, TableThatIsNotAnObjectIsEmptyAndBadEntriesAreSkipped) {
    // The delimiter j is needed: the name ends in a parenthesis followed by a quote, which would
    // close a plain raw string early.
    Write("locales.json", R"j({"locales": [{"code": "en", "name": "English (en)"}]})j");
    Write("en/Broken.json", R"j(["not", "an", "object"])j");
    Write("en/Mixed.json", R"j({"1001": "Start", "1002": 7, "1003": null, "1004": "Quit"})j");
    Boot();
    engine::LogCapture log;
    const auto& db = LocalizationSettings::StringDatabase();
    EXPECT_EQ(db.GetLocalizedString("Broken", "1001"), "1001");
    EXPECT_TRUE(log.Contains("table 'Broken' (en) is not a JSON object", engine::LogLevel::Error));
    const engine::StringTable* mixed = db.GetTable("Mixed");
    ASSERT_NE(mixed, nullptr);
    // "1001" and "1004" remain; the number and the null are dropped, each with its own warning,
    // which gives the count of two below.
    EXPECT_EQ(mixed->size(), 2u);
    EXPECT_EQ(db.GetLocalizedString("Mixed", "1004"), "Quit");
    EXPECT_EQ(log.Count("is not text; skipped", engine::LogLevel::Warn), 2);
}

TEST_F(LocalizationContentTest, LocaleListFaultsLeaveWhatIsUsable) {
    // Of five items one survives: a code that is a path, an item without a code, a second "fr" and
    // a bare number are skipped, making four warnings. For the duplicate the first one wins, so
    // the name stays "French (fr)".
    Write("locales.json", R"j({"default": "de", "locales": [{"code": "../x"}, {"name": "nameless"},
                              {"code": "fr", "name": "French (fr)"}, {"code": "fr", "name": "again"}, 5]})j");
    Boot();
    engine::LogCapture log;
    const auto& locales = LocalizationSettings::GetAvailableLocales();
    ASSERT_EQ(locales.Locales.size(), 1u);
    EXPECT_EQ(locales.Locales[0]->name(), "French (fr)");
    // Neither the device's "en" nor the default "de" is in the list, which leaves the first usable
    // locale.
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), locales.Locales[0]) << "an unknown default falls to the first";
    EXPECT_EQ(log.Count("skipped", engine::LogLevel::Warn), 4);
}

TEST_F(LocalizationContentTest, NoLocaleListMeansKeysEverywhere) {
    Boot();
    engine::LogCapture log;
    // Without a locale list the selection is null, so code that runs on such content must check it
    // before use; string lookups still answer with the key.
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("LanguageTable", "9999"), "9999");
    EXPECT_TRUE(log.Contains("no locale list", engine::LogLevel::Warn));
}

TEST_F(LocalizationContentTest, ReloadReadsNewContent) {
    Write("locales.json", R"j({"locales": [{"code": "en", "name": "English (en)"}]})j");
    Write("en/LanguageTable.json", R"j({"1001": "Old"})j");
    Boot();
    EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("LanguageTable", "1001"), "Old");
    Write("en/LanguageTable.json", R"j({"1001": "New"})j");
    EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("LanguageTable", "1001"), "Old")
        << "tables are read once";
    // Drops what was read before, so the next lookup opens the file again and finds the rewritten
    // text.
    LocalizationSettings::Reload();
    EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("LanguageTable", "1001"), "New");
}

}  // namespace

// Baked navigation meshes: a stored mesh answers as the live build of the same input, a damaged store is refused
// (the live build runs), and the shipped store still matches what the build makes today.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/nav/NavMeshStore.h"
#include "engine/platform/Log.h"
#include "nav/NavFixture.h"

namespace {

using engine::NavMeshBuildSettings;
using engine::NavMeshBuildShape;
using engine::NavMeshData;
using engine::NavMeshStore;
using engine::Vector2;

// Lists the corners counter-clockwise from lo, provided lo is the lower left: (8, 3) and (12, 9)
// give (8, 3), (12, 3), (12, 9), (8, 9).
NavMeshBuildShape Rect(bool walkable, Vector2 lo, Vector2 hi) {
    NavMeshBuildShape s;
    s.walkable = walkable;
    s.points = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    return s;
}

// Holds both kinds of shape, polygons and a circle, so the key and the build have to cover each.
// The order matters: the key test below moves a corner of the box at index 1.
std::vector<NavMeshBuildShape> Floor() {
    NavMeshBuildShape pillar;
    pillar.walkable = false;
    pillar.kind = NavMeshBuildShape::Kind::Circle;
    pillar.center = {15, 4};
    pillar.radius = 1.2f;
    return {Rect(true, {0, 0}, {20, 12}), Rect(false, {8, 3}, {12, 9}), pillar};
}

// Values are compared exactly, without tolerance: both meshes hold the same bytes and must compute
// the same floats. The queries are compared as well, since equal bytes alone would not show wrong
// bounds or lookups in a loaded mesh.
void ExpectSameAnswers(const NavMeshData& a, const NavMeshData& b) {
    EXPECT_EQ(a.DetourData(), b.DetourData());
    EXPECT_EQ(a.polyCount(), b.polyCount());
    EXPECT_EQ(a.bounds().xMin(), b.bounds().xMin());
    EXPECT_EQ(a.bounds().yMax(), b.bounds().yMax());
    const Vector2 from{1, 1};
    // The samples start one unit outside the floor and also fall inside the box, for example at
    // (9, 4), so points off the mesh are compared too.
    for (float x = -1; x <= 21; x += 2.5f)
        for (float y = -1; y <= 13; y += 2.5f) {
            const auto na = a.FindNearest({x, y});
            const auto nb = b.FindNearest({x, y});
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(na.has_value(), nb.has_value());
            if (!na) continue;
            EXPECT_EQ(na->point.x, nb->point.x);
            EXPECT_EQ(na->point.y, nb->point.y);
            // Each mesh routes between points it found itself, so its own lookup is part of the
            // comparison.
            const auto ra = a.FindRoute(*a.FindNearest(from), *na);
            const auto rb = b.FindRoute(*b.FindNearest(from), *nb);
            EXPECT_EQ(ra.status, rb.status);
            ASSERT_EQ(ra.corners.size(), rb.corners.size()) << x << ", " << y;
            for (std::size_t i = 0; i < ra.corners.size(); ++i) EXPECT_EQ(ra.corners[i].x, rb.corners[i].x);
        }
}

// Takes one mesh through the whole round trip: build, encode under its key, decode, load, and
// compare with the build it came from.
TEST(NavMeshStoreTest, AStoredMeshAnswersAsTheLiveBuildOfItsInput) {
    const NavMeshBuildSettings settings;
    const std::vector<NavMeshBuildShape> shapes = Floor();
    const std::unique_ptr<NavMeshData> live = NavMeshData::Build(settings, shapes);
    ASSERT_TRUE(live);
    const std::string key = NavMeshStore::Key(settings, shapes);
    const std::optional<NavMeshStore::Entries> decoded =
        NavMeshStore::Decode(NavMeshStore::Encode({{key, live->DetourData()}}));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1u);
    // The settings are passed beside the bytes, and must be those the mesh was built with.
    const auto stored = NavMeshData::FromDetourData(settings, decoded->at(key).data(), decoded->at(key).size());
    ASSERT_TRUE(stored);
    ExpectSameAnswers(*live, *stored);

    // The key holds the whole input: it reads back to the same build, and any change to it is another key.
    const std::optional<NavMeshStore::Input> input = NavMeshStore::ParseKey(key);
    ASSERT_TRUE(input);
    // Writing the parsed input again must give the identical key, so nothing was lost or rounded
    // on the way.
    EXPECT_EQ(NavMeshStore::Key(input->settings, input->shapes), key);
    std::vector<NavMeshBuildShape> moved = shapes;
    // A corner moved by 0.001 must already give another key, or a slightly changed floor would be
    // served the old mesh.
    moved[1].points[0].x += 0.001f;
    NavMeshBuildSettings wider = settings;
    wider.agentRadius = 0.31f;
    EXPECT_NE(NavMeshStore::Key(settings, moved), key);
    EXPECT_NE(NavMeshStore::Key(wider, shapes), key);
    // A key that lacks its last byte is refused rather than read as a shorter input.
    EXPECT_FALSE(NavMeshStore::ParseKey(key.substr(0, key.size() - 1)));
}

// A surface in an engine whose assets folder holds a store written by the test.
class NavMeshStoreFileTest : public navtest::NavTest {
protected:
    // Stands in for the base set-up instead of extending it, because the engine has to be made
    // with the test's own assets folder. The store is forgotten first, so that nothing read for an
    // earlier test can answer here, and the clock is set before the engine is made.
    void SetUp() override {
        engine::NavMeshStore::Forget();
        clock = std::make_shared<engine::FakeClock>();
        engine::Clock::Set(clock);
        eng = testsupport::MakeEngine(data.path(), assets.path(), kSeed);
        runner = std::make_unique<engine::HeadlessRunner>(*eng, kFrame);
    }
    // Forgets the store once more, so that later tests do not get answers from this test's
    // temporary folder.
    void TearDown() override {
        navtest::NavTest::TearDown();
        engine::NavMeshStore::Forget();
    }

    // Opening the file discards its old content, so a shorter store leaves no tail of a longer
    // one. The stream is a temporary that closes at the end of its statement, so the bytes are
    // written out before a build reads them.
    void WriteStore(const std::vector<unsigned char>& bytes) {
        const std::filesystem::path file = NavMeshStore::FileIn(assets.path());
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The standard floor's key and live mesh data, as a surface of this scene collects them.
    std::pair<std::string, std::vector<unsigned char>> StandardEntry() {
        // The scene is laid out but the surface is not built, so the caller can write the store
        // before the first build looks for it.
        MakeFloor({10, 6}, {20, 12});
        box = MakeBox({10, 6}, {4, 6});
        surface = MakeSurface();
        // Key and mesh come from the shapes the surface itself collects; shapes written by hand
        // could differ in some detail and miss the key.
        const auto shapes = surface->CollectSources();
        const auto live = NavMeshData::Build(surface->settings, shapes);
        EXPECT_TRUE(live);
        return {NavMeshStore::Key(surface->settings, shapes), live ? live->DetourData() : std::vector<unsigned char>{}};
    }

    // Starts out empty, so a test sees only the store it writes.
    testsupport::TempDir assets;
    engine::NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshStoreFileTest, ASurfaceLoadsItsFloorFromTheStore) {
    auto [key, blob] = StandardEntry();
    WriteStore(NavMeshStore::Encode({{key, blob}}));
    // The counters run on across builds, so the checks compare against the values from before.
    const std::uint64_t hits = NavMeshStore::Hits(), misses = NavMeshStore::Misses();
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(NavMeshStore::Hits(), hits + 1);
    EXPECT_EQ(NavMeshStore::Misses(), misses);
    EXPECT_EQ(surface->navMeshData()->DetourData(), blob);
    // Another floor is not in the store: it builds live.
    box->transform()->SetPosition(engine::Vector3(6, 6, 0));
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(NavMeshStore::Hits(), hits + 1);
    EXPECT_EQ(NavMeshStore::Misses(), misses + 1);
    EXPECT_NE(surface->navMeshData()->DetourData(), blob);
}

TEST_F(NavMeshStoreFileTest, ADamagedStoreIsIgnoredWithOneWarningAndTheFloorBuildsLive) {
    const auto entry = StandardEntry();
    const std::string& key = entry.first;
    const std::vector<unsigned char>& blob = entry.second;
    const std::vector<unsigned char> good = NavMeshStore::Encode({{key, blob}});
    ASSERT_TRUE(NavMeshStore::Decode(good));
    // The mesh data cut short, in a store whose own lengths and checksum are right.
    std::vector<unsigned char> shortBlob(blob.begin(), blob.end() - 4);
    // Each case makes its bytes when called, mostly by damaging a fresh copy of the good store, so
    // no damage carries over to the next.
    const std::vector<std::pair<const char*, std::function<std::vector<unsigned char>()>>> cases = {
        {"truncated", [&] { return std::vector<unsigned char>(good.begin(), good.end() - 7); }},
        {"header only", [&] { return std::vector<unsigned char>(good.begin(), good.begin() + 24); }},
        {"wrong magic",
         [&] {
             auto b = good;
             b[0] = 'X';
             return b;
         }},
        {"entry count too high",
         [&] {
             auto b = good;
             // The store holds one entry, so a count of two sends the reader past the end of the
             // data.
             b[8] = 2;
             return b;
         }},
        {"key length past the end",
         [&] {
             auto b = good;
             // Offset 24 is just behind the header, where the first entry starts with the length
             // of its key.
             b[24 + 3] = 0x7f;
             return b;
         }},
        {"a flipped byte in a mesh",
         [&] {
             auto b = good;
             // An exclusive or with a nonzero value changes the byte whatever it held, where a
             // fixed value might happen to be there already.
             b[b.size() - 100] ^= 0x5a;
             return b;
         }},
        {"trailing bytes",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }},
        {"mesh data not whole",
         [&] {
             // Encoding the short data again makes the container consistent, so only loading the
             // mesh itself can refuse it.
             return NavMeshStore::Encode({{key, shortBlob}});
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        WriteStore(make());
        // Without this the surface would go on with what it read for the previous case and not
        // look at the new file.
        NavMeshStore::Forget();
        // Made anew for each case, so one warning is expected per case and not over the whole
        // loop.
        engine::LogCapture log;
        const std::uint64_t hits = NavMeshStore::Hits();
        ASSERT_TRUE(surface->BuildNavMesh());
        ASSERT_TRUE(surface->BuildNavMesh());  // read once: the second build warns no more
        EXPECT_EQ(NavMeshStore::Hits(), hits);
        EXPECT_EQ(surface->navMeshData()->DetourData(), blob) << "the live build ran";
        EXPECT_EQ(log.Count("navigation", engine::LogLevel::Warn), 1);
    }
}

// Checks the file in the source tree, so a change to the mesh build or the store format fails here
// until the store is baked again.
TEST(NavMeshStoreTest, TheShippedStoreHoldsWhatTheBuildMakesToday) {
    const std::filesystem::path file = NavMeshStore::FileIn(testsupport::SourceAssets());
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << ": run ./dev navbake";
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<NavMeshStore::Entries> entries = NavMeshStore::Decode(bytes);
    ASSERT_TRUE(entries);
    EXPECT_GE(entries->size(), 4u);
    // Encoding the decoded entries must give the file byte for byte, so baking the same meshes
    // again leaves it unchanged.
    EXPECT_EQ(NavMeshStore::Encode(*entries), bytes) << "the file is written in one order";
    for (const auto& [key, blob] : *entries) {
        // The key carries the complete build input, so each mesh can be built again without
        // loading the scene it belongs to.
        const std::optional<NavMeshStore::Input> input = NavMeshStore::ParseKey(key);
        ASSERT_TRUE(input);
        const std::unique_ptr<NavMeshData> live = NavMeshData::Build(input->settings, input->shapes);
        ASSERT_TRUE(live);
        // Compared inside EXPECT_TRUE so that a failure prints the hint and not the contents of
        // two byte arrays.
        EXPECT_TRUE(live->DetourData() == blob) << "a stored mesh differs from its live build: run ./dev navbake";
    }
}

}  // namespace

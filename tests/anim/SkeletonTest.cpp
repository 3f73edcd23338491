/*
 * Exercises skeleton data, the characters built from it, their animation tracks, and followers
 * that pin an object to a bone. Data is parsed or filled by hand, registered as an asset and
 * assigned to a character, whose activation or Initialize call builds the skeleton and animation
 * state. Stepping frames then advances the tracks, raises their events and lets followers move in
 * late update. The asset registry is static, so the fixture clears it around each test. Expected
 * positions follow from the bone offsets in the two data sets made here, one with animations and
 * one with none.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using engine::BoneFollower;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonDataAsset;
using engine::TrackEntry;
using engine::Vector3;

namespace {

// Offsets are relative to the parent bone: hip is at (0, 1), so bone10 lands at (0.5, 1) in
// skeleton space. Parents come before their children, because a parent listed later is not found.
// The skin indices are 0 for default, 1 for red and 2 for blue.
constexpr const char* kGunnerJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "x": 0, "y": 1},
    {"name": "bone10", "parent": "hip", "x": 0.5, "y": 0, "rotation": 90},
    {"name": "hand", "parent": "bone10", "x": 1, "y": 0}
  ],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"}],
  "skins": ["default", "red", "blue"],
  "animations": {"idle": 1.0, "attack": 0.5, "die": 0.25}
})";

// Compares by component with a tolerance of 1e-4, since rotated and scaled positions pick up
// rounding error. The text in what tells several calls within one test apart when one fails.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

class SkeletonTest : public testsupport::EngineTest {
protected:
    // The second data set is filled in directly: bone10 has parent index 0 (root) and sits at (2,
    // 3), away from the gunner's (0.5, 1), so a position shows which data is in use. It lists no
    // animations, which the placeholder test relies on.
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonDataAsset::ClearRegistry();
        gunner = SkeletonDataAsset::Register(SkeletonData::FromJson("Gunner", kGunnerJson));
        SkeletonData other;
        other.name = "Cashier";
        other.bones = {{"root"}, {"bone10", 0, 2, 3}};
        cashier = SkeletonDataAsset::Register(other);
    }
    void TearDown() override {
        EngineTest::TearDown();
        SkeletonDataAsset::ClearRegistry();
    }
    // Returns a character whose skeleton is already built: activation happens after the asset is
    // assigned, so callers can use skeleton() and state() at once without calling Initialize.
    SkeletonAnimation* MakeCharacter(const char* name, const std::shared_ptr<SkeletonDataAsset>& asset) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);  // fill the fields first, as a template would
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->skeletonDataAsset = asset;
        go->SetActive(true);
        return s;
    }
    std::shared_ptr<SkeletonDataAsset> gunner, cashier;
};

TEST_F(SkeletonTest, DataReadsBonesSlotsSkinsAndDurations) {
    const auto d = gunner->GetSkeletonData();
    ASSERT_EQ(d->bones.size(), 4u);
    EXPECT_EQ(d->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(d->bones[2].rotation, 90.0f);
    EXPECT_EQ(d->skins, (std::vector<std::string>{"default", "red", "blue"}));
    ASSERT_NE(d->FindAnimation("attack"), nullptr);
    EXPECT_FLOAT_EQ(d->FindAnimation("attack")->duration, 0.5f);
    EXPECT_EQ(d->slots.at(0).bone, 1);
}

// The nameless bone and the second "root" are dropped, leaving root, arm and later, so arm is at
// index 1. Its parent "later" is listed after it and so counts as unknown, and the text given for
// x reads as 0. Of the animations, the negative and the non-numeric durations are dropped and only
// "run" stays.
TEST_F(SkeletonTest, DataReadingSkipsBadEntriesAndKeepsTheRest) {
    engine::LogCapture log;
    const SkeletonData d = SkeletonData::FromJson("Odd", R"({
        "bones": [{"name": "root"}, {"x": 1}, {"name": "root"}, {"name": "arm", "parent": "later", "x": "far"},
                  {"name": "later"}],
        "skins": ["red", 7],
        "animations": {"walk": -1, "run": 0.4, "jump": "long"}})");
    ASSERT_EQ(d.bones.size(), 3u);
    EXPECT_EQ(d.bones[1].name, "arm");
    EXPECT_EQ(d.bones[1].parent, -1) << "an unknown parent hangs the bone from the origin";
    EXPECT_FLOAT_EQ(d.bones[1].x, 0.0f);
    EXPECT_EQ(d.skins, (std::vector<std::string>{"default", "red"})) << "\"default\" always exists, first";
    ASSERT_EQ(d.animations.size(), 1u);
    EXPECT_EQ(d.animations[0].name, "run");
    EXPECT_TRUE(log.Contains("unknown parent 'later'", engine::LogLevel::Error));

    // Text that is not valid JSON still gives usable data with a single root bone, so callers need
    // not handle a skeleton without bones.
    const SkeletonData junk = SkeletonData::FromJson("Junk", "[1, 2");
    ASSERT_EQ(junk.bones.size(), 1u);
    EXPECT_EQ(junk.bones[0].name, "root");
}

TEST_F(SkeletonTest, DataAssetLoadsFromTheSkeletonsFolderOfResources) {
    // The file is written under the temporary root before the first lookup, because a name that
    // was not found is remembered as such.
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources" / "Skeletons");
    std::ofstream(assets.path() / "Resources" / "Skeletons" / "Zombie.json")
        << R"({"bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1.5}]})";
    engine::Resources::SetRoot(assets.path());
    auto zombie = SkeletonDataAsset::Get("Zombie");
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->GetSkeletonData()->FindBoneIndex("head"), 1);
    // The second lookup returns the same asset object, so characters that name the same data share
    // it.
    EXPECT_EQ(SkeletonDataAsset::Get("Zombie"), zombie);
    engine::LogCapture log;
    // Both lookups return null but only the first logs an error, which keeps repeated requests for
    // a missing name from filling the log.
    EXPECT_EQ(SkeletonDataAsset::Get("Nobody"), nullptr);
    EXPECT_EQ(SkeletonDataAsset::Get("Nobody"), nullptr);
    EXPECT_EQ(log.Count("no skeleton data 'Nobody'", engine::LogLevel::Error), 1);
    EXPECT_EQ(SkeletonDataAsset::Get("../Zombie"), nullptr);
}

TEST_F(SkeletonTest, BoneWorldPositionsFollowParentsAndTheObjectsTransform) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    ASSERT_TRUE(s->valid());
    engine::Bone* hand = s->skeleton()->FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // bone10 sits at (0.5, 1) turned 90 degrees, so the hand one unit along it is at (0.5, 2).
    EXPECT_NEAR(hand->worldX, 0.5f, 1e-5);
    EXPECT_NEAR(hand->worldY, 2.0f, 1e-5);
    EXPECT_NEAR(s->skeleton()->FindBone("bone10")->WorldRotationX(), 90.0f, 1e-4);
    // The hand is at (0.5, 2) in the skeleton. The object's scale makes that (-1, 2), and its
    // position then gives (9, 2).
    s->transform()->SetPosition({10, 0, 0});
    s->transform()->SetLocalScale({-2, 1, 1});
    ExpectNear(hand->GetWorldPosition(*s->transform()), {9, 2, 0}, "mirrored and scaled by the object");
    EXPECT_EQ(s->skeleton()->FindBone("tail"), nullptr);
}

TEST_F(SkeletonTest, SkinsByNameAndIndexAndSlotsBackToSetupPose) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    engine::Skeleton& sk = *s->skeleton();
    EXPECT_EQ(sk.Skin(), "default");
    EXPECT_TRUE(sk.SetSkin("red"));
    EXPECT_EQ(sk.skinIndex(), 1);
    EXPECT_TRUE(sk.SetSkin(2));
    EXPECT_EQ(sk.Skin(), "blue");
    engine::LogCapture log;
    EXPECT_FALSE(sk.SetSkin("gold"));
    // Valid indices run from 0 to 2, so 3 is one past the end. Refusal is reported through the
    // return value and "blue" stays in place.
    EXPECT_FALSE(sk.SetSkin(3));
    EXPECT_EQ(sk.Skin(), "blue") << "a refused skin keeps the current one";
    EXPECT_TRUE(log.Contains("skin not found: gold", engine::LogLevel::Warn));

    engine::Slot* body = sk.FindSlot("body");
    ASSERT_NE(body, nullptr);
    // Both the attachment and the colour are changed, since going back to the setup pose has to
    // restore the two together.
    body->attachmentName = "body-hurt";
    body->color = engine::Color::red();
    sk.SetSlotsToSetupPose();
    EXPECT_EQ(body->attachmentName, "body");
    EXPECT_EQ(body->color, engine::Color::white());
}

TEST_F(SkeletonTest, TintIsTheColourTargetAndSwappingDataRebuildsFromSetupPose) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    engine::IColorTarget& target = *s;
    // The colour is set through the interface and read from the skeleton, which shows that the
    // tween target and the skeleton's tint are the same value.
    target.SetTweenColor({1, 0, 0, 0.5f});
    EXPECT_EQ(s->skeleton()->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
    s->skeleton()->SetSkin("red");
    s->state()->SetAnimation(0, "idle", true);

    int rebuilds = 0;
    s->OnRebuild.Subscribe([&](engine::SkeletonRenderer*) { ++rebuilds; });
    // Assigning the field alone changes nothing on screen; the skeleton is rebuilt only by
    // Initialize(true). The rebuild discards the tint, skin and running animation set above, and
    // bone10 moves to the cashier's height of 3.
    s->skeletonDataAsset = cashier;
    s->Initialize(false);
    EXPECT_EQ(rebuilds, 0) << "Initialize(false) keeps a valid skeleton";
    s->Initialize(true);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(&s->skeleton()->Data(), cashier->GetSkeletonData().get());
    EXPECT_EQ(s->skeleton()->Skin(), "default");
    EXPECT_EQ(target.GetTweenColor(), engine::Color::white());
    EXPECT_EQ(s->AnimationName(), "");
    EXPECT_NEAR(s->skeleton()->FindBone("bone10")->worldY, 3.0f, 1e-5);

    // With no data, a forced rebuild leaves no valid skeleton and a null state. The colour target
    // must still answer in that condition, and it reads white.
    s->skeletonDataAsset = nullptr;
    s->Initialize(true);
    EXPECT_FALSE(s->valid());
    EXPECT_EQ(s->state(), nullptr);
    EXPECT_EQ(target.GetTweenColor(), engine::Color::white());
}

TEST_F(SkeletonTest, DataWithALookDressesTheObjectsSpriteAndDataWithoutKeepsIt) {
    SkeletonData red = SkeletonData::FromJson("RedCook", R"({"bones": [{"name": "root"}], "look": "CookRed"})");
    EXPECT_EQ(red.look, "CookRed");
    const auto redAsset = SkeletonDataAsset::Register(std::move(red));
    GameObject* go = GameObject::Create("Cook");
    go->SetActive(false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Cook";
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = gunner;
    // Activation initializes the skeleton, so this is the moment at which a look would be applied
    // to the sprite next to it.
    go->SetActive(true);
    EXPECT_EQ(sprite->sprite, "Cook") << "data without a look leaves the object's sprite";
    s->skeletonDataAsset = redAsset;
    s->Initialize(true);
    EXPECT_EQ(sprite->sprite, "CookRed");
    s->skeletonDataAsset = cashier;
    s->Initialize(true);
    EXPECT_EQ(sprite->sprite, "CookRed") << "the last look stays until data names another";
}

TEST_F(SkeletonTest, CompleteFiresWhenTheAnimationReachesItsEnd) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    TrackEntry* attack = s->state()->SetAnimation(0, "attack", false);
    ASSERT_NE(attack, nullptr);
    int started = 0, completed = 0;
    attack->Start.Subscribe([&](TrackEntry*) { ++started; });
    attack->Complete.Subscribe([&](TrackEntry*) { ++completed; });
    StepFrame();
    EXPECT_EQ(started, 1) << "Start comes at the first update, so handlers added after SetAnimation see it";
    // Together with the frame above this makes 29 frames of 1/60 s. The 30th reaches 0.5 s, the
    // full length of "attack", and Complete fires on that frame.
    StepFrames(28);
    EXPECT_EQ(completed, 0) << "29 frames are 0.483 s of 0.5 s";
    StepFrame();
    EXPECT_EQ(completed, 1);
    StepFrames(60);
    EXPECT_EQ(completed, 1) << "an animation that does not loop completes once and holds";
    EXPECT_EQ(s->AnimationName(), "attack");
    EXPECT_TRUE(s->state()->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, LoopingAnimationCompletesEveryLoopAtItsTimeScale) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    s->timeScale = 2.0f;
    int completed = 0;
    // Subscribing on the state rather than on one entry receives the events of whichever animation
    // plays, so it can be done before SetAnimation creates an entry.
    s->state()->Complete.Subscribe([&](TrackEntry* e) {
        EXPECT_EQ(e->Animation.Name, "idle");
        ++completed;
    });
    s->state()->SetAnimation(0, "idle", true);
    StepSeconds(2.0f);  // four loops of 1 s at double speed
    EXPECT_EQ(completed, 4);
}

TEST_F(SkeletonTest, QueuedAnimationFollowsWhenTheCurrentOneCompletes) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    std::vector<std::string> events;
    s->state()->Start.Subscribe([&](TrackEntry* e) { events.push_back("start " + e->Animation.Name); });
    s->state()->End.Subscribe([&](TrackEntry* e) { events.push_back("end " + e->Animation.Name); });
    s->state()->SetAnimation(0, "attack", false);
    // A delay of 0 places "idle" directly after "attack", which ends at 0.5 s. The first check
    // comes at 0.25 s and the second at 0.55 s, one on each side of the switch. The old
    // animation's End is raised before the new one's Start.
    s->state()->AddAnimation(0, "idle", true, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(s->AnimationName(), "attack");
    StepSeconds(0.3f);
    EXPECT_EQ(s->AnimationName(), "idle");
    EXPECT_EQ(events, (std::vector<std::string>{"start attack", "end attack", "start idle"}));
    // Clearing the tracks counts as ending what plays, so listeners get End for "idle" even though
    // it loops and would not stop by itself.
    s->state()->ClearTracks();
    EXPECT_EQ(s->AnimationName(), "");
    EXPECT_EQ(events.back(), "end idle");
}

TEST_F(SkeletonTest, CompleteHandlerMaySetTheNextAnimation) {
    SkeletonAnimation* s = MakeCharacter("Zombie", gunner);
    TrackEntry* die = s->state()->SetAnimation(0, "die", false);
    // The handler replaces the track's entry while that same entry is raising its event, so the
    // state must cope with being changed in the middle of an update. "die" lasts 0.25 s, so the
    // switch falls within the first 0.3 s step.
    die->Complete.Subscribe([s](TrackEntry*) { s->state()->SetAnimation(0, "idle", true); });
    StepSeconds(0.3f);
    EXPECT_EQ(s->AnimationName(), "idle");
    StepSeconds(0.2f);
    EXPECT_EQ(s->AnimationName(), "idle");
}

TEST_F(SkeletonTest, UnknownAnimationIsRefusedUnlessTheDataListsNone) {
    SkeletonAnimation* s = MakeCharacter("Gunner", gunner);
    engine::LogCapture log;
    EXPECT_EQ(s->state()->SetAnimation(0, "fly", false), nullptr);
    EXPECT_TRUE(log.Contains("animation not found: fly", engine::LogLevel::Warn));
    SkeletonAnimation* placeholder = MakeCharacter("Cashier", cashier);
    // The cashier's data names no animations, so any name is accepted and gets a fixed placeholder
    // length. Data that lists animations, like the gunner's, returns null for an unknown name.
    TrackEntry* any = placeholder->state()->SetAnimation(0, "collect", false);
    ASSERT_NE(any, nullptr);
    EXPECT_FLOAT_EQ(any->AnimationEnd(), engine::AnimationState::kPlaceholderDuration);
}

TEST_F(SkeletonTest, StartingAnimationPlaysFromInitialize) {
    GameObject* go = GameObject::Create("Idle");
    go->SetActive(false);
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = gunner;
    // The starting fields are read when the skeleton is initialized, so they are filled in while
    // the object is inactive. Setting them after activation would need a forced Initialize to take
    // effect.
    s->startingAnimation = "idle";
    s->startingLoop = true;
    s->initialSkinName = "red";
    go->SetActive(true);
    EXPECT_EQ(s->AnimationName(), "idle");
    EXPECT_EQ(s->skeleton()->Skin(), "red");
    s->SetAnimationName("attack");
    EXPECT_EQ(s->AnimationName(), "attack");
}

TEST_F(SkeletonTest, GraphicMultipliesItsColourWithTheTint) {
    GameObject* go = GameObject::Create("Portrait");
    go->SetActive(false);
    auto* g = go->AddComponent<engine::SkeletonGraphic>();
    g->skeletonDataAsset = gunner;
    go->SetActive(true);
    g->skeleton()->SetColor({0.5f, 1, 1, 1});
    engine::IColorTarget& target = *g;
    target.SetTweenColor({1, 1, 1, 0.5f});
    // The skeleton's tint and the graphic's own colour are separate here and multiply by channel:
    // red is 0.5 x 1 and alpha is 1 x 0.5.
    EXPECT_EQ(g->FinalColor(), (engine::Color{0.5f, 1, 1, 0.5f}));
}

class BoneFollowerTest : public SkeletonTest {
protected:
    // Creates a follower aimed at bone10. The parent decides how it follows: passing the
    // character's own transform makes it work in local space, while null or another object makes
    // it go through world space.
    BoneFollower* MakeGun(SkeletonAnimation* character, engine::Transform* parent) {
        GameObject* gun = GameObject::Create("Gun", parent);
        auto* f = gun->AddComponent<BoneFollower>();
        f->skeletonRenderer = character;
        f->SetBone("bone10");
        return f;
    }
};

TEST_F(BoneFollowerTest, SiblingFollowsTheBoneInWorldSpaceEachLateUpdate) {
    GameObject* slot = GameObject::Create("Slot");
    SkeletonAnimation* character = MakeCharacter("Character", gunner);
    character->transform()->SetParent(slot->transform());
    // The character is offset 2 within the slot and bone10 is at (0.5, 1), giving (2.5, 1).
    // Mirroring the slot flips the character and the gun's own parent space together, so the
    // follower must allow for both to reach (-2.5, 1).
    character->transform()->SetLocalPosition({2, 0, 0});
    BoneFollower* f = MakeGun(character, slot->transform());
    f->followBoneRotation = false;
    EXPECT_TRUE(f->valid());
    StepFrame();
    ExpectNear(f->transform()->position(), {2.5f, 1, 0}, "on the bone");
    slot->transform()->SetLocalScale({-1, 1, 1});  // the character faces left
    StepFrame();
    ExpectNear(f->transform()->position(), {-2.5f, 1, 0}, "mirrored with its parent");
}

TEST_F(BoneFollowerTest, ChildTakesTheBonePositionAndRotationLocally) {
    SkeletonAnimation* character = MakeCharacter("Character", gunner);
    // The character is moved off the origin so that world and local results differ. The follower's
    // local position has to be the plain bone position (0.5, 1), without the 5 added.
    character->transform()->SetPosition({5, 5, 0});
    BoneFollower* f = MakeGun(character, character->transform());
    StepFrame();
    ExpectNear(f->transform()->localPosition(), {0.5f, 1, 0}, "skeleton space");
    EXPECT_NEAR(f->transform()->localEulerAngles().z, 90.0f, 1e-3);
}

TEST_F(BoneFollowerTest, RotationFollowsTheBoneAsSeenInTheWorld) {
    SkeletonAnimation* character = MakeCharacter("Character", gunner);
    BoneFollower* f = MakeGun(character, nullptr);
    // The hip has no rotation, so its axis points along 0 degrees. Mirroring the character in x
    // turns that direction to 180 degrees.
    f->SetBone("hip");
    StepFrame();
    EXPECT_NEAR(f->transform()->eulerAngles().z, 0.0f, 1e-3);
    character->transform()->SetLocalScale({-1, 1, 1});
    StepFrame();
    const float z = f->transform()->eulerAngles().z;
    // Adding 360 before fmod makes -180 and 180 come out the same, since either may be reported
    // for this direction.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 180.0f, 1e-3) << "a mirrored skeleton points its bones the other way";
}

TEST_F(BoneFollowerTest, KeepsFollowingAfterTheSkeletonIsRebuiltWithOtherData) {
    SkeletonAnimation* character = MakeCharacter("Character", gunner);
    BoneFollower* f = MakeGun(character, nullptr);
    f->followBoneRotation = false;
    StepFrame();
    ExpectNear(f->transform()->position(), {0.5f, 1, 0}, "gunner's bone10");
    // The rebuild replaces the skeleton and its bones, so a follower holding on to the old bone
    // would stay at (0.5, 1). It has to look the name up again in the new data to arrive at (2,
    // 3).
    character->skeletonDataAsset = cashier;
    character->Initialize(true);
    StepFrame();
    ExpectNear(f->transform()->position(), {2, 3, 0}, "cashier's bone10");
}

TEST_F(BoneFollowerTest, MissingBoneOrSkeletonLeavesTheObjectWhereItIs) {
    SkeletonAnimation* character = MakeCharacter("Character", gunner);
    BoneFollower* f = MakeGun(character, nullptr);
    f->transform()->SetPosition({7, 7, 0});
    engine::LogCapture log;
    // SetBone reports the missing bone through its result, and the frames that follow must not
    // repeat the warning, hence the count of exactly 1 after three of them.
    EXPECT_FALSE(f->SetBone("tail"));
    StepFrames(3);
    ExpectNear(f->transform()->position(), {7, 7, 0}, "no such bone");
    EXPECT_EQ(log.Count("has no bone 'tail'", engine::LogLevel::Warn), 1);
    // The bone name is valid again from here, so only the destroyed character can keep the gun
    // from moving. The gun has no parent and survives the character, holding its last position.
    f->SetBone("bone10");
    engine::Destroy(character->gameObject());
    StepFrames(2);
    EXPECT_FALSE(f->valid());
    ExpectNear(f->transform()->position(), {7, 7, 0}, "the skeleton is gone");
}

}  // namespace

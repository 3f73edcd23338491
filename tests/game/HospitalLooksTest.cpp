// The hospital drawn by the software renderer (SDL's dummy driver, pixels read back): the player shows over the
// floor's area zones and the "Soon" barriers, which lie on the layers under the characters, and is drawn as the cook
// the colour font joins from several code points.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/PictureFont.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "game/HospitalWorld.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "render/PngImage.h"
#include "support/Screenshots.h"

namespace gg {
namespace {

using testsupport::PngImage;
using testsupport::Rgba;

class HospitalLooksTest : public testworld::HospitalWorldTest {
protected:
    PngImage Shoot(const std::string& name) {
        const std::filesystem::path path = data.path() / name;
        engine::RenderSystem::Current().RequestScreenshot(path);
        StepFrame();
        return PngImage::Load(path).value_or(PngImage{});
    }
};

TEST_F(HospitalLooksTest, ThePlayerIsDrawnOverTheAreaZonesAndTheSoonBarriers) {
    ASSERT_TRUE(StartGame(1));
    engine::SdlBackendOptions options;
    options.width = 540;
    options.height = 960;
    options.offscreen = true;
    auto backend = engine::SdlRenderBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    engine::RenderSystem::Current().SetBackend(std::move(backend));

    AreaSave* save = AreaSave::Instance();
    HospitalArea* area = save ? save->hospitalArea.Get() : nullptr;
    ASSERT_TRUE(area && area->areaList.size() > 2 && !area->temporaryAppearance.empty());
    auto* player = PlayerController::Instance()->playerSkeleton->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(player, nullptr);
    // The player's look, as the sprite table and its tint make it: opaque, so any look drawn over it changes it.
    const engine::Color base = engine::SpriteCatalog::Current().Find(player->sprite).color;
    const engine::Color tint = player->color;
    const engine::Color look{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    ASSERT_EQ(look.a, 1.0f);
    const Rgba shown{static_cast<int>(look.r * 255 + 0.5f), static_cast<int>(look.g * 255 + 0.5f),
                     static_cast<int>(look.b * 255 + 0.5f), 255};

    struct Case {
        const char* what;
        engine::GameObject* under;
    };
    const Case cases[] = {{"an area zone", area->areaList[2].Get()},
                          {"a \"Soon\" barrier", area->temporaryAppearance[0].Get()}};
    for (const Case& k : cases) {
        ASSERT_NE(k.under, nullptr) << k.what;
        k.under->SetActive(true);
        PlayerTransform()->SetPosition(k.under->transform()->position());
        StepFrames(30);  // the camera settles on the player
        const PngImage shot = Shoot(std::string("player-over-") + k.under->name() + ".png");
        ASSERT_EQ(shot.width, 540) << k.what;
        const engine::Vector2 at = Screen(PlayerTransform()->position());
        const int x = static_cast<int>(at.x);
        const int y = shot.height - static_cast<int>(at.y);
        // About 40 x 55 pixels of player around its centre, less its label; under a zone or a barrier, none.
        const int drawn = shot.Count(x - 20, y - 28, x + 20, y + 28, [&](Rgba p) { return p.Near(shown, 3); });
        EXPECT_GT(drawn, 1000) << "the player shows over " << k.what << " at pixel (" << x << ", " << y
                               << "); below its label: " << shot.At(x, y + 18);
        k.under->SetActive(false);
    }
}

TEST_F(HospitalLooksTest, ThePlayerIsTheCookJoinedFromSeveralCodePointsByTheColourFont) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(engine::PictureFont::DefaultPath(), ec))
        GTEST_SKIP() << "fonts-noto-color-emoji is not installed (tools/setup installs it)";
    ASSERT_TRUE(StartGame(1));
    auto* player = PlayerController::Instance()->playerSkeleton->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(player, nullptr);
    const engine::PictureCode code = engine::SpriteCatalog::Current().Find(player->sprite).picture.code;
    EXPECT_EQ(code.ToString(), "U+1F9D1 U+200D U+1F373") << player->sprite << ": a person, a joiner, a frying pan";
    StepFrames(30);  // the camera settles on the player
    const engine::Vector2 at = Screen(PlayerTransform()->position());
    // The cook's white hat over the top of the player's box (about 40 x 55 pixels around its centre).
    auto hat = [&](const PngImage& shot) {
        const int x = static_cast<int>(at.x), y = shot.height - static_cast<int>(at.y);
        return shot.Count(x - 20, y - 22, x + 20, y - 6, [](Rgba p) { return p.r > 215 && p.g > 215 && p.b > 215; });
    };

    ASSERT_TRUE(testsupport::UseOffscreenBackend());  // the program's backend options, with the picture font
    auto& backend = dynamic_cast<engine::SdlRenderBackend&>(engine::RenderSystem::Current().backend());
    ASSERT_TRUE(backend.drawsPictures());
    engine::LogCapture log;
    const PngImage cook = Shoot("player-cook.png");
    EXPECT_TRUE(backend.CanDrawPicture(code)) << "the font joins the sequence into one picture";
    EXPECT_EQ(log.Count("no picture for", engine::LogLevel::Warn), 0) << "every picture of the frame was drawn";

    engine::SdlBackendOptions shapes;
    shapes.width = 540;
    shapes.height = 960;
    shapes.offscreen = true;
    engine::RenderSystem::Current().SetBackend(engine::SdlRenderBackend::Create(shapes));
    const PngImage plain = Shoot("player-shape.png");
    EXPECT_GT(hat(cook), hat(plain) + 60) << "the hat is drawn where the shape look would be";
}

}  // namespace
}  // namespace gg

#pragma once
// Pictures of the game in a test: an offscreen SDL backend of the game's screen size, a screenshot of the next frame
// (also copied into the folder GG_SHOTS names, where the README's pictures come from), and pixel counts by colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "render/PngImage.h"

namespace testsupport {

/// Draws the following frames offscreen, with the program's pictures; false when no SDL backend can be made.
inline bool UseOffscreenBackend() {
    engine::SdlBackendOptions options;
    options.width = engine::Screen::width();
    options.height = engine::Screen::height();
    options.offscreen = true;
    options.pictureFont = engine::PictureFont::DefaultPath();
    auto backend = engine::SdlRenderBackend::Create(options);
    if (!backend) return false;
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    return true;
}

/// Asks for a screenshot, lets `step` run the frame that takes it, and reads it back (empty when it failed).
template <class Step>
PngImage Shoot(const std::filesystem::path& folder, const std::string& name, Step&& step) {
    const std::filesystem::path path = folder / name;
    engine::RenderSystem::Current().RequestScreenshot(path);
    step();
    if (const char* keep = std::getenv("GG_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    return PngImage::Load(path).value_or(PngImage{});
}

/// Pixels within 12 of `colour` on each channel.
inline int PixelsLike(const PngImage& image, Rgba colour) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    return image.Count(0, 0, image.width, image.height,
                       [&](Rgba c) { return near(c.r, colour.r) && near(c.g, colour.g) && near(c.b, colour.b); });
}

}  // namespace testsupport

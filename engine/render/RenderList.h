#pragma once
// RenderList: one frame as a backend draws it, in screen pixels with the origin at the top left, y down, back to
// front. The render system builds it from the cameras, the sprite renderers and the UI; backends only draw it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PictureCode.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

struct RenderItem {
    enum class Kind { Polygon, Text, Picture };
    Kind kind = Kind::Polygon;
    Color color = Color::white();
    /// Written without blending (camera backgrounds clear their viewport).
    bool opaque = false;
    Rect clip{0, 0, -1, -1};  // width < 0: no clipping

    // Polygon: a convex outline, in order, drawn filled.
    std::vector<Vector2> points;

    // Text: runs laid out inside `box` (lines split at "\n"), aligned as asked, turned `angle` degrees clockwise
    // about the box centre. Each run carries its colour and pixel size.
    Rect box;
    std::vector<UITextRun> runs;
    UIHorizontalAlign hAlign = UIHorizontalAlign::Center;
    UIVerticalAlign vAlign = UIVerticalAlign::Middle;
    float angle = 0;
    PackedGradient gradient;
    /// Text: the font file the text asked for (empty: the backend's fonts in their order).
    std::string font;

    // Picture: the colour picture named by `picture`, fitted into `box` keeping its shape, tinted `color`,
    // turned `angle` degrees clockwise about the box centre and mirrored as flipped.
    PictureCode picture;
    bool flipX = false;
    bool flipY = false;
    /// Drawn only when the backend cannot draw this picture: the shape look that stands in for it.
    PictureCode unlessPicture;
    /// Drawn only along with this picture (a label kept under it).
    PictureCode withPicture;
};

struct RenderList {
    int width = 0;
    int height = 0;
    Color clearColor = Color::black();  // behind every camera (letterbox bars)
    std::vector<RenderItem> items;
};

}  // namespace engine

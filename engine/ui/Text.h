#pragma once
// Text: a string drawn in the rect, with rich-text tags (see RichText.h) unless richText is off.
// Sizes for layout come from TextMetrics: a rough per-character estimate by default; a backend with real fonts
// installs its own measure so layouts and the drawn text agree.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextMetrics {
    /// Width in pixels of one line of plain UTF-8 text at `fontSize`.
    std::function<float(std::string_view text, float fontSize, bool bold)> lineWidth;
    /// Height in pixels of a line at `fontSize`.
    std::function<float(float fontSize)> lineHeight;
};

class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    /// The font the game asked for (a name; empty: the default font).
    std::string font;
    /// In canvas units; fractions are kept (a world-space canvas's damage number of 1.2 units is drawn at 1.2).
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Accepted for source compatibility; the size is not fitted.
    bool resizeTextForBestFit = false;
    /// A vertical colour gradient over each line (top colour at its top, bottom colour at its bottom), multiplying
    /// the text's colours; empty: plain colours.
    std::optional<VerticalGradient> gradient;

    /// The measure in use; replace its functions to use real font metrics.
    static TextMetrics& metrics();
    /// The default estimate (restores `metrics()`).
    static void ResetMetrics();

    /// The runs this text draws as, sizes in canvas units.
    std::vector<UITextRun> Runs() const;
    /// Lines after wrapping to `width` (no wrapping when width <= 0): each line's runs.
    std::vector<std::vector<UITextRun>> Lines(float width) const;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    /// With wrapping on, the height of the text wrapped to the current rect width.
    float preferredHeight() const override;

    bool BuildDrawItem(UIDrawItem& item, float pixelsPerUnit) const override;
};

}  // namespace engine

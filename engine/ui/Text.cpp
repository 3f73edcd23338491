/*
 * Measures and wraps styled text for layout and turns it into a draw item. The string is parsed
 * into runs, and Lines splits these at "\n" runs, then, for a positive width, cuts each line into
 * pieces and refills lines greedily. Wrapping and both preferred sizes measure through the shared
 * metrics(), so replacing its functions changes them together. BuildDrawItem does not use the
 * wrapped lines: it hands over the unwrapped runs at pixel sizes with a wrap flag.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {
// Decodes one UTF-8 code point at s[i], advancing i; malformed bytes count as one character each.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c >= 0xF0 && c < 0xF8)
        extra = 3;
    else if (c >= 0xE0 && c < 0xF0)
        extra = 2;
    else if (c >= 0xC0 && c < 0xE0)
        extra = 1;
    // A sequence cut off by the end of the string counts as one byte, which keeps the reads of s[i
    // + k] below in range.
    if (i + extra >= s.size()) extra = 0;
    for (std::size_t k = 1; k <= extra; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) extra = 0;
    if (extra == 0) {
        ++i;
        return c;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    return cp;
}

// Used both for the default width estimate and for line breaking, so changing a range alters where
// text wraps even when a backend supplies its own metrics.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x1F300;
}

float EstimateWidth(std::string_view text, float size, bool bold) {
    float w = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = NextCodePoint(text, i);
        if (cp == ' ')
            w += 0.28f;
        else if (IsWide(cp))
            w += 1.0f;
        else if (cp < 0x80)
            w += 0.55f;
        else
            w += 0.6f;
    }
    // "a b" at size 10 is (0.55 + 0.28 + 0.55) * 10 = 13.8, or 14.49 in bold.
    return w * size * (bold ? 1.05f : 1.0f);
}

TextMetrics DefaultMetrics() {
    return {EstimateWidth, [](float size) { return 1.15f * size; }};
}

bool SameStyle(const UITextRun& a, const UITextRun& b) {
    return a.color == b.color && a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic;
}

float RunWidth(const UITextRun& r) {
    return Text::metrics().lineWidth(r.text, r.fontSize, r.bold);
}

/// Pieces that a line may break after: words with their trailing spaces, and each wide character.
std::vector<UITextRun> BreakPieces(const std::vector<UITextRun>& line) {
    std::vector<UITextRun> pieces;
    for (const UITextRun& r : line) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < r.text.size();) {
            std::size_t at = i;
            char32_t cp = NextCodePoint(r.text, i);
            // i is already past the space here, so only the last of several spaces ends a piece:
            // "a  b" gives "a  " and "b".
            bool breakAfter = cp == ' ' && (i >= r.text.size() || r.text[i] != ' ');
            bool wide = IsWide(cp);
            if (wide && at > start) {  // a wide character starts a piece of its own
                UITextRun p = r;
                p.text = r.text.substr(start, at - start);
                pieces.push_back(std::move(p));
                start = at;
            }
            if (breakAfter || wide) {
                UITextRun p = r;
                p.text = r.text.substr(start, i - start);
                pieces.push_back(std::move(p));
                start = i;
            }
        }
        // Pieces do not span runs, so a style change inside a word is also a place where the line
        // may break.
        if (start < r.text.size()) {
            UITextRun p = r;
            p.text = r.text.substr(start);
            pieces.push_back(std::move(p));
        }
    }
    return pieces;
}

// Joins neighbouring pieces of one style again, so a wrapped line does not keep a separate run per
// word.
void AppendMerged(std::vector<UITextRun>& line, const UITextRun& piece) {
    if (!line.empty() && SameStyle(line.back(), piece))
        line.back().text += piece.text;
    else
        line.push_back(piece);
}
}  // namespace

TextMetrics& Text::metrics() {
    static TextMetrics m = DefaultMetrics();
    return m;
}

void Text::ResetMetrics() {
    metrics() = DefaultMetrics();
}

// Nothing is cached: each call parses again, so edits to the public fields show at once, but each
// measurement pays for a parse.
std::vector<UITextRun> Text::Runs() const {
    RichText::Style base;
    base.color = color;
    base.fontSize = fontSize > 0 ? fontSize : 1;  // NaN and negatives too
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    return RichText::Parse(text, base, richText);
}

std::vector<std::vector<UITextRun>> Text::Lines(float width) const {
    std::vector<std::vector<UITextRun>> lines(1);
    for (UITextRun& r : Runs()) {
        // Only a run that is exactly "\n" ends a line. One at the very end leaves a last empty
        // line, which preferredHeight counts.
        if (r.text == "\n")
            lines.emplace_back();
        else
            lines.back().push_back(std::move(r));
    }
    if (width <= 0) return lines;
    std::vector<std::vector<UITextRun>> wrapped;
    for (const auto& line : lines) {
        std::vector<UITextRun> cur;
        float curWidth = 0;
        for (const UITextRun& piece : BreakPieces(line)) {
            float w = RunWidth(piece);
            // Trailing spaces may hang past the edge, as in most text layout.
            std::string trimmed = piece.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            UITextRun t = piece;
            t.text = trimmed;
            float visible = RunWidth(t);
            // The fit test uses the width without trailing spaces, while curWidth grows by the
            // full width. At width 50 with 30 used, a piece of 19 visible and 22 full stays, and
            // the next one wraps. The check on cur lets an overlong piece stand alone without an
            // empty line before it; the 0.01 absorbs rounding.
            if (!cur.empty() && curWidth + visible > width + 0.01f) {
                wrapped.push_back(std::move(cur));
                cur.clear();
                curWidth = 0;
            }
            AppendMerged(cur, piece);
            curWidth += w;
        }
        // Pushed even when cur is empty, so blank lines survive wrapping.
        wrapped.push_back(std::move(cur));
    }
    return wrapped;
}

float Text::preferredWidth() const {
    float best = 0;
    for (const auto& line : Lines(0)) {
        float w = 0;
        for (const UITextRun& r : line) w += RunWidth(r);
        best = std::max(best, w);
    }
    return best;
}

float Text::preferredHeight() const {
    float width = 0;
    // Without wrapping or a rect transform the width stays 0, and Lines then splits at newlines
    // only.
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) width = rt->rect().width;
    float h = 0;
    for (const auto& line : Lines(width)) {
        float size = fontSize > 0 ? fontSize : 1;
        // An empty line has no run to measure and takes the component's size. Otherwise the
        // largest run decides: sizes 14 and 20 give 23 with the default metrics and a spacing of
        // 1.
        if (!line.empty()) {
            size = 0;
            for (const UITextRun& r : line) size = std::max(size, r.fontSize);
        }
        h += metrics().lineHeight(size) * lineSpacing;
    }
    return h;
}

bool Text::BuildDrawItem(UIDrawItem& item, float ppu) const {
    if (text.empty()) return false;
    Graphic::BuildDrawItem(item, ppu);
    item.kind = UIDrawItem::Kind::Text;
    const Color& rc = renderer_.color;
    item.runs = Runs();
    for (UITextRun& r : item.runs) {
        // Runs carry their own colours, so the renderer's tint has to be multiplied into each one.
        r.color = {r.color.r * rc.r, r.color.g * rc.g, r.color.b * rc.b, r.color.a * rc.a};
        r.fontSize = std::max(1.0f, r.fontSize * ppu);
    }
    // Relies on TextAnchor listing its values row by row, three to a row, in the order of the two
    // align enums: MiddleRight is 5, so 5 % 3 = 2 is Right and 5 / 3 = 1 is Middle.
    int a = static_cast<int>(alignment);
    item.hAlign = static_cast<UIHorizontalAlign>(a % 3);
    item.vAlign = static_cast<UIVerticalAlign>(a / 3);
    item.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    item.lineSpacing = lineSpacing;
    item.font = font;
    item.gradient = PackedGradient(gradient);
    return true;
}

}  // namespace engine

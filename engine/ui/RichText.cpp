/*
 * Splits marked-up text into runs that each have one style. Parse scans for '<', lets ReadTag
 * decide whether a known tag starts there, and keeps the open tags in a list from which the
 * current style is rebuilt after each accepted tag. The text between tags goes to Builder, which
 * gives each newline its own run and joins neighbouring parts of equal style. Whatever is not
 * accepted as a tag stays in the output as literal text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine::RichText {

namespace {
enum class Kind { Color, Size, Bold, Italic };

struct OpenTag {
    Kind kind;
    Color color;
    float size = 0;
};

struct Tag {
    bool closing = false;
    Kind kind = Kind::Bold;
    Color color;
    float size = 0;
    std::size_t length = 0;  // characters from '<' to '>' inclusive
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from matching itself as both ends. Mismatched quotes are
    // left in place.
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

/// The tag starting at text[0] == '<', if it is one this parser understands.
std::optional<Tag> ReadTag(std::string_view text) {
    auto end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, end - 1);
    // In "a < b <b>" the first '<' would reach as far as the '>' of the real tag. Rejecting it
    // leaves that '<' literal and lets the scan find "<b>" on its own.
    if (body.find('<') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = end + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        std::string name = Lower(body.substr(1));
        if (name == "color")
            tag.kind = Kind::Color;
        else if (name == "size")
            tag.kind = Kind::Size;
        else if (name == "b")
            tag.kind = Kind::Bold;
        else if (name == "i")
            tag.kind = Kind::Italic;
        else
            return std::nullopt;
        return tag;
    }
    auto eq = body.find('=');
    // Without '=' the count is npos and the whole body is the name. A value on a tag that takes
    // none, as in "<b=1>", matches nothing below and is rejected.
    std::string name = Lower(body.substr(0, eq));
    if (eq == std::string_view::npos) {
        if (name == "b") {
            tag.kind = Kind::Bold;
            return tag;
        }
        if (name == "i") {
            tag.kind = Kind::Italic;
            return tag;
        }
        return std::nullopt;
    }
    std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        tag.kind = Kind::Color;
        if (!ParseColor(value, tag.color)) return std::nullopt;
        return tag;
    }
    if (name == "size") {
        tag.kind = Kind::Size;
        // Plain decimals only ("20", "20.5"): no signs, exponents or other spellings of a number.
        if (value.empty() || value.front() < '0' || value.front() > '9') return std::nullopt;
        for (char c : value)
            if ((c < '0' || c > '9') && c != '.') return std::nullopt;
        float n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n, std::chars_format::fixed);
        // The whole value must be consumed: "1.2.3" passes the character check, but parsing stops
        // at the second dot. Zero and sizes above 10000 are rejected as well.
        if (ec != std::errc{} || p != value.data() + value.size() || !(n > 0) || n > 10000) return std::nullopt;
        tag.size = n;
        return tag;
    }
    return std::nullopt;
}

// Applies the open tags in order, so the innermost one of a kind wins. Starting from the base each
// time means that closing a tag brings back the enclosing value without any undo state.
Style Replay(const Style& base, const std::vector<OpenTag>& open) {
    Style s = base;
    for (const OpenTag& t : open) {
        switch (t.kind) {
            case Kind::Color:
                s.color = t.color;
                // The tag's alpha scales with the base alpha: 0.5 on a base of 0.5 gives 0.25. An
                // outer color tag adds no factor, because the color was just replaced.
                s.color.a *= base.color.a;
                break;
            case Kind::Size:
                s.fontSize = t.size;
                break;
            case Kind::Bold:
                s.bold = true;
                break;
            case Kind::Italic:
                s.italic = true;
                break;
        }
    }
    return s;
}

class Builder {
public:
    explicit Builder(std::vector<UITextRun>& out) : out_(out) {}
    void Append(std::string_view text, const Style& s) {
        while (!text.empty()) {
            auto nl = text.find('\n');
            std::string_view part = text.substr(0, nl);
            if (!part.empty()) AppendPart(part, s);
            if (nl == std::string_view::npos) break;
            // Breaks are never merged, so "a\n\nb" yields four runs: "a", two breaks and "b".
            UITextRun br;
            br.text = "\n";
            br.color = s.color;
            br.fontSize = s.fontSize;
            out_.push_back(std::move(br));
            text.remove_prefix(nl + 1);
        }
    }

private:
    void AppendPart(std::string_view part, const Style& s) {
        if (!out_.empty()) {
            UITextRun& last = out_.back();
            // The newline test keeps text from being appended to a break, which must stay a run of
            // its own.
            if (last.text != "\n" && last.color == s.color && last.fontSize == s.fontSize && last.bold == s.bold &&
                last.italic == s.italic) {
                last.text.append(part);
                return;
            }
        }
        UITextRun r;
        r.text = std::string(part);
        r.color = s.color;
        r.fontSize = s.fontSize;
        r.bold = s.bold;
        r.italic = s.italic;
        out_.push_back(std::move(r));
    }
    std::vector<UITextRun>& out_;
};
}  // namespace

bool ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        // A string_view need not end in a null character, so the value is copied to get a C
        // string.
        std::string s(value);
        return Color::TryParseHtml(s.c_str(), out);
    }
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named names[] = {
        {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
        {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
    };
    std::string lower = Lower(value);
    for (const Named& n : names)
        if (lower == n.name) {
            // Splits the packed value into bytes: orange, 0xffa500, becomes 255, 165 and 0, or
            // about 1, 0.65 and 0. Named colors are opaque, and an unknown name leaves `out`
            // unchanged.
            out = {((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1.0f};
            return true;
        }
    return false;
}

std::vector<UITextRun> Parse(std::string_view text, const Style& base, bool rich) {
    std::vector<UITextRun> out;
    Builder b(out);
    if (!rich) {
        b.Append(text, base);
        return out;
    }
    std::vector<OpenTag> open;
    Style cur = base;
    std::size_t literalStart = 0, i = 0;
    // Emits the pending literal text in the current style, so it has to run before `cur` changes.
    // Empty stretches add nothing.
    auto flush = [&](std::size_t upTo) {
        if (upTo > literalStart) b.Append(text.substr(literalStart, upTo - literalStart), cur);
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        auto tag = ReadTag(text.substr(i));
        bool used = false;
        if (tag) {
            if (!tag->closing) {
                flush(i);
                open.push_back({tag->kind, tag->color, tag->size});
                used = true;
            } else {
                // Closes the innermost open tag of this kind, even if others were opened after it.
                // In "<b><i>x</b>y</i>" the y is still italic but no longer bold.
                for (auto it = open.rbegin(); it != open.rend(); ++it)
                    if (it->kind == tag->kind) {
                        flush(i);
                        // The base of a reverse iterator points one past its element, so the next
                        // one's base is the element to erase.
                        open.erase(std::next(it).base());
                        used = true;
                        break;
                    }
            }
        }
        if (!used) {
            // literalStart stays where it is, so a rejected tag or a closing tag with no partner
            // is flushed with the text around it.
            ++i;  // literal '<'
            continue;
        }
        // After "<size=20>a<size=30>b</size>" the list holds only the first tag, so the text that
        // follows is back at 20.
        cur = Replay(base, open);
        i += tag->length;
        literalStart = i;
    }
    // Tags still open here simply apply to the end of the text.
    flush(text.size());
    return out;
}

std::string Strip(std::string_view text) {
    std::string out;
    // Line breaks are runs too, so they survive in the joined text.
    for (const UITextRun& r : Parse(text, Style{})) out += r.text;
    return out;
}

}  // namespace engine::RichText

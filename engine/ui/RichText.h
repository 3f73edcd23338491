#pragma once
// Rich text: the <color>, <size>, <b> and <i> tags of UI texts, parsed into runs of one style.
//
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> (the usual colour names), quotes around the value allowed;
//   <size=N> (canvas units, N > 0, fractions allowed: "1.5"); <b>, <i>; and their closing tags. Tags nest; a closing
//   tag ends the innermost open tag of its kind; tags left open run to the end of the text. Anything else that looks
//   like a tag (an unknown name, a bad value, a closing tag with nothing to close) is kept as literal text, so a stray
//   "<" never eats a message.
// A tag's colour replaces the text colour, but its alpha is multiplied by the text colour's alpha, so fading a text
// fades its coloured parts too.
// Lines: each line's runs, lines separated by a run holding exactly "\n".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIDrawList.h"

namespace engine::RichText {

struct Style {
    Color color = Color::white();
    float fontSize = 14;
    bool bold = false;
    bool italic = false;
};

/// With `rich` false the text is taken literally (only split into lines).
std::vector<UITextRun> Parse(std::string_view text, const Style& base, bool rich = true);
/// The text without the tags Parse understands.
std::string Strip(std::string_view text);
/// A colour name or "#RRGGBB[AA]"; false when neither.
bool ParseColor(std::string_view value, Color& out);

}  // namespace engine::RichText

#pragma once
// Readable type names for log lines and generated object names ("gg::AudioManager" -> full, "AudioManager" -> short).
#include <string>
#include <string_view>

namespace gg {

template <class T>
std::string FullTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;  // "... [with T = gg::Foo; ...]"
    auto start = p.find("T = ");
    if (start == std::string_view::npos) return "?";
    start += 4;
    auto end = p.find_first_of(";]", start);
    std::string name(p.substr(start, end - start));
    // Namespaces print with "::"; the game's own names use ".".
    for (std::size_t pos; (pos = name.find("::")) != std::string::npos;) name.replace(pos, 2, ".");
    // The game's own namespace is an artefact of C++; its type names read as they do in the game.
    if (name.rfind("gg.", 0) == 0) name.erase(0, 3);
    return name;
}

template <class T>
std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace gg

#pragma once
// A scanner of well-formed JSON text that gives a SAX reader (nlohmann's interface) the very events the full parser
// would, at several times its speed: the full parser's lexer was most of the time of reading the tables and the
// sprite sizes at start-up. It takes only what it can answer for exactly; for anything else (malformed text, whole
// numbers of more than 18 characters, numbers beyond the double range, nesting deeper than 64, a byte order mark)
// it gives up, and the caller asks the full parser, whose answer counts.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::json_detail {

/// The deepest nesting the scanner takes.
inline constexpr int kScanDepth = 64;

template <class Sax>
class PlainScanner {
public:
    PlainScanner(std::string_view text, Sax& reader) : p_(text.data()), end_(text.data() + text.size()), r_(reader) {}

    /// False when the text is not of the plain shape (nothing is known about it then).
    bool Run() {
        if (!Value()) return false;
        Space();
        return p_ == end_;
    }

private:
    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Hex4(std::uint32_t& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(*p_++);
            if (h < 0) return false;
            v = v << 4 | static_cast<std::uint32_t>(h);
        }
        return true;
    }

    static void Utf8(std::uint32_t cp, std::string& out) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool Escape(std::string& out) {
        if (p_ == end_) return false;
        switch (*p_++) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8(cp, out);
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, copied as it stands.
    bool Multibyte(std::string& out) {
        const auto at = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = at(0);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end_ - p_ <= more) return false;
        if (at(1) < low || at(1) > high) return false;
        for (int i = 2; i <= more; ++i)
            if (at(i) < 0x80 || at(i) > 0xBF) return false;
        out.append(p_, static_cast<std::size_t>(more) + 1);
        p_ += more + 1;
        return true;
    }

    // A byte that stands for itself in a string: printable ASCII other than the quote and the backslash.
    static bool Plain(char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
    }

    bool String(std::string& out) {
        ++p_;  // the opening quote
        out.clear();
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && Plain(*p_)) ++p_;
            out.append(run, p_);
            if (p_ == end_) return false;
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            if (*p_ == '\\') {
                ++p_;
                if (!Escape(out)) return false;
            } else if (static_cast<unsigned char>(*p_) < 0x20 || !Multibyte(out)) {
                return false;
            }
        }
    }

    bool Number() {
        const char* start = p_;
        bool integer = true;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        if (p_ != end_ && *p_ == '.') {
            integer = false;
            ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integer = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (integer && p_ - start <= 18) {
            std::int64_t v = 0;
            if (std::from_chars(start, p_, v).ec != std::errc()) return false;
            // As the full parser does: a sign makes a signed whole number, even for -0.
            return *start == '-' ? r_.number_integer(v) : r_.number_unsigned(static_cast<std::uint64_t>(v));
        }
        if (integer) return false;  // long integers: the full parser decides between whole and floating
        // In the reader's own floating type, as the full parser reads it (a value beyond that type's range is an
        // error there).
        typename Sax::number_float_t d{};
        const auto [at, ec] = std::from_chars(start, p_, d);
        if (ec != std::errc() || at != p_) return false;
        return r_.number_float(d, {});
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    bool Value() {
        // Deep nesting is left to the full parser, which keeps no call per level.
        if (++depth_ > kScanDepth) return false;
        const bool ok = ValueHere();
        --depth_;
        return ok;
    }

    bool ValueHere() {
        Space();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': {
                ++p_;
                if (!r_.start_object(static_cast<std::size_t>(-1))) return false;
                Space();
                if (p_ != end_ && *p_ == '}') {
                    ++p_;
                    return r_.end_object();
                }
                for (;;) {
                    Space();
                    if (p_ == end_ || *p_ != '"' || !String(key_)) return false;
                    if (!r_.key(key_)) return false;
                    Space();
                    if (p_ == end_ || *p_ != ':') return false;
                    ++p_;
                    if (!Value()) return false;
                    Space();
                    if (p_ == end_) return false;
                    if (*p_ == '}') {
                        ++p_;
                        return r_.end_object();
                    }
                    if (*p_ != ',') return false;
                    ++p_;
                }
            }
            case '[': {
                ++p_;
                if (!r_.start_array(static_cast<std::size_t>(-1))) return false;
                Space();
                if (p_ != end_ && *p_ == ']') {
                    ++p_;
                    return r_.end_array();
                }
                for (;;) {
                    if (!Value()) return false;
                    Space();
                    if (p_ == end_) return false;
                    if (*p_ == ']') {
                        ++p_;
                        return r_.end_array();
                    }
                    if (*p_ != ',') return false;
                    ++p_;
                }
            }
            case '"': {
                if (!String(text_)) return false;
                return r_.string(text_);
            }
            case 't':
                return Literal("true") && r_.boolean(true);
            case 'f':
                return Literal("false") && r_.boolean(false);
            case 'n':
                return Literal("null") && r_.null();
            default:
                return Number();
        }
    }

    const char* p_;
    const char* end_;
    Sax& r_;
    int depth_ = 0;
    std::string key_, text_;
};

/// Feeds `sax` the events of `text`; false when the text is not taken (the reader may have had some events then, so
/// it is thrown away).
template <class Sax>
bool ScanJson(std::string_view text, Sax& sax) {
    return PlainScanner<Sax>(text, sax).Run();
}

}  // namespace engine::json_detail

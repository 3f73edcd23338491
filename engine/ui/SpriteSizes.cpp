#include "engine/ui/SpriteSizes.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
struct Table {
    std::map<std::string, Vector2, std::less<>> file;
    std::map<std::string, Vector2, std::less<>> overrides;
    std::filesystem::path loadedRoot;
    bool loaded = false;
};
Table& T() {
    static Table t;
    return t;
}

using Sizes = std::map<std::string, Vector2, std::less<>>;

// The fields a size is made of, as the last of each key in an entry left them (nothing: absent or not a number).
struct EntryFields {
    std::optional<float> width, height, w, h;
    std::optional<std::string> name;
    enum class SizeKind { None, Array, Object, Other } size = SizeKind::None;
    std::size_t sizeCount = 0;                         // elements of a "size" array
    std::optional<float> first, second;                // its first two elements
    std::optional<float> x, y, sizeWidth, sizeHeight;  // the keys of a "size" object

    std::optional<Vector2> Size() const {
        std::optional<float> sw, sh;
        if (size == SizeKind::Array && sizeCount >= 2 && first && second) {
            sw = first;
            sh = second;
        } else if (size == SizeKind::Object) {
            sw = x ? x : sizeWidth;
            sh = y ? y : sizeHeight;
        }
        if (!sw) sw = width ? width : w;
        if (!sh) sh = height ? height : h;
        if (!sw || !sh || !(*sw > 0) || !(*sh > 0) || *sw > 1e6f || *sh > 1e6f) return std::nullopt;
        return Vector2{*sw, *sh};
    }
};

// Reads the sizes as the parser meets the text, without building the document: most of a sprites file is looks that
// the sizes do not need. The result is what reading the whole document gives: a top-level object of entries (the
// last of a repeated key counts), or the value under its last "sprites" key, or an array of entries with a "name".
class SizeReader {
public:
    using json = nlohmann::json;
    using Int = json::number_integer_t;
    using Unsigned = json::number_unsigned_t;
    using Float = json::number_float_t;

    bool null() { return Scalar(std::nullopt, nullptr); }
    bool boolean(bool) { return Scalar(std::nullopt, nullptr); }
    bool number_integer(Int v) { return Scalar(static_cast<float>(v), nullptr); }
    bool number_unsigned(Unsigned v) { return Scalar(static_cast<float>(v), nullptr); }
    bool number_float(Float v, const std::string&) { return Scalar(static_cast<float>(v), nullptr); }
    bool string(std::string& v) { return Scalar(std::nullopt, &v); }
    bool binary(json::binary_t&) { return Scalar(std::nullopt, nullptr); }
    bool key(std::string& k) {
        stack_.back().key = k;
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    /// The sizes read, or nothing when the text holds no table of entries.
    bool Result(Sizes& out) {
        out.clear();
        if (root_ == Kind::TopObject && sprites_ == Kind::None) return Keep(top_, out);
        if (root_ == Kind::TopObject && sprites_ == Kind::SpritesObject) return Keep(spritesEntries_, out);
        if (root_ == Kind::TopObject && sprites_ == Kind::SpritesArray) return (out = spritesNamed_, true);
        if (root_ == Kind::TopArray) return (out = topNamed_, true);
        return false;
    }

private:
    enum class Kind {
        None,
        Other,
        TopObject,
        TopArray,
        SpritesObject,
        SpritesArray,
        Entry,
        SizeArray,
        SizeObject,
        Skip
    };
    struct Level {
        Kind kind;
        std::string key;  // the last key of an object
    };

    static bool Keep(const std::map<std::string, std::optional<Vector2>>& entries, Sizes& out) {
        for (const auto& [name, size] : entries)
            if (size) out[name] = *size;
        return true;
    }

    // A value that is not an entry where an entry goes: the key then has no size.
    void NotAnEntry(Kind parent, const std::string& key) {
        if (parent == Kind::TopObject && key == "sprites") {
            sprites_ = Kind::Other;
            spritesEntries_.clear();
            spritesNamed_.clear();
        } else if (parent == Kind::TopObject) {
            top_[key] = std::nullopt;
        } else if (parent == Kind::SpritesObject) {
            spritesEntries_[key] = std::nullopt;
        }
    }

    void EntryValue(const std::string& key, std::optional<float> number, const std::string* text, bool container) {
        if (key == "width")
            entry_.width = number;
        else if (key == "height")
            entry_.height = number;
        else if (key == "w")
            entry_.w = number;
        else if (key == "h")
            entry_.h = number;
        else if (key == "name")
            entry_.name = text ? std::optional<std::string>(*text) : std::nullopt;
        else if (key == "size" && !container)
            entry_.size = EntryFields::SizeKind::Other;
    }

    bool Scalar(std::optional<float> number, const std::string* text) {
        if (stack_.empty()) {
            root_ = Kind::Other;
            return true;
        }
        Level& at = stack_.back();
        switch (at.kind) {
            case Kind::TopObject:
            case Kind::SpritesObject:
                NotAnEntry(at.kind, at.key);
                break;
            case Kind::Entry:
                EntryValue(at.key, number, text, false);
                break;
            case Kind::SizeArray:
                SizeElement(number);
                break;
            case Kind::SizeObject:
                SizeKey(at.key, number);
                break;
            default:
                break;
        }
        return true;
    }

    void SizeElement(std::optional<float> number) {
        const std::size_t index = entry_.sizeCount++;
        if (index == 0) entry_.first = number;
        if (index == 1) entry_.second = number;
    }

    void SizeKey(const std::string& key, std::optional<float> number) {
        if (key == "x")
            entry_.x = number;
        else if (key == "y")
            entry_.y = number;
        else if (key == "width")
            entry_.sizeWidth = number;
        else if (key == "height")
            entry_.sizeHeight = number;
    }

    bool Open(bool object) {
        Kind kind = Kind::Skip;
        if (stack_.empty()) {
            kind = root_ = object ? Kind::TopObject : Kind::TopArray;
        } else {
            Level& at = stack_.back();
            switch (at.kind) {
                case Kind::TopObject:
                    if (at.key == "sprites") {
                        kind = sprites_ = object ? Kind::SpritesObject : Kind::SpritesArray;
                        spritesEntries_.clear();
                        spritesNamed_.clear();
                    } else if (object) {
                        kind = Kind::Entry;
                    } else {
                        NotAnEntry(at.kind, at.key);
                    }
                    break;
                case Kind::SpritesObject:
                    if (object)
                        kind = Kind::Entry;
                    else
                        NotAnEntry(at.kind, at.key);
                    break;
                case Kind::TopArray:
                case Kind::SpritesArray:
                    if (object) kind = Kind::Entry;
                    break;
                case Kind::Entry:
                    if (at.key == "size") {
                        kind = object ? Kind::SizeObject : Kind::SizeArray;
                        entry_.size = object ? EntryFields::SizeKind::Object : EntryFields::SizeKind::Array;
                        entry_.sizeCount = 0;
                        entry_.first = entry_.second = entry_.x = entry_.y = entry_.sizeWidth = entry_.sizeHeight =
                            std::nullopt;
                    } else {
                        EntryValue(at.key, std::nullopt, nullptr, true);
                    }
                    break;
                case Kind::SizeArray:
                    SizeElement(std::nullopt);
                    break;
                case Kind::SizeObject:
                    SizeKey(at.key, std::nullopt);
                    break;
                default:
                    break;
            }
        }
        if (kind == Kind::Entry) entry_ = EntryFields{};
        stack_.push_back({kind, {}});
        return true;
    }

    bool Close() {
        const Kind kind = stack_.back().kind;
        stack_.pop_back();
        if (kind != Kind::Entry) return true;
        const Level& parent = stack_.back();
        const std::optional<Vector2> size = entry_.Size();
        if (parent.kind == Kind::TopObject)
            top_[parent.key] = size;
        else if (parent.kind == Kind::SpritesObject)
            spritesEntries_[parent.key] = size;
        else if (size && entry_.name)
            (parent.kind == Kind::TopArray ? topNamed_ : spritesNamed_)[*entry_.name] = *size;
        return true;
    }

    std::vector<Level> stack_;
    Kind root_ = Kind::None;
    Kind sprites_ = Kind::None;  // what the last "sprites" key of a top-level object holds
    EntryFields entry_;
    std::map<std::string, std::optional<Vector2>> top_, spritesEntries_;
    Sizes topNamed_, spritesNamed_;
};

// Well-formed text read by a small scanner of its own, giving the reader the events the full parser would (the
// parser's lexer was most of the time of a start-up's size table); anything it does not take (malformed text, long
// whole numbers, deep nesting) is left to the full parser, whose answer counts.
class PlainScanner {
public:
    PlainScanner(std::string_view text, SizeReader& reader)
        : p_(text.data()), end_(text.data() + text.size()), r_(reader) {}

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

    bool String(std::string& out) {
        ++p_;  // the opening quote
        out.clear();
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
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
            return v < 0 ? r_.number_integer(v) : r_.number_unsigned(static_cast<std::uint64_t>(v));
        }
        if (integer) return false;  // long integers: the full parser decides between whole and floating
        double d = 0;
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
        if (++depth_ > 64) return false;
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
                r_.start_object(std::size_t(-1));
                Space();
                if (p_ != end_ && *p_ == '}') {
                    ++p_;
                    return r_.end_object();
                }
                for (;;) {
                    Space();
                    if (p_ == end_ || *p_ != '"' || !String(key_)) return false;
                    r_.key(key_);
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
                r_.start_array(std::size_t(-1));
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
    SizeReader& r_;
    int depth_ = 0;
    std::string key_, text_;
};

bool Parse(std::string_view text, Sizes& out) {
    if (SizeReader plain; PlainScanner(text, plain).Run()) return plain.Result(out);
    SizeReader reader;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) return false;
    return reader.Result(out);
}

void EnsureLoaded() {
    Table& t = T();
    const auto& root = Resources::Root();
    if (t.loaded && t.loadedRoot == root) return;
    t.loaded = true;
    t.loadedRoot = root;
    t.file.clear();
    if (root.empty()) return;
    std::filesystem::path p = root / "Sprites" / "sprites.json";
    const std::optional<std::string> text = ReadWholeFile(p);
    if (!text) return;
    if (!Parse(*text, t.file))
        Log::Warn("sprite sizes: {} is not readable JSON; sprites have no native size", p.string());
}
}  // namespace

std::optional<Vector2> SpriteSizes::Get(std::string_view sprite) {
    Table& t = T();
    if (auto it = t.overrides.find(sprite); it != t.overrides.end()) return it->second;
    EnsureLoaded();
    if (auto it = t.file.find(sprite); it != t.file.end()) return it->second;
    return std::nullopt;
}

void SpriteSizes::Set(const std::string& sprite, Vector2 size) {
    T().overrides[sprite] = size;
}

void SpriteSizes::Clear() {
    T() = Table{};
}

bool SpriteSizes::LoadFromText(std::string_view json) {
    Table& t = T();
    Sizes parsed;
    if (!Parse(json, parsed)) return false;
    t.file = std::move(parsed);
    t.loaded = true;
    t.loadedRoot = Resources::Root();
    return true;
}

}  // namespace engine

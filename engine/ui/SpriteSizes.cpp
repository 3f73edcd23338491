/*
 * Answers what native size a sprite has, from sizes set in code or from sprites.json under the
 * resources root. One static table holds both, with the file part loaded on the first lookup that
 * needs it and again when the root changes. Parse feeds JSON events to SizeReader, which keeps a
 * stack of open containers, collects one entry at a time and files its size when the entry closes.
 * Result then picks the collection that matches the layout of the text.
 */
#include "engine/ui/SpriteSizes.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/JsonScan.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The transparent std::less<> lets Get search with a string_view without building a string.
// Overrides are kept apart so that reloading the file leaves them alone.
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

    // Each side is resolved on its own: first the "size" value, then width or height, then w or h.
    // An entry with size {"x": 64}, height 32 and w 10 gives 64 by 32. An array with fewer than
    // two elements, or without numbers in its first two, falls through to the other keys.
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
        // Written as !(v > 0) so that NaN is refused along with zero and negatives. Both sides
        // must be valid, and 1e6 itself still passes.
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
    using number_float_t = Float;

    bool null() { return Scalar(std::nullopt, nullptr); }
    bool boolean(bool) { return Scalar(std::nullopt, nullptr); }
    bool number_integer(Int v) { return Scalar(static_cast<float>(v), nullptr); }
    bool number_unsigned(Unsigned v) { return Scalar(static_cast<float>(v), nullptr); }
    bool number_float(Float v, const std::string&) { return Scalar(static_cast<float>(v), nullptr); }
    bool string(std::string& v) { return Scalar(std::nullopt, &v); }
    bool binary(json::binary_t&) { return Scalar(std::nullopt, nullptr); }
    bool key(std::string& k) {
        // The value event that follows reads the key from here, so it has to stay on the level of
        // the object it belongs to.
        stack_.back().key = k;
        return true;
    }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Returning false makes sax_parse stop and report failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    /// The sizes read, or nothing when the text holds no table of entries.
    bool Result(Sizes& out) {
        // Once a "sprites" key exists it decides alone: other top-level entries are ignored, and
        // if its last value is neither object nor array there is no table at all.
        out.clear();
        if (root_ == Kind::TopObject && sprites_ == Kind::None) return Keep(top_, out);
        if (root_ == Kind::TopObject && sprites_ == Kind::SpritesObject) return Keep(spritesEntries_, out);
        if (root_ == Kind::TopObject && sprites_ == Kind::SpritesArray) return (out = spritesNamed_, true);
        if (root_ == Kind::TopArray) return (out = topNamed_, true);
        return false;
    }

private:
    // The role of an open container, which decides how its children are read. Whatever opens
    // inside Skip is Skip too, so unneeded subtrees pass without effect.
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

    // An empty optional marks a key whose last value had no usable size. It is stored rather than
    // left out so that it replaces an earlier, valid entry of the same name, and it is dropped
    // only here.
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

    // A value of the wrong type overwrites as well: width 64 followed by width "a" leaves no
    // width. A "size" container does not come this way, because Open handles it.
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
            // A bare value as the whole text is valid JSON but holds no table, so Result returns
            // false for it.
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
        // Elements that are not numbers are counted too, so [null, 5, 6] has an empty first
        // element and gives no size.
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

    // Classifies the new container by its parent's role and last key, and lets it overwrite what
    // an earlier value of that key left. Each container is pushed, even a skipped one, so that
    // Close pops the matching level.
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
                        // A repeated "sprites" key starts over; nothing from the earlier one may
                        // remain.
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
                        // A second "size" in the same entry must not inherit elements or keys from
                        // the first.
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
        // One entry_ is enough because entries do not nest: a container inside an entry becomes a
        // size or is skipped.
        if (kind == Kind::Entry) entry_ = EntryFields{};
        // This may reallocate the stack and invalidate the reference to the parent level, so it
        // comes after its last use.
        stack_.push_back({kind, {}});
        return true;
    }

    bool Close() {
        const Kind kind = stack_.back().kind;
        stack_.pop_back();
        if (kind != Kind::Entry) return true;
        // An entry opens only inside another container, so a parent is still on the stack after
        // the pop. In objects the size is stored even when empty; in arrays an entry lacking a
        // name or size is passed over, so an earlier one of the same name stays.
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

// Tries ScanJson first and falls back to the library's parser when that returns false. The
// fallback gets a fresh reader, so nothing a broken-off scan collected can leak into the result.
bool Parse(std::string_view text, Sizes& out) {
    if (SizeReader plain; json_detail::ScanJson(text, plain)) return plain.Result(out);
    SizeReader reader;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) return false;
    return reader.Result(out);
}

void EnsureLoaded() {
    Table& t = T();
    const auto& root = Resources::Root();
    if (t.loaded && t.loadedRoot == root) return;
    // Marked as loaded before reading, so a missing or unreadable file is tried once per root and
    // not on each lookup. A missing file is silent; one that cannot be parsed logs a warning.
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
    // Overrides win and are checked first, so a hit does not touch the disk.
    if (auto it = t.overrides.find(sprite); it != t.overrides.end()) return it->second;
    EnsureLoaded();
    if (auto it = t.file.find(sprite); it != t.file.end()) return it->second;
    return std::nullopt;
}

void SpriteSizes::Set(const std::string& sprite, Vector2 size) {
    T().overrides[sprite] = size;
}

void SpriteSizes::Clear() {
    // Overrides go as well, and with the loaded flag reset the next lookup that needs the file
    // reads it again.
    T() = Table{};
}

bool SpriteSizes::LoadFromText(std::string_view json) {
    Table& t = T();
    // Parsed into a local, so text that fails leaves the present sizes untouched.
    Sizes parsed;
    if (!Parse(json, parsed)) return false;
    t.file = std::move(parsed);
    t.loaded = true;
    // Recording the current root keeps EnsureLoaded from replacing these sizes with the file until
    // the root changes.
    t.loadedRoot = Resources::Root();
    return true;
}

}  // namespace engine

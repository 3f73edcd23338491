#pragma once
// A one-to-many map whose whole state is plain arrays and integers: a key may be added any number of times, each time
// with one more element. Append only; no single element is ever removed.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/collections/HashPrimes.h"
#include "data/collections/SerializableDictionary.h"
#include "data/collections/StableHash.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"

namespace gg {

/// The six persisted members of a SerializableLookup, in their stored order.
template <class K, class E>
struct SerializedLookup {
    std::vector<int> buckets;
    int count = 0;
    std::vector<int> entriesHashCode;
    std::vector<int> entriesNext;
    std::vector<K> entriesKey;
    std::vector<E> entriesValue;
    GG_JSON_FIELDS_INTRUSIVE(SerializedLookup, buckets, count, entriesHashCode, entriesNext, entriesKey, entriesValue);
};

template <class K, class E, class Hash = StableHash<K>>
class SerializableLookup {
public:
    virtual ~SerializableLookup() = default;

    /// The number of stored elements, duplicates included.
    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(buckets_.size()); }

    /// A snapshot of one key's elements, oldest first. Its count stays; stepping or copying after the lookup changed
    /// fails, but only while elements remain to be given.
    class ElementCollection {
    public:
        int Count() const { return static_cast<int>(indexes_.size()); }
        bool Contains(const E& item) {
            Enumerator e = GetEnumerator();
            while (e.MoveNext())
                if (e.Current() == item) return true;
            return false;
        }
        void CopyTo(std::vector<E>& out, int arrayIndex) const {
            CheckVersion();
            for (int slot : indexes_) out.at(static_cast<std::size_t>(arrayIndex++)) = lookup_->values_[Slot(slot)];
        }

        /// Holds its own copy of the snapshot, so it may outlive the view it came from.
        class Enumerator {
        public:
            explicit Enumerator(const ElementCollection& view) : view_(view) {}
            bool MoveNext() {
                if (i_ >= view_.indexes_.size()) return false;
                view_.CheckVersion();
                current_ = &view_.lookup_->values_[Slot(view_.indexes_[i_++])];
                return true;
            }
            const E& Current() const { return *current_; }

        private:
            ElementCollection view_;
            std::size_t i_ = 0;
            const E* current_ = nullptr;
        };
        Enumerator GetEnumerator() const { return Enumerator(*this); }

    private:
        friend class SerializableLookup;
        ElementCollection(const SerializableLookup& lookup, std::vector<int> indexes)
            : lookup_(&lookup), version_(lookup.version_), indexes_(std::move(indexes)) {}
        void CheckVersion() const {
            if (version_ != lookup_->version_)
                throw CollectionError(CollectionMessages::InvalidOperation_EnumFailedVersion);
        }
        const SerializableLookup* lookup_;
        std::uint32_t version_;
        std::vector<int> indexes_;
    };

    /// One distinct key; its elements are asked of the lookup each time.
    class Grouping {
    public:
        const K& Key() const { return key_; }
        ElementCollection Elements() const { return (*lookup_)[key_]; }

    private:
        friend class SerializableLookup;
        Grouping(const SerializableLookup& lookup, K key) : lookup_(&lookup), key_(std::move(key)) {}
        const SerializableLookup* lookup_;
        K key_;
    };

    ElementCollection operator[](const K& key) const {
        std::vector<int> slots = FindEntries(key);
        std::reverse(slots.begin(), slots.end());
        return ElementCollection(*this, std::move(slots));
    }

    void Add(const K& key, E element) {
        if (buckets_.empty()) Initialize(0);
        const int h = Hash{}(key)&0x7FFFFFFF;
        if (count_ == Capacity()) Resize(HashPrimes::ExpandPrime(count_));
        const int slot = count_++;
        const std::size_t s = Slot(slot);
        const std::size_t b = static_cast<std::size_t>(h) % buckets_.size();
        hashes_[s] = h;
        keys_[s] = key;
        values_[s] = std::move(element);
        next_[s] = buckets_[b];
        buckets_[b] = slot;
        ++version_;
    }

    bool Contains(const K& key) const { return FindEntry(key) >= 0; }
    bool TryGetValue(const K& key, E& element) const {
        const int i = FindEntry(key);
        element = i >= 0 ? values_[Slot(i)] : E{};
        return i >= 0;
    }

    /// The slot of the key's newest element, or -1.
    int FindEntry(const K& key) const {
        const std::vector<int> slots = FindEntries(key, 1);
        return slots.empty() ? -1 : slots.front();
    }
    /// The key's slots, newest first (at most `limit`).
    std::vector<int> FindEntries(const K& key, std::size_t limit = SIZE_MAX) const {
        std::vector<int> slots;
        if (buckets_.empty()) return slots;
        const int h = Hash{}(key)&0x7FFFFFFF;
        for (int i = buckets_[static_cast<std::size_t>(h) % buckets_.size()]; i >= 0 && slots.size() < limit;
             i = next_[Slot(i)])
            if (hashes_[Slot(i)] == h && keys_[Slot(i)] == key) slots.push_back(i);
        return slots;
    }

    /// One grouping per distinct key, in order of the key's first addition.
    std::vector<Grouping> GetEnumerator() const {
        std::vector<Grouping> groups;
        for (int i = 0; i < count_; ++i) {
            const K& key = keys_[Slot(i)];
            const bool seen =
                std::any_of(groups.begin(), groups.end(), [&](const Grouping& g) { return g.key_ == key; });
            if (!seen) groups.push_back(Grouping(*this, key));
        }
        return groups;
    }

    void Clear() {
        if (count_ <= 0) return;
        for (int& b : buckets_) b = -1;
        for (std::size_t s = 0; s < Slot(count_); ++s) {
            hashes_[s] = 0;
            next_[s] = 0;
            keys_[s] = K{};
            values_[s] = E{};
        }
        count_ = 0;
        ++version_;
    }

    /// Shrinks the capacity to exactly Count and groups the slots by key: keys in order of first addition, each
    /// key's elements oldest first.
    void TrimExcess() {
        SerializableLookup fresh(count_, true);
        for (const Grouping& g : GetEnumerator()) {
            auto e = g.Elements().GetEnumerator();
            while (e.MoveNext()) fresh.Add(g.Key(), e.Current());
        }
        buckets_ = std::move(fresh.buckets_);
        hashes_ = std::move(fresh.hashes_);
        next_ = std::move(fresh.next_);
        keys_ = std::move(fresh.keys_);
        values_ = std::move(fresh.values_);
        count_ = fresh.count_;
    }

    SerializedLookup<K, E> Serialize() const { return {buckets_, count_, hashes_, next_, keys_, values_}; }
    /// Adopts a stored form after checking it whole (see SerializableDictionary::Restore); a broken one is logged and
    /// refused, and the lookup stays as it was.
    bool Restore(SerializedLookup<K, E> stored) {
        std::string why;
        if (!collections_detail::ChainsAreSound<K, Hash>(stored.buckets, stored.count, stored.entriesHashCode,
                                                         stored.entriesNext, stored.entriesKey,
                                                         stored.entriesValue.size(), 0, -1, false, why)) {
            engine::Log::Error("[SerializableLookup] stored lookup refused: {}", why);
            return false;
        }
        buckets_ = std::move(stored.buckets);
        count_ = stored.count;
        hashes_ = std::move(stored.entriesHashCode);
        next_ = std::move(stored.entriesNext);
        keys_ = std::move(stored.entriesKey);
        values_ = std::move(stored.entriesValue);
        version_ = 0;
        return true;
    }

protected:
    SerializableLookup() { Initialize(0); }
    explicit SerializableLookup(int initialCapacity) { Initialize(initialCapacity); }

private:
    SerializableLookup(int staticCapacity, bool forceSize) { Initialize(staticCapacity, forceSize); }

    static std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

    void Initialize(int capacity, bool forceSize = false) {
        const auto n = Slot(forceSize ? capacity : HashPrimes::GetPrime(capacity));
        buckets_.assign(n, -1);
        hashes_.assign(n, 0);
        next_.assign(n, -1);
        keys_.assign(n, K{});
        values_.assign(n, E{});
    }

    void Resize(int newSize) {
        const auto n = Slot(newSize);
        hashes_.resize(n, 0);
        next_.resize(n, -1);
        keys_.resize(n, K{});
        values_.resize(n, E{});
        buckets_.assign(n, -1);
        for (int i = 0; i < count_; ++i) {
            const std::size_t b = static_cast<std::size_t>(hashes_[Slot(i)]) % n;
            next_[Slot(i)] = buckets_[b];
            buckets_[b] = i;
        }
    }

    std::vector<int> buckets_;
    int count_ = 0;
    std::vector<int> hashes_;
    std::vector<int> next_;
    std::vector<K> keys_;
    std::vector<E> values_;
    std::uint32_t version_ = 0;  // wraps rather than overflows
};

}  // namespace gg

/*
 * Keeps entries in parallel arrays indexed by slot, with `buckets_` holding the first slot of each
 * chain and `next_` linking the rest. Lookups, inserts and removals reduce a key's non-negative
 * hash modulo the bucket count and walk that chain. Removed slots get hash -1 and are threaded
 * through the same `next_` array as a free list, which inserts use up before taking a new slot or
 * growing. Changes to entries bump a version that enumerators compare on each step. Serialize
 * copies the arrays out as they stand, and Restore takes them back only after ChainsAreSound has
 * walked the links.
 */
#pragma once
// A hash map whose whole state is plain arrays and integers, so it can be written out and read back exactly.
// Freed slots are reused latest-freed first, so enumeration runs in slot order, not insertion order.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/collections/HashPrimes.h"
#include "data/collections/StableHash.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"

namespace gg {

/// The eight persisted members of a SerializableDictionary, in their stored order.
template <class K, class V>
struct SerializedDictionary {
    // Holds the first slot of each chain, or -1 for an empty bucket. Its length is the capacity,
    // which the four entry arrays must share.
    std::vector<int> buckets;
    // Slots handed out so far, freed ones included, so the number of live entries is `count` minus
    // `freeCount`.
    int count = 0;
    // The key's hash with the sign bit cleared for a live slot, -1 for a freed one.
    std::vector<int> entriesHashCode;
    // The next slot in the same bucket chain, or in the free list when the slot is freed; -1 ends
    // either.
    std::vector<int> entriesNext;
    std::vector<K> entriesKey;
    std::vector<V> entriesValue;
    int freeCount = 0;
    int freeList = -1;
    GG_JSON_FIELDS_INTRUSIVE(SerializedDictionary, buckets, count, entriesHashCode, entriesNext, entriesKey,
                             entriesValue, freeCount, freeList);
};

namespace collections_detail {

/// True when the stored chains are sound: every array as long as the buckets, every index in range, every live slot
/// reachable exactly once from the bucket of its own (recomputed) hash, and the free list exactly the free slots.
template <class K, class Hash>
bool ChainsAreSound(const std::vector<int>& buckets, int count, const std::vector<int>& hashes,
                    const std::vector<int>& next, const std::vector<K>& keys, std::size_t valueCount, int freeCount,
                    int freeList, bool hasFreeList, std::string& why) {
    const std::size_t capacity = buckets.size();
    if (hashes.size() != capacity || next.size() != capacity || keys.size() != capacity || valueCount != capacity) {
        why = "array lengths differ";
        return false;
    }
    if (count < 0 || static_cast<std::size_t>(count) > capacity) {
        why = "count out of range";
        return false;
    }
    // Links must stay below `count`, not just below the capacity, since slots from `count` on have
    // never been handed out.
    const auto inUsed = [count](int i) { return i >= 0 && i < count; };
    // Marks visited slots across all chains and the free list. A second visit means a loop or two
    // lists sharing a slot, so marking also guarantees that the walks end.
    std::vector<char> seen(static_cast<std::size_t>(count), 0);
    int live = 0;
    for (std::size_t b = 0; b < capacity; ++b) {
        for (int i = buckets[b]; i != -1; i = next[static_cast<std::size_t>(i)]) {
            // The range test must precede the `seen` lookup, which would otherwise index out of
            // bounds on a bad link.
            if (!inUsed(i) || seen[static_cast<std::size_t>(i)]) {
                why = "broken chain";
                return false;
            }
            seen[static_cast<std::size_t>(i)] = 1;
            const int h = hashes[static_cast<std::size_t>(i)];
            // The hash is recomputed from the key because lookups do the same: an entry filed
            // under another hash or in the wrong bucket could never be found. With capacity 7, a
            // hash of 10 belongs in bucket 3.
            const int expected = Hash{}(keys[static_cast<std::size_t>(i)]) & 0x7FFFFFFF;
            if (h != expected || static_cast<std::size_t>(h) % capacity != b) {
                why = "stored hash does not match its key";
                return false;
            }
            ++live;
        }
    }
    int free = 0;
    if (hasFreeList) {
        for (int i = freeList; i != -1; i = next[static_cast<std::size_t>(i)]) {
            if (!inUsed(i) || seen[static_cast<std::size_t>(i)] || hashes[static_cast<std::size_t>(i)] != -1) {
                why = "broken free list";
                return false;
            }
            seen[static_cast<std::size_t>(i)] = 1;
            ++free;
        }
        if (free != freeCount) {
            why = "free count does not match the free list";
            return false;
        }
    }
    // Each slot was counted at most once, so equality proves that every used slot is either live
    // or free. With `count` 5, three live and one free would leave one slot lost to both.
    if (live + free != count) {
        why = "slots reached by no chain";
        return false;
    }
    return true;
}

}  // namespace collections_detail

// K and V must be default-constructible and copyable, because unused slots hold K{} and V{}. Hash
// must give equal keys equal results, and the same results in later runs if a stored form is to
// pass Restore. The constructors are not public, so maps are created through derived classes.
template <class K, class V, class Hash = StableHash<K>>
class SerializableDictionary {
public:
    using Pair = std::pair<K, V>;

    virtual ~SerializableDictionary() = default;

    int Count() const { return count_ - freeCount_; }
    int Capacity() const { return static_cast<int>(buckets_.size()); }
    std::uint32_t Version() const { return version_; }

    // Unlike std::map's operator, this never adds a key: a missing one throws. The reference
    // points into `values_`, so growth or TrimExcess invalidates it.
    const V& operator[](const K& key) const {
        const int i = FindEntry(key);
        if (i < 0) throw CollectionError("");
        return values_[static_cast<std::size_t>(i)];
    }
    /// Overwrites the value of a present key or adds it.
    void Set(const K& key, V value) { Insert(key, std::move(value), false); }
    /// Adds a key that is not present; a present key fails with "Argument_AddingDuplicate" and changes nothing.
    void Add(const K& key, V value) { Insert(key, std::move(value), true); }

    bool ContainsKey(const K& key) const { return FindEntry(key) >= 0; }
    bool ContainsValue(const V& value) const {
        // Scans every used slot. The hash test skips freed slots, whose reset value would
        // otherwise match a search for V{}.
        for (int i = 0; i < count_; ++i)
            if (hashes_[static_cast<std::size_t>(i)] >= 0 && values_[static_cast<std::size_t>(i)] == value) return true;
        return false;
    }
    bool TryGetValue(const K& key, V& value) const {
        const int i = FindEntry(key);
        if (i < 0) {
            value = V{};
            return false;
        }
        value = values_[static_cast<std::size_t>(i)];
        return true;
    }

    bool Remove(const K& key) {
        // Capacity is 0 after TrimExcess on an empty map, and the modulo below would then divide
        // by zero.
        if (buckets_.empty()) return false;
        const int h = Hash{}(key)&0x7FFFFFFF;
        const std::size_t b = static_cast<std::size_t>(h) % buckets_.size();
        // The slot before `i` in the chain, or -1 while `i` is the head; it decides whether the
        // bucket or the previous link is redirected.
        int last = -1;
        for (int i = buckets_[b]; i >= 0; last = i, i = next_[static_cast<std::size_t>(i)]) {
            const auto s = static_cast<std::size_t>(i);
            if (hashes_[s] != h || !(keys_[s] == key)) continue;
            if (last < 0)
                buckets_[b] = next_[s];
            else
                next_[static_cast<std::size_t>(last)] = next_[s];
            // Unlinking has to happen before this, because `next_[s]` is now reused for the free
            // list. Removing slot 1 and then slot 2 from a map with no freed slots leaves
            // `freeList_` at 2, `next_[2]` at 1 and `next_[1]` at -1, so the next new keys take
            // slot 2, then slot 1.
            hashes_[s] = -1;
            next_[s] = freeList_;
            // Resetting key and value releases what they held, such as string memory, while the
            // slot waits for reuse.
            keys_[s] = K{};
            values_[s] = V{};
            freeList_ = i;
            ++freeCount_;
            ++version_;
            return true;
        }
        return false;
    }
    // Removes the entry only if its value matches too; a key present with another value stays.
    bool Remove(const Pair& pair) {
        const int i = FindEntry(pair.first);
        if (i < 0 || !(values_[static_cast<std::size_t>(i)] == pair.second)) return false;
        return Remove(pair.first);
    }
    bool Contains(const Pair& pair) const {
        const int i = FindEntry(pair.first);
        return i >= 0 && values_[static_cast<std::size_t>(i)] == pair.second;
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// Empties the map and keeps its capacity; an unused map (count 0) is left as it is, version included.
    void Clear() {
        if (count_ <= 0) return;
        for (int& b : buckets_) b = -1;
        for (std::size_t s = 0; s < static_cast<std::size_t>(count_); ++s) {
            // Zero rather than -1 is enough here: with `count_` back at 0 these slots are unused,
            // not freed, and no scan reaches them.
            hashes_[s] = 0;
            next_[s] = 0;
            keys_[s] = K{};
            values_[s] = V{};
        }
        count_ = 0;
        freeCount_ = 0;
        freeList_ = -1;
        ++version_;
    }

    /// Shrinks the capacity to exactly Count, the live entries kept in slot order.
    void TrimExcess() {
        // The forced size skips rounding to a prime, so the inserts below exactly fill the new map
        // and never make it grow. Live slots 0 and 2 around a freed slot 1 become slots 0 and 1. A
        // count of 0 leaves no buckets at all.
        SerializableDictionary fresh(Count(), true);
        for (int i = 0; i < count_; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (hashes_[s] >= 0) fresh.Insert(keys_[s], values_[s], true);
        }
        buckets_ = std::move(fresh.buckets_);
        hashes_ = std::move(fresh.hashes_);
        next_ = std::move(fresh.next_);
        keys_ = std::move(fresh.keys_);
        values_ = std::move(fresh.values_);
        count_ = fresh.count_;
        freeCount_ = fresh.freeCount_;
        freeList_ = fresh.freeList_;
    }

    /// Copies the live entries in slot order into `out` from `index` on.
    void CopyTo(std::vector<Pair>& out, int index) const {
        // `out` must already be large enough, since entries are assigned over existing elements
        // and never appended.
        CheckCopy(out.size(), index);
        ForEachLive([&](std::size_t s) { out[static_cast<std::size_t>(index++)] = {keys_[s], values_[s]}; });
    }
    void CopyKeysTo(std::vector<K>& out, int index) const {
        CheckCopy(out.size(), index);
        ForEachLive([&](std::size_t s) { out[static_cast<std::size_t>(index++)] = keys_[s]; });
    }
    void CopyValuesTo(std::vector<V>& out, int index) const {
        CheckCopy(out.size(), index);
        ForEachLive([&](std::size_t s) { out[static_cast<std::size_t>(index++)] = values_[s]; });
    }

    /// Steps over the live entries in slot order; a step or reset after the map changed fails.
    class Enumerator {
    public:
        // Keeps a pointer to the map, which must outlive the enumerator, and remembers the version
        // it started from.
        explicit Enumerator(const SerializableDictionary& map) : map_(&map), version_(map.version_) {}
        bool MoveNext() {
            CheckVersion();
            while (index_ < map_->count_) {
                const auto s = static_cast<std::size_t>(index_++);
                if (map_->hashes_[s] >= 0) {
                    current_ = {map_->keys_[s], map_->values_[s]};
                    return true;
                }
            }
            // One past `count_` marks the end, because `index_` can equal `count_` while the last
            // entry is still current. Further calls land here again and keep returning false.
            index_ = map_->count_ + 1;
            current_ = Pair{};
            return false;
        }
        const Pair& Current() const { return current_; }
        /// The current entry, failing before the first step and after the end.
        const Pair& CheckedCurrent() const {
            if (index_ == 0 || index_ == map_->count_ + 1)
                throw CollectionError(CollectionMessages::InvalidOperation_EnumOpCantHappen);
            return current_;
        }
        void Reset() {
            CheckVersion();
            index_ = 0;
            current_ = Pair{};
        }

    private:
        void CheckVersion() const {
            if (version_ != map_->version_)
                throw CollectionError(CollectionMessages::InvalidOperation_EnumFailedVersion);
        }
        const SerializableDictionary* map_;
        std::uint32_t version_;
        int index_ = 0;
        Pair current_{};
    };
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    /// The stored form of the map, its eight members as they stand.
    SerializedDictionary<K, V> Serialize() const {
        return {buckets_, count_, hashes_, next_, keys_, values_, freeCount_, freeList_};
    }
    /// Adopts a stored form after checking it whole; a broken one is logged and refused, and the map stays as it was.
    /// The enumerators start over at version 0.
    bool Restore(SerializedDictionary<K, V> stored) {
        std::string why;
        // The check runs before any member is touched, which is what leaves the map intact on
        // refusal.
        if (!collections_detail::ChainsAreSound<K, Hash>(
                stored.buckets, stored.count, stored.entriesHashCode, stored.entriesNext, stored.entriesKey,
                stored.entriesValue.size(), stored.freeCount, stored.freeList, true, why)) {
            engine::Log::Error("[SerializableDictionary] stored map refused: {}", why);
            return false;
        }
        buckets_ = std::move(stored.buckets);
        count_ = stored.count;
        hashes_ = std::move(stored.entriesHashCode);
        next_ = std::move(stored.entriesNext);
        keys_ = std::move(stored.entriesKey);
        values_ = std::move(stored.entriesValue);
        freeCount_ = stored.freeCount;
        freeList_ = stored.freeList;
        version_ = 0;
        return true;
    }

protected:
    SerializableDictionary() { Initialize(0); }
    explicit SerializableDictionary(int initialCapacity) { Initialize(initialCapacity); }

private:
    SerializableDictionary(int staticCapacity, bool forceSize) { Initialize(staticCapacity, forceSize); }

    void Initialize(int capacity, bool forceSize = false) {
        // Without `forceSize` the capacity is a table prime, at least 3: asking for 0 gives 3, and
        // asking for 4 gives 7.
        const int size = forceSize ? capacity : HashPrimes::GetPrime(capacity);
        const auto n = static_cast<std::size_t>(size);
        buckets_.assign(n, -1);
        hashes_.assign(n, 0);
        next_.assign(n, 0);
        keys_.assign(n, K{});
        values_.assign(n, V{});
        freeList_ = -1;
    }

    int FindEntry(const K& key) const {
        if (buckets_.empty()) return -1;
        // Clearing the sign bit keeps the modulo non-negative and keeps live hashes apart from the
        // -1 of freed slots; a raw hash of -1 becomes 2147483647.
        const int h = Hash{}(key)&0x7FFFFFFF;
        for (int i = buckets_[static_cast<std::size_t>(h) % buckets_.size()]; i >= 0;
             i = next_[static_cast<std::size_t>(i)]) {
            const auto s = static_cast<std::size_t>(i);
            if (hashes_[s] == h && keys_[s] == key) return i;
        }
        return -1;
    }

    void Insert(const K& key, V value, bool add) {
        // Gives a map trimmed to nothing its first buckets back, at capacity 3.
        if (buckets_.empty()) Initialize(0);
        const int h = Hash{}(key)&0x7FFFFFFF;
        std::size_t b = static_cast<std::size_t>(h) % buckets_.size();
        for (int i = buckets_[b]; i >= 0; i = next_[static_cast<std::size_t>(i)]) {
            const auto s = static_cast<std::size_t>(i);
            if (hashes_[s] != h || !(keys_[s] == key)) continue;
            // Thrown before anything is changed, so a refused duplicate leaves entries and version
            // alone.
            if (add) throw CollectionError(CollectionMessages::Argument_AddingDuplicate);
            values_[s] = std::move(value);
            // Overwriting a value counts as a change too, so running enumerators fail at their
            // next step.
            ++version_;
            return;
        }
        int slot;
        // Freed slots go first, so the map grows only when every slot is live. The free list's
        // head is popped by following its `next_` link.
        if (freeCount_ > 0) {
            slot = freeList_;
            freeList_ = next_[static_cast<std::size_t>(slot)];
            --freeCount_;
        } else {
            if (count_ == Capacity()) {
                Resize(HashPrimes::ExpandPrime(count_));
                // The bucket depends on the capacity, so it is recomputed after growth. A full map
                // of 3 grows to 7 (twice 3 is 6, rounded up to a prime), which moves hash 10 from
                // bucket 1 to bucket 3.
                b = static_cast<std::size_t>(h) % buckets_.size();
            }
            slot = count_++;
        }
        const auto s = static_cast<std::size_t>(slot);
        hashes_[s] = h;
        // The new entry goes to the front of its chain: it links to the old head before the bucket
        // is pointed at it. The reverse order would lose the rest of the chain.
        next_[s] = buckets_[b];
        keys_[s] = key;
        values_[s] = std::move(value);
        buckets_[b] = slot;
        ++version_;
    }

    void Resize(int newSize) {
        const auto n = static_cast<std::size_t>(newSize);
        hashes_.resize(n, 0);
        next_.resize(n, 0);
        keys_.resize(n, K{});
        values_.resize(n, V{});
        buckets_.assign(n, -1);
        // Entries keep their slots and stored hashes; only the links are rebuilt for the new
        // bucket count, so no key is hashed again.
        for (int i = 0; i < count_; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (hashes_[s] < 0) continue;
            const std::size_t b = static_cast<std::size_t>(hashes_[s]) % n;
            next_[s] = buckets_[b];
            buckets_[b] = i;
        }
    }

    void CheckCopy(std::size_t length, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) > length)
            throw CollectionError(CollectionMessages::ArgumentOutOfRange_Index);
        // The subtraction cannot wrap, because `index` was just shown not to exceed `length`.
        // Three live entries copied from index 3 into 5 elements fail, as only 2 places remain.
        if (length - static_cast<std::size_t>(index) < static_cast<std::size_t>(Count()))
            throw CollectionError(CollectionMessages::Arg_ArrayPlusOffTooSmall);
    }
    template <class F>
    void ForEachLive(F&& f) const {
        for (int i = 0; i < count_; ++i)
            if (hashes_[static_cast<std::size_t>(i)] >= 0) f(static_cast<std::size_t>(i));
    }

    std::vector<int> buckets_;
    int count_ = 0;
    std::vector<int> hashes_;
    std::vector<int> next_;
    std::vector<K> keys_;
    std::vector<V> values_;
    int freeCount_ = 0;
    int freeList_ = -1;
    std::uint32_t version_ = 0;  // wraps rather than overflows
};

}  // namespace gg

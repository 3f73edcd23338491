// The serializable map and tuples: growth, slot reuse, versions, trims, copies and the stored form read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/collections/HashPrimes.h"
#include "data/collections/SerializableTuple.h"
#include "data/collections/TestDictionary.h"
#include "data/collections/TestLookup.h"
#include "engine/json/Json.h"

namespace gg {
namespace {

// Lists the keys in slot order, which differs from the order of adding once freed slots have been
// reused.
std::vector<std::string> KeysInOrder(const TestDictionary& map) {
    std::vector<std::string> keys;
    auto e = map.GetEnumerator();
    while (e.MoveNext()) keys.push_back(e.Current().first);
    return keys;
}

// Fails both when nothing is thrown and when the message differs. Only CollectionError is caught;
// another exception passes through and fails the test by itself.
void ExpectError(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "expected " << message;
    } catch (const CollectionError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(HashPrimesTest, TableAndGrowth) {
    const auto& p = HashPrimes::primes();
    EXPECT_EQ(std::vector<int>(p.begin(), p.begin() + 15),
              (std::vector<int>{3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197}));
    EXPECT_EQ(std::vector<int>(p.end() - 4, p.end()),
              (std::vector<int>{1424142949, 1708971541, 2050765853, 2146435069}));
    // One above the last table entry, the request comes back as it is, even though 2146435070 is
    // even and no prime.
    EXPECT_EQ(HashPrimes::GetPrime(2146435070), 2146435070);
    // Twice 1500000000 is 3000000000, more than an int's 2147483647, so the largest array length
    // is given instead.
    EXPECT_EQ(HashPrimes::ExpandPrime(1500000000), HashPrimes::MaxPrimeArrayLength) << "doubling past int range";
    std::vector<int> sizes{3};
    while (sizes.size() < 13) sizes.push_back(HashPrimes::ExpandPrime(sizes.back()));
    // Each size is the first table entry not below twice the one before: 3 asks for 6 and gets 7,
    // 7 asks for 14 and gets 17, 17 asks for 34 and gets 37.
    EXPECT_EQ(sizes, (std::vector<int>{3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419, 17519, 36353}));
    ExpectError([] { HashPrimes::GetPrime(-1); }, "Arg_HTCapacityOverflow");
}

TEST(SerializableDictionaryTest, GrowsAtTheFourthAndEighthKey) {
    TestDictionary map;
    EXPECT_EQ(map.Capacity(), 3);
    EXPECT_EQ(map.Count(), 0);
    std::vector<int> capacities;
    for (int i = 0; i < 8; ++i) {
        map.Add("k" + std::to_string(i), i);
        capacities.push_back(map.Capacity());
    }
    // Growth comes when an Add finds no free slot: the fourth key meets 3 full slots and makes it
    // 7, the eighth meets 7 and makes it 17.
    EXPECT_EQ(capacities, (std::vector<int>{3, 3, 3, 7, 7, 7, 7, 17}));
    // Read back after two growths, so the keys must still be found once they have been spread over
    // new buckets.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(map["k" + std::to_string(i)], i);
}

// Freed slots form a stack. a held slot 0 and b slot 1, so d goes to slot 1 and e to slot 0, and
// enumeration by slot gives e, d, c.
TEST(SerializableDictionaryTest, AFreedSlotIsReusedLatestFirstInEnumerationOrder) {
    TestDictionary map;
    map.Add("a", 1);
    map.Add("b", 2);
    map.Add("c", 3);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("zz"));
    map.Add("d", 4);  // takes b's slot, freed last
    EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"d", "c"}));
    map.Add("e", 5);
    EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"e", "d", "c"}));
    // Three live keys fit the three slots, so reuse must come before growth.
    EXPECT_EQ(map.Capacity(), 3);
}

TEST(SerializableDictionaryTest, DuplicatesOverwritesAndVersions) {
    TestDictionary map;
    map.Add("a", 1);
    ExpectError([&] { map.Add("a", 9); }, "Argument_AddingDuplicate");
    // The refused Add must leave the old value in place; Set is the call that overwrites.
    EXPECT_EQ(map["a"], 1);
    // A missing key raises a CollectionError whose message is empty.
    ExpectError([&] { (void)map["missing"]; }, "");
    // Starts at 7 to show that a miss resets the output to 0 instead of leaving it alone.
    int v = 7;
    EXPECT_FALSE(map.TryGetValue("missing", v));
    EXPECT_EQ(v, 0);

    auto running = map.GetEnumerator();
    // Overwriting an existing value raises the version just as adding does, so an enumerator
    // opened before it may neither go on nor be reset.
    map.Set("a", 2);
    EXPECT_EQ(map["a"], 2);
    ExpectError([&] { running.MoveNext(); }, "InvalidOperation_EnumFailedVersion");
    ExpectError([&] { running.Reset(); }, "InvalidOperation_EnumFailedVersion");

    // Opened after the Set, so its version fits. CheckedCurrent is valid only while the enumerator
    // stands on an entry: it fails before the first MoveNext and again after the last.
    auto early = map.GetEnumerator();
    ExpectError([&] { (void)early.CheckedCurrent(); }, "InvalidOperation_EnumOpCantHappen");
    EXPECT_TRUE(early.MoveNext());
    EXPECT_EQ(early.CheckedCurrent().second, 2);
    EXPECT_FALSE(early.MoveNext());
    ExpectError([&] { (void)early.CheckedCurrent(); }, "InvalidOperation_EnumOpCantHappen");
}

TEST(SerializableDictionaryTest, ClearRaisesTheVersionOnlyOnAUsedMap) {
    TestDictionary fresh;
    auto e = fresh.GetEnumerator();
    fresh.Clear();
    // MoveNext would throw if Clear had raised the version, so a plain false is the proof that it
    // did not.
    EXPECT_FALSE(e.MoveNext()) << "an unused map keeps its version, so the enumerator goes on";

    TestDictionary emptied;
    emptied.Add("a", 1);
    // Leaves the count at 0 but a slot that has been in use, so the first Clear still has
    // something to reset. The second finds no used slot and leaves the version alone.
    emptied.Remove("a");
    const auto before = emptied.Version();
    emptied.Clear();
    EXPECT_EQ(emptied.Version(), before + 1);
    EXPECT_EQ(emptied.Capacity(), 3);
    const auto cleared = emptied.Version();
    emptied.Clear();
    EXPECT_EQ(emptied.Version(), cleared);
}

TEST(SerializableDictionaryTest, TrimExcessAndCopies) {
    TestDictionary map;
    // Nine keys take 17 slots, and removing the first four leaves slots 4 to 8 live behind four
    // holes.
    for (int i = 0; i < 9; ++i) map.Add("k" + std::to_string(i), i);
    for (int i = 0; i < 4; ++i) map.Remove("k" + std::to_string(i));
    map.TrimExcess();
    // Trimming moves the five live entries together and takes their exact number as capacity, not
    // the next table prime, which would be 7.
    EXPECT_EQ(map.Capacity(), 5);
    EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"k4", "k5", "k6", "k7", "k8"}));
    EXPECT_EQ(map["k6"], 6);

    TestDictionary empty;
    // Trimming an empty map leaves no slots at all. Lookups and removals must still answer false
    // then, and the next Add has to set up 3 slots again.
    empty.TrimExcess();
    EXPECT_EQ(empty.Capacity(), 0);
    EXPECT_FALSE(empty.ContainsKey("a"));
    EXPECT_FALSE(empty.Remove("a"));
    empty.Add("a", 1);
    EXPECT_EQ(empty.Capacity(), 3);

    TestDictionary three;
    three.Add("a", 1);
    three.Add("b", 2);
    three.Add("c", 3);
    std::vector<std::pair<std::string, int>> pairs(10);
    // Ten places with offset 8 leave two for three entries, which is too small. Offsets 11 and -1
    // lie outside the array and raise the index error instead; offset 7 just fits.
    ExpectError([&] { three.CopyTo(pairs, 8); }, "Arg_ArrayPlusOffTooSmall");
    ExpectError([&] { three.CopyTo(pairs, 11); }, "ArgumentOutOfRange_Index");
    ExpectError([&] { three.CopyTo(pairs, -1); }, "ArgumentOutOfRange_Index");
    three.CopyTo(pairs, 7);
    EXPECT_EQ(pairs[7], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(pairs[9], (std::pair<std::string, int>{"c", 3}));
    EXPECT_TRUE(three.ContainsValue(2));
    EXPECT_TRUE(three.Contains(TestDictionary::Pair{"b", 2}));
    // Removing a pair needs the value to match as well as the key, so b with 3 stays and b with 2
    // goes.
    EXPECT_FALSE(three.Remove(TestDictionary::Pair{"b", 3}));
    EXPECT_TRUE(three.Remove(TestDictionary::Pair{"b", 2}));
}

TEST(SerializableDictionaryTest, TheStoredFormReadsBackAndAnswersAtOnce) {
    TestDictionary map;
    for (int i = 0; i < 5; ++i) map.Add("k" + std::to_string(i), i * 10);
    // Leaves a hole in slot 2, so the stored form also has to carry the list of free slots.
    map.Remove("k2");
    const std::string text = engine::ToJsonText(map.Serialize());
    // Pins the field order of the stored text, which starts with the buckets.
    EXPECT_EQ(text.find("{\"buckets\":"), 0u) << text;

    SerializedDictionary<std::string, int> stored;
    ASSERT_TRUE(engine::FromJsonText(text, stored));
    TestDictionary back;
    ASSERT_TRUE(back.Restore(stored));
    // A restored map starts again at version 0, whatever the source had reached.
    EXPECT_EQ(back.Version(), 0u);
    EXPECT_EQ(back.Count(), 4);
    EXPECT_EQ(back["k4"], 40);
    EXPECT_FALSE(back.ContainsKey("k2"));
    back.Add("new", 1);  // into the freed slot
    EXPECT_EQ(KeysInOrder(back), (std::vector<std::string>{"k0", "k1", "new", "k3", "k4"}));
}

// A stored map is read from a file anyone can edit: indices out of range, cycles and wrong hashes are refused whole.
TEST(SerializableDictionaryTest, ABrokenStoredFormIsRefusedWhole) {
    // Removing a frees slot 0 and leaves b in slot 1. The good form thus has two used slots, one
    // of them free, in a capacity of 3, and the changes below that touch index 1 hit the live
    // entry.
    TestDictionary source;
    source.Add("a", 1);
    source.Add("b", 2);
    source.Remove("a");
    const auto good = source.Serialize();
    using Stored = SerializedDictionary<std::string, int>;
    // Each change spoils one rule of the stored form: equal array lengths, count within capacity,
    // indices in range, chains that end, hashes that fit their keys, and a free list that agrees
    // with the free count.
    const std::vector<std::pair<std::string, std::function<void(Stored&)>>> breaks = {
        {"ShortValues", [](Stored& s) { s.entriesValue.pop_back(); }},
        {"CountAboveCapacity", [](Stored& s) { s.count = 4; }},
        {"NegativeCount", [](Stored& s) { s.count = -1; }},
        {"BucketOutOfRange", [](Stored& s) { s.buckets[0] = 99; }},
        {"NextOutOfRange", [](Stored& s) { s.entriesNext[1] = 5; }},
        {"ChainCycle", [](Stored& s) { s.entriesNext[1] = 1; }},
        {"WrongHash", [](Stored& s) { s.entriesHashCode[1] ^= 1; }},
        {"FreeListOutOfRange", [](Stored& s) { s.freeList = 7; }},
        {"FreeCountWrong", [](Stored& s) { s.freeCount = 2; }},
        {"FreeSlotMissing",
         [](Stored& s) {
             // Denies that a slot is free although slot 0 is in use by no chain, so the slots no
             // longer add up.
             s.freeList = -1;
             s.freeCount = 0;
         }},
    };
    for (const auto& [name, breakIt] : breaks) {
        Stored broken = good;
        breakIt(broken);
        TestDictionary target;
        // The target already holds an entry, so a restore that fills the map before it has
        // finished checking would show up as a lost or changed value.
        target.Add("kept", 5);
        EXPECT_FALSE(target.Restore(broken)) << name;
        EXPECT_EQ(target.Count(), 1) << name;
        EXPECT_EQ(target["kept"], 5) << name;
    }
    TestDictionary ok;
    // Shows that the unspoiled form is accepted, so the refusals above come from the changes.
    EXPECT_TRUE(ok.Restore(good));
    EXPECT_EQ(ok["b"], 2);
}

std::vector<int> Elements(const TestLookup::ElementCollection& view) {
    std::vector<int> out;
    auto e = view.GetEnumerator();
    while (e.MoveNext()) out.push_back(e.Current());
    return out;
}

// A key may hold several elements. Enumeration and CopyTo give them oldest first, while
// TryGetValue gives the newest: for k with 1 and 2 the list is 1, 2 and the single value is 2.
TEST(SerializableLookupTest, KeysKeepEveryElementOldestFirst) {
    TestLookup lookup;
    EXPECT_EQ(lookup.Count(), 0);
    EXPECT_EQ(lookup.Capacity(), 3);
    lookup.Add("k", 1);
    lookup.Add("k", 2);
    EXPECT_EQ(lookup.GetEnumerator().size(), 1u) << "no grouping for a slot never filled";
    lookup.Add("j", 3);
    EXPECT_EQ(lookup.Count(), 3);
    EXPECT_EQ(Elements(lookup["k"]), (std::vector<int>{1, 2}));
    int newest = 0;
    EXPECT_TRUE(lookup.TryGetValue("k", newest));
    EXPECT_EQ(newest, 2);
    EXPECT_FALSE(lookup.TryGetValue("x", newest));
    EXPECT_EQ(newest, 0);
    // Asking for an unknown key gives an empty view and adds nothing, as the Contains check after
    // it shows.
    EXPECT_EQ(lookup["x"].Count(), 0);
    EXPECT_FALSE(lookup.Contains("x"));
    std::vector<std::string> keys;
    for (const auto& g : lookup.GetEnumerator()) keys.push_back(g.Key());
    // Groups come in the order in which their keys were first added.
    EXPECT_EQ(keys, (std::vector<std::string>{"k", "j"}));

    TestLookup three;
    for (int i = 1; i <= 3; ++i) three.Add("k", i);
    std::vector<int> out(5);
    three["k"].CopyTo(out, 2);
    EXPECT_EQ(out, (std::vector<int>{0, 0, 1, 2, 3}));
}

TEST(SerializableLookupTest, AStaleViewKeepsItsCountButFailsAtItsFirstElement) {
    TestLookup lookup;
    lookup.Add("k", 1);
    // The view remembers its count and the version at this moment. After the next Add the count
    // still answers 1, but reading an element compares versions and fails.
    auto view = lookup["k"];
    lookup.Add("k", 2);
    EXPECT_EQ(view.Count(), 1);
    auto e = view.GetEnumerator();
    ExpectError([&] { e.MoveNext(); }, "InvalidOperation_EnumFailedVersion");
    std::vector<int> out(2);
    ExpectError([&] { view.CopyTo(out, 0); }, "InvalidOperation_EnumFailedVersion");
    auto emptyView = lookup["none"];
    lookup.Add("j", 3);
    EXPECT_FALSE(emptyView.GetEnumerator().MoveNext()) << "nothing left to give, so no check";
}

TEST(SerializableLookupTest, TrimGroupsBySlotsAndTheStoredFormReadsBack) {
    TestLookup lookup;
    lookup.Add("k", 1);
    lookup.Add("j", 2);
    lookup.Add("k", 3);
    lookup.TrimExcess();
    const auto stored = lookup.Serialize();
    EXPECT_EQ(lookup.Capacity(), 3);
    // The elements were added as k, j, k. Trimming places those of one key side by side, oldest
    // first, and the values 1, 2, 3 move along to become 1, 3, 2.
    EXPECT_EQ(stored.entriesKey, (std::vector<std::string>{"k", "k", "j"}));
    EXPECT_EQ(stored.entriesValue, (std::vector<int>{1, 3, 2}));

    SerializedLookup<std::string, int> read;
    // Goes through the JSON text and not just the struct, so the field names must match on both
    // sides.
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(stored), read));
    TestLookup back;
    ASSERT_TRUE(back.Restore(read));
    EXPECT_EQ(Elements(back["k"]), (std::vector<int>{1, 3}));
    EXPECT_EQ(Elements(back["j"]), (std::vector<int>{2}));

    auto broken = stored;
    broken.entriesNext[0] = 0;  // a chain that loops on itself
    TestLookup target;
    // As with the map, a refused restore must leave what the target already holds.
    target.Add("kept", 1);
    EXPECT_FALSE(target.Restore(broken));
    EXPECT_EQ(Elements(target["kept"]), (std::vector<int>{1}));
    broken = stored;
    broken.count = 2;  // slot 2 still chained but beyond the count
    EXPECT_FALSE(target.Restore(broken));
    broken = stored;
    // Four keys stand against three of the other arrays, so the slots cannot be matched up.
    broken.entriesKey.push_back("extra");
    EXPECT_FALSE(target.Restore(broken));

    lookup.Clear();
    EXPECT_EQ(lookup.Count(), 0);
    EXPECT_FALSE(lookup.Contains("k"));
    // Clear empties the slots but keeps them for later use.
    EXPECT_EQ(lookup.Capacity(), 3);
}

// The stored form carries hash codes and a wrong one is refused, so the hash may not change
// between runs. std::hash gives no such promise, which is why the values are pinned here.
TEST(StableHashTest, TheSameOnEveryRun) {
    EXPECT_EQ(StableHash<int>{}(42), 42);
    EXPECT_EQ(StableHash<std::string>{}(""), static_cast<std::int32_t>(2166136261u));
    EXPECT_EQ(StableHash<std::string>{}("a"), static_cast<std::int32_t>(0xE40C292Cu));
}

// Mixes a number and a text and has a default constructor, so that the text form of an unset tuple
// can be checked too.
struct Pair2 : SerializableTuple<int, std::string> {
    Pair2() = default;
    Pair2(int a, std::string b) : SerializableTuple(a, std::move(b)) {}
};
struct Int2 : SerializableTuple<int, int> {
    Int2(int a, int b) : SerializableTuple(a, b) {}
};
struct Int3 : SerializableTuple<int, int, int> {
    Int3(int a, int b, int c) : SerializableTuple(a, b, c) {}
};
struct Int4 : SerializableTuple<int, int, int, int> {
    Int4(int a, int b, int c, int d) : SerializableTuple(a, b, c, d) {}
};

TEST(SerializableTupleTest, EqualityHashesAndText) {
    // The expected numbers fit combining two hashes as (a * 33) ^ b: 33 ^ 2 is 35. Three items
    // fold from the left, so 35 * 33 ^ 3 is 1152. Four combine as two pairs, 35 and 103, and 35 *
    // 33 ^ 103 is 1252.
    EXPECT_EQ(Int2(1, 2).GetHashCode(), 35);
    EXPECT_EQ(Int3(1, 2, 3).GetHashCode(), 1152);
    EXPECT_EQ(Int4(1, 2, 3, 4).GetHashCode(), 1252);
    EXPECT_TRUE(Int3(1, 2, 3).Equals(Int3(1, 2, 3)));
    EXPECT_EQ(Int3(1, 2, 3).GetHashCode(), Int3(1, 2, 3).GetHashCode());
    // Differs in the last item alone, so the comparison has to reach the end of the tuple.
    EXPECT_FALSE(Int4(1, 2, 3, 4).Equals(Int4(1, 2, 3, 5)));
    EXPECT_EQ(Pair2(1, "a").ToString(), "(1, a)");
    // An unset tuple has 0 and an empty text, which leaves nothing after the comma and space.
    EXPECT_EQ(Pair2().ToString(), "(0, )");
    EXPECT_EQ(Int4(1, 2, 3, 4).ToString(), "(1, 2, 3, 4)");
}

}  // namespace
}  // namespace gg

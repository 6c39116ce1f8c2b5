/*
 * Checks a dictionary that keeps its items in insertion order and, unless it is case-sensitive,
 * stores and looks up its keys in upper case. The tests go from storing and finding items through
 * deleting, switching the case rule and copying to pointers held as items. Misuse is checked by
 * the message raised, which shows the key in the form it was looked up.
 */
#include "base/kxdicttools.h"

#include "platform/core/exceptions.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace test_kxdicttools {

namespace {

using tvxtest::RaisedMessage;

TEST(KxDictTools, CaseInsensitiveKeysComeBackUpperCased)
{
    TKXSimpleDictObject d(false);
    d._SetItems(QStringLiteral("abc"), 1);
    // Meets the key stored just before and replaces its value, so two items remain after three
    // calls and the key keeps its first place.
    d._SetItems(QStringLiteral("ABC"), 2);
    d._SetItems(QStringLiteral("árvíz"), 3);
    EXPECT_EQ(d.Count(), 2);
    // The list is filled beforehand to show that GetKeys replaces its content and does not append.
    QStringList keys{QStringLiteral("stale")};
    d.GetKeys(keys);
    EXPECT_EQ(keys, QStringList({QStringLiteral("ABC"), QStringLiteral("ÁRVÍZ")}));
    EXPECT_TRUE(d.HasKey(QStringLiteral("aBc")));
    EXPECT_TRUE(d.HasKey(QStringLiteral("ÁrVÍz")));
    EXPECT_EQ(d._GetItems(QStringLiteral("Abc")).toInt(), 2);
    EXPECT_EQ(RaisedMessage([&] { d._GetItems(QStringLiteral("missing")); }),
              QStringLiteral("Invalid keyname \"MISSING\"!"));
    EXPECT_EQ(d._GetItemsEx(QStringLiteral("missing"), QStringLiteral("def")).toString(),
              QStringLiteral("def"));
}

TEST(KxDictTools, CaseSensitiveKeepsBothKeys)
{
    TKXSimpleDictObject d(true);
    d._SetItems(QStringLiteral("abc"), 1);
    d._SetItems(QStringLiteral("ABC"), 2);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_FALSE(d.HasKey(QStringLiteral("Abc")));
    EXPECT_EQ(d._GetItems(QStringLiteral("abc")).toInt(), 1);
    // A key in the wrong case is not found; the failed delete raises and takes nothing away.
    EXPECT_EQ(RaisedMessage([&] { d.Delete(QStringLiteral("aBc")); }),
              QStringLiteral("Invalid keyname \"aBc\"!"));
    EXPECT_EQ(d.Count(), 2);
}

// Stored keys were already prepared under the old rule, so the switch is refused while there are
// items. After Clear it is allowed again.
TEST(KxDictTools, CaseSwitchOnlyWhenEmpty)
{
    TKXSimpleDictObject d(false);
    d.SetCaseSensitive(true);
    EXPECT_TRUE(d.CaseSensitive());
    d._SetItems(QStringLiteral("a"), 1);
    EXPECT_EQ(RaisedMessage([&] { d.SetCaseSensitive(false); }),
              QStringLiteral("Sensitivity can be modified in empty state!"));
    EXPECT_TRUE(d.CaseSensitive());
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.HasKey(QStringLiteral("a")));
    d.SetCaseSensitive(false);
    EXPECT_FALSE(d.CaseSensitive());
}

TEST(KxDictTools, DeleteKeepsOrderAndItemsCopy)
{
    TKXSimpleDictObject d(false);
    d._SetItems(QStringLiteral("one"), 1);
    d._SetItems(QStringLiteral("two"), QStringLiteral("2"));
    d._SetItems(QStringLiteral("three"), 3.5);
    // Found in spite of the different case, and the neighbours close up without changing their
    // order.
    d.Delete(QStringLiteral("Two"));
    EXPECT_EQ(d.Count(), 2);
    const TKXDictItemArray items = d.GetItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].KeyName, QStringLiteral("ONE"));
    EXPECT_EQ(items[0].Value.toInt(), 1);
    EXPECT_EQ(items[1].KeyName, QStringLiteral("THREE"));
    EXPECT_DOUBLE_EQ(items[1].Value.toDouble(), 3.5);
    EXPECT_EQ(d.GetFirstKey(), QStringLiteral("ONE"));
    EXPECT_EQ(d.GetFirstValue().toInt(), 1);
    // Re-adding appends at the end.
    d._SetItems(QStringLiteral("two"), 2);
    QStringList keys;
    d.GetKeys(keys);
    EXPECT_EQ(keys, QStringList({QStringLiteral("ONE"), QStringLiteral("THREE"), QStringLiteral("TWO")}));
}

TEST(KxDictTools, EmptyDictionaryErrors)
{
    TKXSimpleDictObject d(false);
    EXPECT_EQ(RaisedMessage([&] { d.GetFirstKey(); }), QStringLiteral("Empty dictionary!"));
    // Raises on an empty dictionary instead of doing nothing, so a loop that frees everything has
    // to watch Count.
    EXPECT_EQ(RaisedMessage([&] { d.ClearAsObjectList<int>(); }), QStringLiteral("Empty dictionary!"));
    EXPECT_EQ(RaisedMessage([&] { d.GetItemsAsPointer(QStringLiteral("p")); }),
              QStringLiteral("Invalid keyname \"P\"!"));
}

TEST(KxDictTools, PointersRoundTripFullWidth)
{
    TKXSimpleDictObject d(false);
    auto heapObject = std::make_unique<int>(42);
    // An address that does not fit 32 bits must come back whole.
    void* high = reinterpret_cast<void*>(quintptr(0x7FFF12345678ull));
    // The dictionary gets the bare address and the unique_ptr goes on owning the int. The second
    // address is made up and must not be dereferenced; cut to 32 bits it would come back as
    // 0x12345678.
    d.SetItemsAsPointer(QStringLiteral("heap"), heapObject.get());
    d.SetItemsAsPointer(QStringLiteral("high"), high);
    EXPECT_EQ(d.GetItemsAsPointer(QStringLiteral("heap")), heapObject.get());
    EXPECT_EQ(*static_cast<int*>(d.GetItemsAsPointer(QStringLiteral("HEAP"))), 42);
    EXPECT_EQ(d.GetItemsAsPointer(QStringLiteral("high")), high);
    // A stored null is a valid item and reads back as null, unlike an unknown key, which raises.
    d.SetItemsAsPointer(QStringLiteral("null"), nullptr);
    EXPECT_EQ(d.GetItemsAsPointer(QStringLiteral("null")), nullptr);
}

// Counts its destructions in the caller's variable, which has to outlive the object.
struct Tracked {
    explicit Tracked(int& counter) : Counter(counter) {}
    ~Tracked() { ++Counter; }
    int& Counter;
};

// A call deletes the object of the first item and removes that item, so the oldest goes first and
// emptying takes as many calls as there are items. The template argument has to name the real
// type, because only an untyped pointer is stored and the destructor is chosen by it.
TEST(KxDictTools, ClearAsObjectListFreesOneObjectPerCall)
{
    int freed = 0;
    TKXSimpleDictObject d(false);
    d.SetItemsAsPointer(QStringLiteral("first"), new Tracked(freed));
    d.SetItemsAsPointer(QStringLiteral("second"), new Tracked(freed));
    d.ClearAsObjectList<Tracked>();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.GetFirstKey(), QStringLiteral("SECOND"));
    d.ClearAsObjectList<Tracked>();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(d.Count(), 0);
}

// The target keeps its own case rule and loses its old items. Under that rule the three source
// keys become ABC, ABC and XYZ, so two items remain.
TEST(KxDictTools, AssignPreparesKeysAgain)
{
    TKXSimpleDictObject source(true);
    source._SetItems(QStringLiteral("abc"), 1);
    source._SetItems(QStringLiteral("ABC"), 2);
    source._SetItems(QStringLiteral("xyz"), 3);

    TKXSimpleDictObject target(false);
    target._SetItems(QStringLiteral("old"), 0);
    target.Assign(source);
    // "abc" and "ABC" fall together; the later value wins.
    QStringList keys;
    target.GetKeys(keys);
    EXPECT_EQ(keys, QStringList({QStringLiteral("ABC"), QStringLiteral("XYZ")}));
    EXPECT_EQ(target._GetItems(QStringLiteral("abc")).toInt(), 2);
    EXPECT_EQ(target.Count(), 2);

    TKXSimpleDictObject copy(true);
    copy.Assign(source);
    EXPECT_EQ(copy.Count(), 3);
    // Clearing the target before copying would lose everything here, as source and target are one
    // object.
    copy.Assign(copy);   // assigning to itself keeps the items
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy._GetItems(QStringLiteral("xyz")).toInt(), 3);
}

}  // namespace

}  // namespace test_kxdicttools

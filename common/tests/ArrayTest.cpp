/*
 * Pins down the behaviour of the pointer array and of the stack. The array tests cover the
 * kQzLastIndex sentinel, indexes out of range, searching, copying and the keep-sorted mode; the
 * stack test covers order and the empty state. Elements are addresses of ints, and outside the
 * keep-sorted test they are compared by address, so the ints' values play no part there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Utilities/CQzArray.h"
#include "Utilities/CQzStack.h"

namespace {

int a = 1, b = 2, c = 3;

void Fill(CQzArray& array, std::initializer_list<int*> elements)
{
    for (int* e : elements) array.Add(e);
}

TEST(CQzArray, LastIndexReadsTheLastElementAndFailsOnAnEmptyArray)
{
    struct Case {
        std::initializer_list<int*> elements;
        void* last;
    };
    for (const Case& test : {Case{{}, nullptr}, Case{{&a}, &a}, Case{{&a, &b}, &b}}) {
        CQzArray array;
        Fill(array, test.elements);
        // Starts at an address that is in none of the cases, so an untouched out can be told from
        // one set to null.
        void* out = &c;
        EXPECT_EQ(array.GetAt(kQzLastIndex, &out), test.last != nullptr);
        EXPECT_EQ(out, test.last ? test.last : &c) << "a failed read leaves out untouched";
        EXPECT_EQ(array.ElementAt(kQzLastIndex), test.last);
    }
}

TEST(CQzArray, OutOfRangeIndexesFailWithoutEffect)
{
    CQzArray array;
    Fill(array, {&a, &b});
    void* out = nullptr;
    // One below the range, the first index past two elements, and the neighbour of the sentinel,
    // which must not be taken for the sentinel itself.
    for (int index : {-1, 2, kQzLastIndex + 1}) {
        EXPECT_FALSE(array.GetAt(index, &out));
        EXPECT_EQ(array.ElementAt(index), nullptr);
        array.RemoveAt(index);
    }
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(CQzArray, InsertAndRemoveWithTheSentinel)
{
    CQzArray array;
    Fill(array, {&a, &b});
    EXPECT_EQ(array.InsertAt(kQzLastIndex, &c), 2) << "appends at the old size";
    EXPECT_EQ(array.ElementAt(2), &c);
    array.RemoveAt(kQzLastIndex);
    EXPECT_EQ(array.GetSize(), 2);
    // Inserting at the front moves the others up: {a, b} becomes {c, a, b}.
    EXPECT_EQ(array.InsertAt(0, &c), 0);
    EXPECT_EQ(array.ElementAt(0), &c);
    EXPECT_EQ(array.ElementAt(1), &a);
    EXPECT_EQ(array.ElementAt(2), &b);
}

TEST(CQzArray, FindAndRemoveTakeTheFirstOccurrence)
{
    CQzArray array;
    Fill(array, {&a, &b, &a});
    EXPECT_EQ(array.Find(&a), 0);
    EXPECT_EQ(array.Find(&c), -1);
    // Removing the first &a from {a, b, a} leaves {b, a}; removing the last would leave {a, b}.
    // Removing an element that is not there changes nothing.
    array.Remove(&a);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.ElementAt(0), &b);
    EXPECT_EQ(array.ElementAt(1), &a);
    array.Remove(&c);
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(CQzArray, CopyAppendsAndIgnoresItself)
{
    CQzArray array, other;
    Fill(array, {&a});
    Fill(other, {&b, &c});
    // Copy appends, so copying the array into itself would double it to two elements if it were
    // not ignored.
    array.Copy(array);
    EXPECT_EQ(array.GetSize(), 1);
    array.Copy(other);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.ElementAt(2), &c);
    const CQzArray copy(array);
    EXPECT_EQ(copy.GetSize(), 3);
}

TEST(CQzArray, NeverOwnsItsElements)
{
    auto element = std::make_shared<int>(7);
    std::weak_ptr<int> watch = element;
    {
        CQzArray array;
        array.Add(element.get());
        array.RemoveAll();
        array.Add(element.get());
    }
    EXPECT_FALSE(watch.expired());
}

// Orders int pointers by value; keys are ints.
class IntComparator : public CQzArrayComparator {
public:
    // The sign of the difference gives the order, which is enough for the small values used here.
    int Compare(const void* x, const void* y, size_t, size_t) const override { return Value(x) - Value(y); }
    int CompareKey(const void* e, size_t, const void* key) const override { return Value(e) - Value(key); }
    bool MatchKey(const void* e, size_t, const void* key) const override { return Value(e) == Value(key); }
    CQzArrayComparator* Clone() const override { return new IntComparator; }

private:
    static int Value(const void* p) { return *static_cast<const int*>(p); }
};

// The values are added as 5, 1, 4, 2, 3 and must read back as 1 to 5. Later insertions find their
// own place whatever index is given.
TEST(CQzArray, KeepSortedModeOrdersInsertionsAndSearches)
{
    int values[] = {5, 1, 4, 2, 3};
    CQzArray array;
    array.SetComparator(new IntComparator);
    array.SetKeepSorted();
    for (int& v : values) array.Add(&v);
    array.Sort(true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(*static_cast<int*>(array.ElementAt(i)), i + 1);
    int six = 6, zero = 0;
    EXPECT_EQ(array.InsertAt(0, &six), 5) << "the index is ignored in keep-sorted mode";
    // Zero goes to the front although the sentinel would otherwise append it. The array now holds
    // 0 to 6, each value at the index equal to itself.
    EXPECT_EQ(array.InsertAt(kQzLastIndex, &zero), 0);
    int key = 4;
    EXPECT_EQ(array.FindKey(&key), 4);
    void* found = nullptr;
    EXPECT_TRUE(array.LookupKey(&key, &found));
    EXPECT_EQ(*static_cast<int*>(found), 4);
    // Find takes the element's address and not a key; values[0] is 5 and so stands at index 5.
    EXPECT_EQ(array.Find(&values[0]), 5);
}

TEST(CQzStack, PopsInReverseOrderAndFailsWhenEmpty)
{
    CQzStack stack;
    void* out = nullptr;
    EXPECT_FALSE(stack.Pop(&out));
    stack.Push(&a);
    stack.Push(&b);
    // The sentinel reads the top of the stack without removing it, so the next Pop still returns
    // &b.
    EXPECT_EQ(stack.ElementAt(kQzLastIndex), &b);
    EXPECT_TRUE(stack.Pop(&out));
    EXPECT_EQ(out, &b);
    EXPECT_TRUE(stack.Pop(&out));
    EXPECT_EQ(out, &a);
    stack.Push(&c);
    stack.Clear();
    EXPECT_EQ(stack.GetSize(), 0);
}

}  // namespace

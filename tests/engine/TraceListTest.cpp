#include <gtest/gtest.h>

#include "TraceList.h"

namespace {

// Walks the list from the head and collects the X values.
std::vector<Real> Walk(TTraceList& list)
{
    std::vector<Real> xs;
    Real x, y;
    bool flag;
    for (bool on = list.Navigate('H'); on; on = list.Navigate('N')) {
        list.GetCurrent(x, y, flag);
        xs.push_back(x);
    }
    return xs;
}

TTraceList* ListOf(std::initializer_list<Real> xs)
{
    auto* list = new TTraceList;
    for (Real x : xs)
        list->Add(true, x, 0);
    return list;
}

} // namespace

TEST(TraceList, NewListIsEmptyAndEveryCommandFails)
{
    TTraceList list;
    EXPECT_EQ(list.Count, 0);
    EXPECT_TRUE(list.IsLast());
    for (char cmd : { 'H', 'N', 'T', 'x' })
        EXPECT_FALSE(list.Navigate(cmd)) << cmd;
    Real x = 7, y = 8;
    bool flag = true;
    EXPECT_FALSE(list.GetCurrent(x, y, flag));
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(list.SetCurrent(false, 1, 2));
    list.DeleteFirst();
    EXPECT_EQ(list.First, nullptr);
    EXPECT_EQ(list.Count, 0);
}

TEST(TraceList, FirstAddPutsTheCursorOnItLaterAddsLeaveIt)
{
    TTraceList list;
    list.Add(true, 1.5L, 2.5L);
    Real x, y;
    bool flag = false;
    ASSERT_TRUE(list.GetCurrent(x, y, flag));
    EXPECT_EQ(x, 1.5L);
    EXPECT_EQ(y, 2.5L);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(list.IsLast());

    list.Add(false, 3, 4);
    list.Add(false, 5, 6);
    EXPECT_EQ(list.Count, 3);
    list.GetCurrent(x, y, flag);
    EXPECT_EQ(x, 1.5L);
    EXPECT_FALSE(list.IsLast());
    EXPECT_EQ(Walk(list), (std::vector<Real> { 1.5L, 3, 5 }));
}

TEST(TraceList, NextPastTheLastPointClearsTheCursor)
{
    TTraceList list;
    list.Add(true, 1, 1);
    EXPECT_TRUE(list.Navigate('H'));
    EXPECT_FALSE(list.Navigate('N'));
    EXPECT_EQ(list.Current, nullptr);
    EXPECT_FALSE(list.IsLast());
    Real x, y;
    bool flag;
    EXPECT_FALSE(list.GetCurrent(x, y, flag));
    EXPECT_FALSE(list.Navigate('N'));
    EXPECT_TRUE(list.Navigate('T'));
    EXPECT_TRUE(list.IsLast());
}

TEST(TraceList, LowerCaseCommandLeavesTheCursor)
{
    std::unique_ptr<TTraceList> list(ListOf({ 1, 2, 3 }));
    list->Navigate('T');
    EXPECT_FALSE(list->Navigate('h'));
    EXPECT_TRUE(list->IsLast());
}

TEST(TraceList, DeleteFirstMovesACursorOnTheFirstPointOnly)
{
    std::unique_ptr<TTraceList> list(ListOf({ 1, 2, 3 }));
    list->Navigate('H');
    list->DeleteFirst();
    EXPECT_EQ(list->Current, list->First);
    EXPECT_EQ(list->First->X, 2);
    EXPECT_EQ(list->Count, 2);

    list->Navigate('T');
    list->DeleteFirst();
    EXPECT_EQ(list->Current, list->Last);
    EXPECT_EQ(list->Count, 1);

    list->DeleteFirst();
    EXPECT_EQ(list->First, nullptr);
    EXPECT_EQ(list->Last, nullptr);
    EXPECT_EQ(list->Current, nullptr);
    EXPECT_EQ(list->Count, 0);
}

TEST(TraceList, ClearEmptiesTheListAndItCanBeFilledAgain)
{
    std::unique_ptr<TTraceList> list(ListOf({ 1, 2, 3, 4, 5 }));
    list->Navigate('T');
    list->Clear();
    EXPECT_EQ(list->Count, 0);
    EXPECT_EQ(list->First, nullptr);
    EXPECT_EQ(list->Current, nullptr);
    list->Add(true, 9, 9);
    EXPECT_EQ(Walk(*list), (std::vector<Real> { 9 }));
}

TEST(TraceList, SetCurrentRewritesOnlyThePointUnderTheCursor)
{
    std::unique_ptr<TTraceList> list(ListOf({ 1, 2, 3 }));
    list->Navigate('H');
    list->Navigate('N');
    EXPECT_TRUE(list->SetCurrent(false, 20, -7));
    EXPECT_EQ(Walk(*list), (std::vector<Real> { 1, 20, 3 }));
    list->Navigate('H');
    list->Navigate('N');
    Real x, y;
    bool flag = true;
    list->GetCurrent(x, y, flag);
    EXPECT_EQ(y, -7);
    EXPECT_FALSE(flag);
    EXPECT_EQ(list->Count, 3);
}

/*
 * Checks FindAnimRecord, which keeps one record per id in gWidgetAnimMap. The first lookup of an
 * id builds the record from the given initial values, later lookups return that same record, and a
 * record's address holds while the map grows.
 */
#include <gtest/gtest.h>

#include "support/program_state.h"
#include "widget_anim_map.h"

namespace {

struct TestAnim {
    float Alpha = 0.25f;
    int Frames = 0;
};

struct OtherAnim {
    double Value = 7;
};

class WidgetAnimMapTest : public testing::Test {
protected:
    // Each test starts from reset program state, which the record count of 3 below relies on.
    void SetUp() override { ResetProgramState(); }
};

TEST_F(WidgetAnimMapTest, FirstLookupCreatesFromTheInitialValuesLaterOnesReturnTheSameRecord)
{
    TestAnim& a = FindAnimRecord<TestAnim>(42, TestAnim{0.75f, 3});
    EXPECT_EQ(a.Alpha, 0.75f);
    EXPECT_EQ(a.Frames, 3);
    a.Frames = 10;
    TestAnim& again = FindAnimRecord<TestAnim>(42, TestAnim{0.5f, 0});
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(again.Frames, 10);  // the initial values only count the first time

    EXPECT_EQ(FindAnimRecord<TestAnim>(43).Alpha, 0.25f);  // default initial values
    EXPECT_EQ(FindAnimRecord<OtherAnim>(44).Value, 7);
    // Ids 42, 43 and 44 give three records, one of them an OtherAnim, all kept in the one map.
    EXPECT_EQ(gWidgetAnimMap->Records.size(), 3u);
}

TEST_F(WidgetAnimMapTest, RecordsNeverMoveWhileTheMapGrows)
{
    EXPECT_EQ(gWidgetAnimMap->Records.max_load_factor(), 1.0f);
    TestAnim* first = &FindAnimRecord<TestAnim>(1);
    const size_t buckets = gWidgetAnimMap->Records.bucket_count();
    for (ImGuiID id = 2; id < 5000; id++)
        FindAnimRecord<TestAnim>(id * 2654435761u);
    EXPECT_GT(gWidgetAnimMap->Records.bucket_count(), buckets);  // it did rehash
    EXPECT_EQ(&FindAnimRecord<TestAnim>(1), first);
}

}  // namespace

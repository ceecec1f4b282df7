#include "core/record_chunks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the records alive, so a test sees each one ended exactly once.
struct Counted {
  Counted() { ++alive; }
  ~Counted() { --alive; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  static inline int alive = 0;
  int order = 0;
  std::string text;  // longer than the string's own room, so the heap sees a leak
};

std::vector<const Counted*> Addresses(const RecordChunks<Counted>& records) {
  std::vector<const Counted*> seen;
  records.ForEach([&seen](const Counted& record) { seen.push_back(&record); });
  return seen;
}

class RecordChunksTest : public testing::Test {
 protected:
  void TearDown() override {
    records_.Clear();
    EXPECT_EQ(Counted::alive, 0);
  }

  Counted& Add(int order) {
    Counted& record = records_.Emplace();
    record.order = order;
    record.text = "a text well beyond the room inside the string " + std::to_string(order);
    return record;
  }

  RecordChunks<Counted> records_;
};

// Screens hold records by address while the store grows chunk by chunk.
TEST_F(RecordChunksTest, RecordsStayWhereTheyWereMadeWhileTheStoreGrows) {
  std::vector<const Counted*> made;
  for (int i = 0; i < 5000; ++i) made.push_back(&Add(i));
  EXPECT_EQ(records_.size(), 5000u);
  EXPECT_EQ(Addresses(records_), made);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(made[i]->order, i);
}

// Loading reserves what the file holds: a chunk of large pages, then more after it.
TEST_F(RecordChunksTest, AReservedChunkTakesTheRecordsAndGrowthFollowsIt) {
  Add(0);
  records_.Reserve(40000);
  std::vector<const Counted*> made = Addresses(records_);
  for (int i = 1; i <= 40100; ++i) made.push_back(&Add(i));
  EXPECT_EQ(Addresses(records_), made);
  EXPECT_EQ(made.back()->order, 40100);
  EXPECT_EQ(Counted::alive, 40101);
}

TEST_F(RecordChunksTest, ClearEndsEveryRecordAndTheStoreServesAgain) {
  for (int i = 0; i < 100; ++i) Add(i);
  records_.Clear();
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(records_.size(), 0u);
  EXPECT_TRUE(Addresses(records_).empty());
  const Counted& again = Add(7);
  EXPECT_EQ(Addresses(records_), std::vector<const Counted*>{&again});
}

TEST_F(RecordChunksTest, PopBackEndsOnlyTheLastRecord) {
  const Counted& first = Add(1);
  Add(2);
  records_.PopBack();
  EXPECT_EQ(Counted::alive, 1);
  EXPECT_EQ(Addresses(records_), std::vector<const Counted*>{&first});
}

// A plan replaced by another takes its records along: the addresses the
// screens hold now belong to the plan that received them.
TEST_F(RecordChunksTest, MovingTheStoreKeepsTheRecordsWhereTheyAre) {
  for (int i = 0; i < 300; ++i) Add(i);
  const std::vector<const Counted*> made = Addresses(records_);
  RecordChunks<Counted> taken = std::move(records_);
  EXPECT_EQ(Addresses(taken), made);
  records_ = std::move(taken);
  EXPECT_EQ(Addresses(records_), made);
  EXPECT_EQ(Counted::alive, 300);
}

}  // namespace

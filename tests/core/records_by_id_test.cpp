#include "core/records_by_id.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Record {
  std::int32_t id = 0;
  int order = 0;
};

class Records : public testing::Test {
 protected:
  void Add(std::int32_t id) {
    records_.Add([&](Record& record) { record = {id, added_++}; });
  }
  int OrderOf(std::int32_t id) const {
    const Record* found = records_.Find(id);
    return found ? found->order : -1;
  }

  RecordsById<Record> records_;
  int added_ = 0;
};

TEST_F(Records, FindsIdsNearAndFarAndTheFirstOfTwins) {
  Add(3000);         // 0: far beyond the few records there are
  Add(-7);           // 1
  Add(2147483647);   // 2
  for (std::int32_t id = 1; id <= 2000; ++id) Add(id);  // 3..2002: the table now reaches past 3000
  Add(3000);         // a twin of the first
  Add(5);            // a twin of a near one
  Add(-7);
  EXPECT_EQ(OrderOf(3000), 0);
  EXPECT_EQ(OrderOf(-7), 1);
  EXPECT_EQ(OrderOf(2147483647), 2);
  EXPECT_EQ(OrderOf(1), 3);
  EXPECT_EQ(OrderOf(5), 7);
  EXPECT_EQ(OrderOf(2000), 2002);
  EXPECT_EQ(OrderOf(0), -1);
  EXPECT_EQ(OrderOf(2001), -1);
  EXPECT_EQ(OrderOf(-1), -1);
  EXPECT_EQ(records_.size(), 2006u);

  records_.Clear();
  EXPECT_EQ(OrderOf(3000), -1);
  EXPECT_EQ(OrderOf(1), -1);
}

// A record whose reading fails is neither kept nor found, and its id stays free.
TEST_F(Records, AFillThatThrowsLeavesNothingBehind) {
  Add(1);
  EXPECT_THROW(records_.Add([](Record& record) {
    record.id = 2;
    throw std::runtime_error("damaged");
  }),
               std::runtime_error);
  EXPECT_EQ(records_.size(), 1u);
  EXPECT_EQ(OrderOf(2), -1);
  Add(2);
  EXPECT_EQ(OrderOf(2), 1);
}

}  // namespace

/*
 * Checks proposedLesson against a table of practice histories. Each case's exercises become
 * records through test::exercise, oldest first, and the expected answer is either the next Koch
 * lesson or none. The cases pin down which records count, how errors are summed, and where the
 * lesson sequence ends.
 */
#include "lesson_proposal.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "records.h"

namespace tikora {
namespace {

struct Exercise {
  int lesson;  // 0: all characters, -1: a chosen set
  // The cases sum substituted, dropped and extra against sent: 5 of 50 or 3 of 30 is 10% and
  // passes, while 6 of 50 is 12% and does not.
  std::int64_t sent, substituted, dropped, extra;
};

struct ProposalCase {
  const char* name;
  std::vector<Exercise> history;  // oldest first
  std::optional<int> proposed;
};

class LessonProposal : public testing::TestWithParam<ProposalCase> {};

TEST_P(LessonProposal, ProposesTheNextLessonAfterTwoPassesOfTheNewestLesson) {
  std::vector<PracticeRecord> history;
  for (const Exercise& e : GetParam().history) {
    history.push_back(test::exercise(e.lesson, e.sent, e.substituted, e.dropped, e.extra));
  }
  // std::nullopt in a case means no proposal. Records of lesson 0, -1 or another lesson between
  // the two passes are skipped, but a newest record that is not of a Koch lesson, nothing sent, or
  // lesson 45 each yield none.
  EXPECT_EQ(proposedLesson(history), GetParam().proposed);
}

// Each case's name becomes the test's name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, LessonProposal,
    testing::Values(
        ProposalCase{"empty", {}, std::nullopt},
        ProposalCase{"one_pass", {{5, 50, 0, 0, 0}}, std::nullopt},
        ProposalCase{"two_perfect", {{5, 50, 0, 0, 0}, {5, 50, 0, 0, 0}}, 6},
        ProposalCase{"two_at_ten_per_cent", {{5, 50, 5, 0, 0}, {5, 30, 1, 1, 1}}, 6},
        ProposalCase{
            "newest_above_ten_per_cent", {{5, 50, 5, 0, 0}, {5, 50, 3, 3, 0}}, std::nullopt},
        ProposalCase{"extra_characters_count", {{5, 50, 0, 0, 0}, {5, 50, 0, 0, 6}}, std::nullopt},
        ProposalCase{
            "dropped_characters_count", {{5, 50, 0, 6, 0}, {5, 50, 0, 0, 0}}, std::nullopt},
        ProposalCase{"older_fails", {{5, 50, 20, 0, 0}, {5, 50, 0, 0, 0}}, std::nullopt},
        ProposalCase{"other_sets_between",
                     {{5, 50, 0, 0, 0}, {0, 50, 30, 0, 0}, {-1, 50, 30, 0, 0}, {5, 50, 1, 0, 0}},
                     6},
        ProposalCase{
            "other_lesson_between", {{5, 50, 0, 0, 0}, {4, 50, 40, 0, 0}, {5, 50, 1, 0, 0}}, 6},
        ProposalCase{"different_lessons", {{4, 50, 0, 0, 0}, {5, 50, 0, 0, 0}}, std::nullopt},
        ProposalCase{"newest_not_koch",
                     {{5, 50, 0, 0, 0}, {5, 50, 0, 0, 0}, {0, 50, 0, 0, 0}},
                     std::nullopt},
        ProposalCase{
            "only_the_last_two_count", {{5, 50, 40, 0, 0}, {5, 50, 0, 0, 0}, {5, 50, 0, 0, 0}}, 6},
        ProposalCase{"a_failure_between",
                     {{5, 50, 0, 0, 0}, {5, 50, 9, 0, 0}, {5, 50, 0, 0, 0}},
                     std::nullopt},
        ProposalCase{"nothing_sent", {{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}, std::nullopt},
        ProposalCase{"lesson_35_to_36", {{35, 50, 0, 0, 0}, {35, 50, 0, 0, 0}}, 36},
        ProposalCase{"on_to_the_signs", {{36, 50, 0, 0, 0}, {36, 50, 0, 0, 0}}, 37},
        ProposalCase{"last_lesson", {{45, 50, 0, 0, 0}, {45, 50, 0, 0, 0}}, std::nullopt}),
    [](const testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tikora

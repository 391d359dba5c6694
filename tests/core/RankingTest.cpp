// The naturalness score on hand-made cases, and the ordering built on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ranking/NaturalnessScorer.h"
#include "ranking/RankedLines.h"
#include "ranking/WordRanks.h"

namespace quirlbax {
namespace {

// A rank table whose common words lead and whose rare words come after
// twenty thousand others, as in the real file.
std::shared_ptr<const WordRanks> MakeRanks()
{
    // Only word lines take ranks: DER is 1 and ROSEN 9, and the comment and blank lines take none.
    // The 20000 fillers take ranks 10 to 20009, so ARROGANT gets 20010.
    std::string text = "# comment\nDER\nDIE\nUND\nHAUS\nMANN\nROSE\nGARTEN\nMANAGER\nROSEN\n\n";
    for (int i = 0; i < 20000; ++i)
        text += "FILLER" + std::to_string(i) + "\n";
    text += "ARROGANT\nWAMS\nZUNFT\nHAUSMANN\n";
    auto ranks = std::make_shared<WordRanks>();
    ranks->LoadText(text);
    return ranks;
}

TEST(WordRanksTest, RanksFollowTheLinesAndSkipComments)
{
    const auto ranks = MakeRanks();
    EXPECT_EQ(ranks->RankOf("DER"), 1u);
    EXPECT_EQ(ranks->RankOf("ROSEN"), 9u);
    EXPECT_EQ(ranks->RankOf("ARROGANT"), 20010u);
    // Words missing from the table, and the comment line itself, rank 0.
    EXPECT_EQ(ranks->RankOf("QXZY"), 0u);
    EXPECT_EQ(ranks->RankOf("# comment"), 0u);
}

TEST(WordRanksTest, AMissingFileLeavesNoRanks)
{
    WordRanks ranks;
    // A file that cannot be opened gives false and leaves the table empty.
    EXPECT_FALSE(ranks.LoadFile("/nonexistent/wordranks.txt"));
    EXPECT_EQ(ranks.Size(), 0u);
}

// One ordering case: better must score strictly above worse, and withRanks chooses between the
// rank table and no table at all.
struct OrderCase {
    const char* why;
    const char* better;
    const char* worse;
    bool withRanks;
};

// Gives googletest the case's reason as its printed name in failure messages.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.why;
}

class ScorerOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScorerOrderTest, BetterLineScoresHigher)
{
    const OrderCase& c = GetParam();
    // A null table makes the scorer work without ranks, as the last two cases need.
    const NaturalnessScorer scorer(c.withRanks ? MakeRanks() : nullptr);
    EXPECT_GT(scorer.Score(c.better), scorer.Score(c.worse)) << c.why;
    // Any nonempty line scores below zero here.
    EXPECT_LT(scorer.Score(c.better), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, ScorerOrderTest,
    ::testing::Values(
        OrderCase{"a common pair above a rare pair", "HAUS MANN", "WAMS ZUNFT", true},
        OrderCase{"fewer words above more", "HAUSMANN", "HAUS MANN UND", true},
        OrderCase{"unknown words last", "WAMS ZUNFT", "QXZYW ZUNFT", true},
        OrderCase{"two unknown words below one", "QXZYW ZUNFT", "QXZYW VBNMK", true},
        OrderCase{"an inflected common word above an unknown one", "ARROGANTEM MANAGER", "ANFORDERNDEM MANAGER", true},
        OrderCase{"a listed form above an inflection of it", "ROSE GARTEN", "ROSES GARTEN", true},
        OrderCase{"one odd word spoils a line of common words", "HAUS MANN ROSE", "DER DIE QXZYW", true},
        OrderCase{"a repeated word costs extra", "HAUS MANN", "HAUS HAUS", true},
        OrderCase{"without ranks: fewer words above more", "ABCDEFGH", "ABCD EFGH", false},
        OrderCase{"without ranks: short odd words below longer ones", "ABCDE FGHIJ", "ABC DEFGHIJ", false}));

TEST(ScorerTest, BlanksAroundWordsDoNotCount)
{
    const NaturalnessScorer scorer(MakeRanks());
    // Leading, trailing and doubled blanks change nothing, and an empty line scores exactly 0.
    EXPECT_DOUBLE_EQ(scorer.Score(" HAUS  MANN "), scorer.Score("HAUS MANN"));
    EXPECT_DOUBLE_EQ(scorer.Score(""), 0.0);
}

TEST(RankOrderTest, BestFirstAndTiesKeepListOrder)
{
    const NaturalnessScorer scorer(MakeRanks());
    const std::vector<std::string_view> lines = {"QXZYW VBNMK", "HAUS MANN", "WAMS ZUNFT", "MANN HAUS", "HAUSMANN"};
    // RankOrder returns list positions, best first. The tied HAUS MANN and MANN HAUS keep
    // positions 1 then 3, and the line of two unknown words, at position 0, comes last.
    EXPECT_EQ(RankOrder(lines, scorer), (std::vector<std::uint32_t>{1, 3, 4, 2, 0}));
}

// --best N has to give the first N lines of the full ranking, ties included.
class BestLinesTest : public ::testing::TestWithParam<ListOrder> {};

TEST_P(BestLinesTest, KeepsTheFirstLinesOfTheFullRanking)
{
    const NaturalnessScorer scorer(MakeRanks());
    const std::vector<std::string> lines = {"WAMS ZUNFT", "HAUS MANN", "QXZYW", "MANN HAUS", "ROSE GARTEN",
                                            "HAUS MANN", "DER DIE UND", "ZUNFT WAMS", "GARTEN ROSE", "QXZYW"};
    std::vector<ScoredLine> all;
    for (std::size_t i = 0; i < lines.size(); ++i)
        all.push_back({scorer.Score(lines[i]), i, lines[i]});
    SortRanked(all, GetParam());
    // Sizes cover none, cuts inside the list and at its end, and more than the ten lines offered.
    for (std::size_t n : {0u, 1u, 3u, 4u, 9u, 10u, 25u}) {
        BestLines best(n, GetParam());
        for (std::size_t i = 0; i < lines.size(); ++i)
            best.Offer(lines[i], scorer.Score(lines[i]), i);
        const std::vector<ScoredLine> kept = best.TakeBest();
        // Never more lines than were offered: 25 keeps all ten.
        ASSERT_EQ(kept.size(), std::min(n, lines.size())) << n;
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i].position, all[i].position) << "n " << n << " place " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(BothListOrders, BestLinesTest, ::testing::Values(ListOrder::Arrival, ListOrder::Alphabetical));

TEST(SortRankedTest, EqualScoresFollowTheListOrder)
{
    // Two lines tie at -3 below MANN at -1. By arrival, the line at position 0 stays ahead;
    // alphabetically, WAMS ZUNFT moves ahead of ZUNFT WAMS.
    const std::vector<ScoredLine> lines = {{-3, 0, "ZUNFT WAMS"}, {-1, 1, "MANN"}, {-3, 2, "WAMS ZUNFT"}};
    std::vector<ScoredLine> byArrival = lines;
    SortRanked(byArrival, ListOrder::Arrival);
    EXPECT_EQ(byArrival[1].line, "ZUNFT WAMS");
    std::vector<ScoredLine> alphabetical = lines;
    SortRanked(alphabetical, ListOrder::Alphabetical);
    EXPECT_EQ(alphabetical[1].line, "WAMS ZUNFT");
    EXPECT_EQ(alphabetical[0].line, "MANN");
}

}  // namespace
}  // namespace quirlbax

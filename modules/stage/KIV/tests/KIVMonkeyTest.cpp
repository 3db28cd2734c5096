// Seeded random input for the whole window (KIVMonkey). The short road runs
// a few seeds for a few hundred gestures each with every test run; the long
// road runs as long and from whatever seed it is told:
//
//   KIV_MONKEY_SEED=17 KIV_MONKEY_SECONDS=600 build/tests/kiv_tests
//       --gtest_filter='KIVMonkeyLongRoad.*'
//
// It plays one session of KIV_MONKEY_STEPS gestures (default 400) after the
// other, each in a fresh window, from the seed upwards, until the time is
// up, and names the seed and step of each finding. KIV_MONKEY_TRACE=1
// prints every gesture as it is made (to follow a crash).
#include "KIVMonkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

long environmentNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' ? value : fallback;
}

class KIVMonkeyTest : public ::testing::TestWithParam<unsigned>
{ };

// A few hundred gestures from each seed; a finding names its seed and step.
TEST_P(KIVMonkeyTest, NothingEscapesAndTheCountsFollowTheMatrix)
{
    KIVMonkey monkey(GetParam());
    const std::string finding = monkey.run(250, Clock::time_point::max());
    EXPECT_EQ(finding, "");
    EXPECT_EQ(monkey.stepsDone() == 250 || !finding.empty(), true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KIVMonkeyTest, ::testing::Values(1u, 2u, 3u));

TEST(KIVMonkeyLongRoad, LongRoad)
{
    const long seconds = environmentNumber("KIV_MONKEY_SECONDS", 0);
    if (seconds <= 0)
        GTEST_SKIP() << "set KIV_MONKEY_SECONDS (and KIV_MONKEY_SEED) for the long road";
    const unsigned first = unsigned(environmentNumber("KIV_MONKEY_SEED", 1));
    const int steps = int(environmentNumber("KIV_MONKEY_STEPS", 400));
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + std::chrono::seconds(seconds);
    unsigned seed = first;
    long gestures = 0;
    int findings = 0;
    for (; Clock::now() < deadline; ++seed) {
        KIVMonkey monkey(seed);
        const std::string finding = monkey.run(steps, deadline);
        gestures += monkey.stepsDone();
        // A finding ends its session; the road goes on with the next seed.
        EXPECT_EQ(finding, "");
        findings += !finding.empty();
        std::fprintf(stderr, "monkey: seed %u, %d gestures, %.0f s in all%s\n", seed,
            monkey.stepsDone(), std::chrono::duration<double>(Clock::now() - start).count(),
            finding.empty() ? "" : ", a finding");
    }
    std::fprintf(stderr, "monkey: seeds %u to %u, %ld gestures, %d findings\n", first, seed - 1,
        gestures, findings);
}

} // namespace

// Every test starts from the same engine-wide random state, so a test that draws random numbers
// sees the same ones whether it runs alone, in a batch or under CTest.
#include <gtest/gtest.h>

#include "engine/math/Random.h"

namespace {

class SeedEveryTest : public testing::EmptyTestEventListener {
public:
    static constexpr std::uint32_t kSeed = 20261223;
    void OnTestStart(const testing::TestInfo&) override { Engine::Random::InitState(kSeed); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SeedEveryTest);
    return true;
}();

}  // namespace

// Every test starts from the same engine-wide state: the random generator seeded alike, the
// stores closed and empty, and no building progress store left from an earlier test. A test then
// sees the same thing whether it runs alone, in a batch or under CTest.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/storage/Storage.h"
#include "game/balance/PPSave.h"

namespace {

class FreshStateEveryTest : public testing::EmptyTestEventListener {
public:
    static constexpr std::uint32_t kSeed = 20261223;
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Random::InitState(kSeed);
        Engine::Storage::Close();
        Voral::Balance::PPSave::DestroyInstance();
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStateEveryTest);
    return true;
}();

}  // namespace

#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

namespace Tests {

// Expects every component of `actual` within `tolerance` of `expected`, naming the one that is not.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Tests

#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace duz::test {

// Each axis checked on its own, so a failure names the axis.
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace duz::test

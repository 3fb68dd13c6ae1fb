#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestContext.h"

// Every allocation of this test program is counted, so a test can tell whether a stretch of
// code allocated. The address sanitizer brings its own allocator, so there it is not replaced.
#ifndef __SANITIZE_ADDRESS__
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;
using duz::test::GameTestContext;

namespace {

class AllocationTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  std::vector<Transform*> transforms;
  int updates = 0;

  AllocationTest() {
    Time::SetFixedDeltaTime(10.0f);  // no fixed steps, so every frame does the same work
    for (int i = 0; i < 200; ++i) transforms.push_back(ctx.Create("t")->transform());
  }

  // Long-running tweens of every common kind.
  void StartTweens() {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
      Transform* t = transforms[i];
      switch (i % 4) {
        case 0:
          Tweens::Move(t, {5, 0, 0}, 100.0f).SetLoops(-1, LoopType::Yoyo).OnUpdate([this] { ++updates; });
          break;
        case 1:
          Tweens::LocalRotate(t, {0, 180, 0}, 100.0f).SetId(static_cast<int>(i));
          break;
        case 2:
          Tweens::Scale(t, 2.0f, 100.0f).SetDelay(0.01f).SetUpdate(true);
          break;
        default: {
          Sequence s = Tweens::Sequence();
          s.Append(Tweens::LocalMoveY(t, 1.0f, 50.0f)).AppendCallback([this] { ++updates; }).Append(Tweens::ShakeScale(t, 50.0f));
          break;
        }
      }
    }
  }

  long AllocationsOfOneFrame() {
    long before = allocations;
    ctx.Frame();
    return allocations - before;
  }
};

}  // namespace

TEST_F(AllocationTest, RunningTweensAllocateNothingPerFrame) {
  Tweens::DelayedCall(100.0f, [] {});  // the manager exists in both measurements
  ctx.Frames(2);
  long idle = AllocationsOfOneFrame();

  StartTweens();
  ctx.Frames(3);
  long busy = AllocationsOfOneFrame();
  EXPECT_GT(updates, 0);
  EXPECT_EQ(busy, idle);
}

TEST_F(AllocationTest, KilledTweensAreReusedAndCapacityIsReservedUpFront) {
  Tweens::SetTweensCapacity(250, 100);
  long before = allocations;
  for (int i = 0; i < 100; ++i) Tweens::Sequence().AppendInterval(1.0f);
  EXPECT_EQ(allocations - before, 0);

  StartTweens();
  ctx.Frame();
  Tweens::KillAll();
  ctx.Frame();
  before = allocations;
  StartTweens();
  EXPECT_EQ(allocations - before, 0);  // every core of the first round is used again
  EXPECT_EQ(Tweens::TotalActiveTweens(), 200);
}

#else
TEST(AllocationTest, CountedOnlyWithoutTheAddressSanitizer) { GTEST_SKIP() << "the address sanitizer owns allocation"; }
#endif

/*
 * Checks what a copied component carries over: plain fields come across, while state held in a
 * Transient starts from its declared initial values in the copy and stays unchanged in the
 * original.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transient.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

namespace {
// Editor fields and run-time state, as components keep them.
struct Dial : Behaviour {
  float speed = 1.0f;
  std::string label = "dial";
  std::vector<int> stops;
  struct Runtime {
    // The start value is not zero, so a freshly built Runtime can be told from a zero-filled one.
    int turns = -1;
    std::vector<int> visited;
  };
  Transient<Runtime> run_;
};
}  // namespace

TEST(Transient, ACopiedComponentTakesItsFieldsAndStartsItsRunTimeStateAfresh) {
  duz::test::GameTestContext ctx;
  auto* dial = ctx.Create("dial")->AddComponent<Dial>();
  dial->speed = 3.0f;
  dial->label = "fast";
  dial->stops = {1, 2};
  dial->run_->turns = 7;
  dial->run_->visited = {4};
  auto* copy = Object::Instantiate(dial->gameObject())->GetComponent<Dial>();
  EXPECT_EQ(copy->speed, 3.0f);
  EXPECT_EQ(copy->label, "fast");
  EXPECT_EQ(copy->stops, (std::vector<int>{1, 2}));
  EXPECT_EQ(copy->run_->turns, -1);  // its declared start, not the original's
  EXPECT_TRUE(copy->run_->visited.empty());
  EXPECT_EQ(dial->run_->turns, 7);
}

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main() {
  engine::Engine e;
  for (int i = 0; i < 10; ++i) e.Step(1.0f / 60.0f);
  e.Quit();
  return 0;
}

#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
struct Settings : EngineModule {
  explicit Settings(Engine&) {}
  Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
  Ref<Light> sun;
};
Settings& S() { return Engine::current().Module<Settings>(); }
}  // namespace

Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color color) { S().ambient = color; }
Light* RenderSettings::sun() { return S().sun.get(); }
void RenderSettings::SetSun(Light* light) { S().sun = light; }

Light* RenderSettings::ActiveSun() {
  Light* chosen = sun();
  if (chosen && chosen->isActiveAndEnabled()) return chosen;
  chosen = nullptr;
  for (Light* l : RenderWorld::Get().lights) {
    if (l->type() != LightType::Directional) continue;
    if (!chosen || l->intensity() > chosen->intensity()) chosen = l;
  }
  return chosen;
}

}  // namespace engine

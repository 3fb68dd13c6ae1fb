/*
 * Builds a level by instantiating its template under the level service's transform, and takes it
 * down by destroying the object of the handler linked to it.
 */
#include "core/levels/TemplateLevel.h"

#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

void TemplateLevel::LoadLevel() {
  if (!levelTemplate) {
    engine::Log::Error("Template level " + id + " has no template.");
    return;
  }
  auto* levelService = Zorvik::GetService<LevelService>();
  // With no level service the parent is null; the level is still instantiated.
  engine::Object::Instantiate(levelTemplate, levelService ? levelService->transform() : nullptr);
}

void TemplateLevel::UnloadLevel() {
  // A level with no linked handler has nothing to destroy here.
  if (ILevelHandler<LevelBase>* handler = LevelHandler()) engine::Object::Destroy(handler->HandlerObject());
}

}  // namespace RuzaduVaved::LevelSystem

#include "core/utilities/SceneObjectExtensions.h"

namespace RuzaduVaved {

bool SceneObjectExtensions::IsTemplate(const engine::GameObject* go) { return go && go->scene().buildIndex() < 0; }

}  // namespace RuzaduVaved

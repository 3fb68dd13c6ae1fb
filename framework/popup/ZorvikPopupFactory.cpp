/*
 * Makes a popup by having the container copy its template; calling Create before Construct throws
 * instead of using a null container.
 */
#include "framework/popup/ZorvikPopupFactory.h"

#include "engine/di/DiException.h"
#include "framework/popup/ZorvikPopup.h"

namespace RuzaduVaved::Framework::Popup {

ZorvikPopup* ZorvikPopupFactory::Create(const engine::Prefab& popupTemplate) {
  if (!_container) throw engine::DiException("ZorvikPopupFactory was not constructed");
  return _container->InstantiatePrefabForComponent<ZorvikPopup>(popupTemplate);
}

}  // namespace RuzaduVaved::Framework::Popup

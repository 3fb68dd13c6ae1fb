/*
 * Puts a live picture of the player on a UI card. Add builds the frame and the raw image at once,
 * while the character and its camera come into being when the returned prefab's builder runs. Both
 * sides share one render texture: the camera draws into it and the raw image shows it.
 */
#include "content/career/PlayerPortrait.h"

#include <memory>

#include "content/career/PlayerCharacter.h"
#include "content/characters/PlayerCharacterContent.h"
#include "content/characters/TeamUniformContent.h"
#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace content {

engine::Prefab PlayerPortrait::Add(const std::string& name, engine::Transform* card, engine::Vector2 size,
                                   engine::Vector2 position, const View& view) {
  using kit::Palette;
  // Two texture pixels per card unit, so a 200 by 300 card gets a 400 by 600 texture; the casts
  // drop any fraction.
  auto target = std::make_shared<engine::RenderTexture>(static_cast<int>(size.x * 2.0f), static_cast<int>(size.y * 2.0f),
                                                        24, name + " Portrait");
  target->SetAntiAliasing(4);
  engine::Image* frame = KitWidgets::Card("Portrait", card, size, position, Palette::PanelMuted);
  frame->SetRaycastTarget(false);
  engine::RectTransform* inside = engine::UiBuilder::CreateRect("Picture", frame->transform());
  inside->FillParent();
  // The 6 unit inset on every side leaves the card visible as a border.
  inside->SetOffsetMin({6.0f, 6.0f});
  inside->SetOffsetMax({-6.0f, -6.0f});
  auto* picture = inside->gameObject()->AddComponent<engine::RawImage>();
  picture->SetTexture(target);
  picture->SetRaycastTarget(false);

  // Captures by value because the builder runs after Add has returned; the shared pointer keeps
  // the texture alive for it.
  return engine::Prefab(name + " Render Character", [target, view](engine::GameObject& root) {
    PlayerCharacter::Add(
        root.transform(),
        [](kit::CharacterRig& rig) {
          WearTeamUniform(rig);
          // Adds the character component to the root, so that the outfit slots added next find it
          // and are listed.
          MakePlayerCharacter(rig);
        },
        true);
    engine::GameObject* eye = engine::GameObject::Create("Portrait Camera", root.transform());
    eye->transform()->SetLocalPosition(view.eye);
    eye->transform()->SetLocalEulerAngles({view.pitch, 180.0f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Palette::PanelMuted);
    camera->SetFieldOfView(view.fieldOfView);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(12.0f);
    camera->SetTargetTexture(target);
  });
}

}  // namespace content

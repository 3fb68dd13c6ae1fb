/*
 * Builds the character wardrobe in two halves that work together. The portrait rig is a small
 * studio far from the stadium, with its own character, light and camera, all handed to the
 * portrait service. The upgrade menu is a canvas panel with a touch area above it, item strips and
 * action buttons, handed to the menu component. One layer separates the studio from the game: the
 * portrait camera draws that layer alone and the main camera has it removed. Most widgets are made
 * as templates, whose build functions describe a copy, and the components fill the strips from
 * them.
 */
#include "content/UpgradeViewContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/models/RenderCharacter.h"
#include "content/MenuWidgets.h"
#include "content/career/PlayerCharacter.h"
#include "content/characters/PlayerCharacterContent.h"
#include "content/characters/TeamUniformContent.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "content/widgets/KitWidgets.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/gestures/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/CharacterUpgradeCameraPinchHandler.h"
#include "ui/upgrade/CharacterUpgradeRenderController.h"
#include "ui/upgrade/CharacterUpgradeRotateController.h"
#include "ui/upgrade/PortraitCamera.h"
#include "ui/upgrade/PortraitService.h"
#include "ui/upgrade/SkinController.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"
#include "ui/upgrade/UpgradeableObjectTabButton.h"
#include "ui/upgrade/UpgradeableObjectTabContent.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonActivate.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonCurrency.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRewarded.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace content {

namespace {

using kit::Palette;
using namespace RuzaduVaved;
using namespace RuzaduVaved::UpgradeSystem;

// Far beyond the stadium and the main camera's far plane.
constexpr engine::Vector3 kRenderSpot{0.0f, 0.0f, 700.0f};
// The share of the screen's height, from the bottom, that the wardrobe's panel takes; the
// character shows above it.
constexpr float kPanelShare = 0.44f;
// Side of an outfit tile. The selection stroke adds 10, which makes 122, and that has to fit the
// items strip's height of 320 - 186 = 134, because the viewport clips whatever sticks out.
constexpr float kItemSize = 112.0f;
// Side of a skin swatch. With its stroke it is 76 high and fits the skin strip, which is 88 - 8 =
// 80 high.
constexpr float kSkinSize = 66.0f;

// Children don't take over their parent's layer, so the whole tree is walked. Objects added
// afterwards keep their own layer and need another pass, or the portrait camera won't draw them.
void SetLayerRecursively(engine::Transform* root, int layer) {
  root->gameObject()->SetLayer(layer);
  for (int i = 0; i < root->childCount(); ++i) SetLayerRecursively(root->GetChild(i), layer);
}

// The render character: the game's player (uniform, muscles, outfit slots) under a root that
// carries the character and turns with a drag, all of it on the portrait layer.
engine::Prefab RenderCharacterTemplate() {
  return engine::Prefab("Render Character", [](engine::GameObject& root) {
    auto* character = root.AddComponent<RenderCharacter>();
    root.AddComponent<CharacterUpgradeRotateController>();
    engine::GameObject* model = PlayerCharacter::Add(root.transform(), [character](kit::CharacterRig& rig) {
      // This pass covers the rig as it arrives. The one at the end covers the whole tree,
      // including what the uniform and outfit steps have added by then.
      SetLayerRecursively(rig.root->transform(), kPortraitLayer);
      WearTeamUniform(rig);
      MakePlayerCharacter(rig, character);
    });
    model->SetName("Render Player");
    // The player faces the view camera.
    model->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    SetLayerRecursively(root.transform(), kPortraitLayer);
  });
}

void AddPortraitRig() {
  engine::GameObject* service = engine::GameObject::Create("Portrait Service");
  // The rig wakes off: the service switches it on only while the view is open.
  service->SetActive(false);
  auto* portrait = service->AddComponent<PortraitService>();
  portrait->character = RenderCharacterTemplate();

  engine::GameObject* spot = engine::GameObject::Create("Render Spot", service->transform());
  // The spot is set in world coordinates and becomes the place for the character. The stage below
  // uses the same constant, and the view target is a child of the spot, so moving the constant
  // moves all three together.
  spot->transform()->SetPosition(kRenderSpot);
  portrait->renderTransform = spot->transform();

  // A studio: a key light from the front left and a round stage under the feet.
  engine::GameObject* studio = engine::GameObject::Create("Portrait Studio", service->transform());
  studio->SetLayer(kPortraitLayer);
  auto* key = engine::GameObject::Create("Key Light", studio->transform())->AddComponent<engine::Light>();
  key->SetType(engine::LightType::Directional);
  key->SetIntensity(0.55f);
  key->transform()->SetEulerAngles({30.0f, 150.0f, 0.0f});
  engine::GameObject* stage = engine::GameObject::Create("Stage", studio->transform());
  stage->SetLayer(kPortraitLayer);
  stage->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::SharedMesh(engine::PrimitiveType::Cylinder));
  stage->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(kit::KitMaterials::Get().Flat(Palette::PanelMuted));
  // The stage is sunk by 0.05 and its height is scaled by 0.05, so a cylinder two units tall has
  // its top exactly level with the feet: -0.05 + 0.05 = 0.
  stage->transform()->SetPosition(kRenderSpot + engine::Vector3(0.0f, -0.05f, 0.0f));
  stage->transform()->SetLocalScale({1.6f, 0.05f, 1.6f});
  // Despite the field's name this is the whole studio, so switching it on or off takes the stage
  // along with the key light.
  portrait->light = studio;

  engine::GameObject* cameraObject = engine::GameObject::Create("Render Camera", service->transform());
  cameraObject->SetLayer(kPortraitLayer);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // A higher depth than a camera at 0 means this one draws later, so its picture covers the
  // game's.
  camera->SetDepth(1.0f);
  // The mask has the portrait bit alone, so the camera sees the studio and nothing of the game.
  // AddUpgradeView clears the same bit on the main camera, and the two must keep using the same
  // layer.
  camera->SetCullingMask(1 << kPortraitLayer);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Palette::BackgroundLight);
  camera->SetFieldOfView(34.0f);
  camera->SetFarClipPlane(60.0f);
  // With a cut the camera is at the view from its first frame. A timed blend would show it sliding
  // in from where it stood before.
  cameraObject->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::CameraBlendStyle::Cut, 0.0f};
  cameraObject->AddComponent<PortraitCamera>();
  portrait->renderCamera = camera;

  // The view: in front of the character, looking at its chest, low in the frame so that the
  // character stands above the wardrobe's panel.
  engine::GameObject* target = engine::GameObject::Create("View Target", spot->transform());
  // The target lies at the character's feet, and the hard look-at puts it in the middle of the
  // picture, at 0.5 of the height. The panel ends at 0.44, so the feet show just above it. Raising
  // the target would lower the character behind the panel.
  target->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  engine::GameObject* view = engine::GameObject::Create("Upgrade View Camera", service->transform());
  view->SetLayer(kPortraitLayer);
  auto* viewCamera = view->AddComponent<engine::VirtualCamera>();
  viewCamera->SetFollow(target->transform());
  viewCamera->SetLookAt(target->transform());
  viewCamera->body().followOffset = {0.0f, 0.9f, 7.0f};
  viewCamera->body().damping = {0.15f, 0.15f, 0.15f};
  viewCamera->aim().type = engine::CameraAimType::HardLookAt;
  // The same angle as on the camera itself; change both together, so that the picture doesn't
  // depend on which of the two is in force.
  viewCamera->lens().fieldOfView = 34.0f;
  auto* pinch = view->AddComponent<CharacterUpgradeCameraPinchHandler>();
  // The handler is fed straight from the finger events here, so it needs all three: a finger going
  // down, moving and going up.
  engine::Gestures::OnFingerDown().Subscribe(pinch, &CharacterUpgradeCameraPinchHandler::OnFingerDown);
  engine::Gestures::OnFingerUpdate().Subscribe(pinch, &CharacterUpgradeCameraPinchHandler::OnFingerUpdate);
  engine::Gestures::OnFingerUp().Subscribe(pinch, &CharacterUpgradeCameraPinchHandler::OnFingerUp);
  portrait->cameraPinchHandler = pinch;
  // Switched on at the very end, so that the components wake with the character, spot, studio,
  // camera and pinch handler already in place.
  service->SetActive(true);
}

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
  engine::RectTransform* rect = engine::UiBuilder::CreateRect(name, parent);
  // Anchors are fractions of the parent and the offsets are measured from them, so the anchors are
  // set first. When both anchors share a y, the offsets alone give the height: anchors at 1 with
  // offsets -88 and -8 make a strip 80 high that starts 8 below the parent's top.
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return rect;
}

// The root of a UI template: a rectangle of `size` at the parent's centre.
engine::RectTransform* TemplateRoot(engine::GameObject& root, engine::Vector2 size) {
  auto* rect = root.GetComponent<engine::RectTransform>();
  // The root may come with a rectangle already, and an object should have just one, so it is added
  // only when missing.
  if (!rect) rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  // Copies end up inside layout groups, which ask for a preferred size. Without this element they
  // would have no size to go by for the root.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(size.x);
  element->SetPreferredHeight(size.y);
  return rect;
}

// One item's button: a light tile with the item's picture, a stroke while selected and a tick
// while worn.
engine::Prefab PreviewButtonTemplate(const std::string& name, engine::Color tile, float size, bool body) {
  // The lambda captures by value because the prefab keeps it and builds copies after this function
  // has returned.
  return engine::Prefab(name, [tile, size, body](engine::GameObject& root) {
    TemplateRoot(root, {size, size});
    auto* button = root.AddComponent<UpgradeableObjectPreviewButton>();
    button->isBodyPreview = body;
    if (body) {
      // The skin strip's swatch: the root's own image takes the body's skin sprite.
      auto* swatch = root.AddComponent<engine::Image>();
      swatch->SetSprite(kit::Sprites::Get("circle"));
      swatch->SetRaycastTarget(false);
    }
    // For a body the button's face is fully transparent, so that the swatch on the root behind it
    // shows through while the face still takes the press. Outfit items show the tile colour.
    engine::Button* face = KitWidgets::Button("Face", root.transform(), "", body ? engine::Color(1, 1, 1, 0.0f) : tile,
                                              {size, size}, {});
    face->GetComponent<engine::Image>()->SetSprite(kit::Sprites::Get(body ? "circle" : "panel_rounded"));
    auto* game = face->GetComponent<DefaultButton>();
    game->description = body ? "Skin" : "Outfit item";
    button->previewButton = game;
    engine::Image* picture = KitWidgets::Icon("Picture", face->transform(), "circle", engine::Color::white(),
                                              body ? size * 0.7f : size * 0.86f, {});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    button->previewImage = picture;
    engine::Image* stroke = KitWidgets::Icon("Stroke", root.transform(), body ? "ring" : "panel_outline", Palette::Accent,
                                             size + 10.0f, {});
    // The outline is sliced so that its corners keep their shape at this size. The ring is drawn
    // whole, since slicing would pull a circle apart.
    if (!body) stroke->SetType(engine::Image::Type::Sliced);
    stroke->SetRaycastTarget(false);
    // A new button is neither selected nor worn: the stroke starts transparent and the mark
    // further down starts at scale zero. The tick is a child of the mark and so is hidden and
    // shown with it.
    stroke->SetAlpha(0.0f);
    button->previewStroke = stroke;
    engine::Image* mark = KitWidgets::Icon("In Use", root.transform(), "circle", Palette::Positive, size * 0.32f,
                                           {size * 0.36f, size * 0.36f});
    KitWidgets::Icon("Tick", mark->transform(), "icon_check", Palette::TextLight, size * 0.22f, {})->SetRaycastTarget(false);
    mark->SetRaycastTarget(false);
    mark->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    button->inUseImage = mark;
  });
}

// A horizontally scrolling row of preview buttons filling its parent.
engine::Prefab TabContentTemplate(const std::string& name, float itemSize, bool skins) {
  return engine::Prefab(name, [itemSize, skins](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->FillParent();
    auto* content = root.AddComponent<UpgradeableObjectTabContent>();
    auto* scroll = root.AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->horizontal = true;
    engine::RectTransform* viewport = Rect("Viewport", root.transform(), {0, 0}, {1, 1});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // The viewport catches drags between the items.
    viewport->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.0f});
    engine::RectTransform* row = engine::UiBuilder::CreateRect("Content", viewport, {0, 0});
    // The row is pinned to the viewport's left edge and takes its full height. With the pivot on
    // the left as well, it grows to the right as items are added, and the first item stays where
    // it was.
    row->SetAnchors({0, 0}, {0, 1});
    row->SetPivot({0, 0.5f});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(skins ? 10.0f : 14.0f);
    layout->SetPadding({18, 18, 0, 0});
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The row is created with no width, and this fitter widens it to its contents, which gives the
    // scroll view its range. Five outfit items, for example, need 5 * 112 + 4 * 14 + 2 * 18 = 652
    // units.
    row->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(row);
    content->scrollRect = scroll;
    content->previewButtonsParentTransform = row;
    // The skin strip has one kind of button, so the hat, glass and wrist templates stay unset for
    // it.
    if (skins) {
      content->previewButtonTemplate = PreviewButtonTemplate("Skin Button", Palette::Panel, itemSize, true);
      return;
    }
    content->previewButtonTemplate = PreviewButtonTemplate("Item Button", Palette::PanelMuted, itemSize, false);
    // These three differ from the plain item button in their name and tile colour alone, which
    // lets the player tell the kinds apart within one row.
    content->previewButtonTemplateHat = PreviewButtonTemplate("Hat Button", engine::Color(1.0f, 0.91f, 0.82f), itemSize, false);
    content->previewButtonTemplateGlass = PreviewButtonTemplate("Glass Button", engine::Color(0.84f, 0.91f, 1.0f), itemSize, false);
    content->previewButtonTemplateWrist = PreviewButtonTemplate("Wrist Button", engine::Color(1.0f, 0.95f, 0.78f), itemSize, false);
  });
}

// A category's tab: the icon over its title, light when selected.
engine::Prefab TabButtonTemplate() {
  return engine::Prefab("Tab Button", [](engine::GameObject& root) {
    TemplateRoot(root, {84.0f, 78.0f});
    auto* tab = root.AddComponent<UpgradeableObjectTabButton>();
    engine::Button* face = KitWidgets::Button("Face", root.transform(), "", Palette::PanelDark, {84.0f, 78.0f}, {});
    face->GetComponent<engine::Image>()->SetSprite(kit::Sprites::Get("tab"));
    face->GetComponent<DefaultButton>()->description = "Outfit tab";
    tab->tabButton = face->GetComponent<DefaultButton>();
    // The selected and unselected looks are two images stacked in the same place, and the tab
    // switches between them through activeState and inActiveState. The icon and the title are
    // created after them, so they are drawn on top of either.
    engine::Image* on = KitWidgets::Icon("Selected", face->transform(), "tab", Palette::Accent, 84.0f, {});
    // The icon helper makes a square, so the image is stretched to the tab's 84 by 78 here, and
    // slicing keeps its corners in shape.
    on->rectTransform()->SetSizeDelta({84.0f, 78.0f});
    on->SetType(engine::Image::Type::Sliced);
    on->SetRaycastTarget(false);
    tab->activeState = on->gameObject();
    engine::Image* off = KitWidgets::Icon("Unselected", face->transform(), "tab", Palette::PanelDark, 84.0f, {});
    off->rectTransform()->SetSizeDelta({84.0f, 78.0f});
    off->SetType(engine::Image::Type::Sliced);
    // The images on top of the face must not take touches, or a press would reach them and not the
    // button.
    off->SetRaycastTarget(false);
    tab->inActiveState = off->gameObject();
    tab->tabIcon = KitWidgets::Icon("Icon", face->transform(), "icon_shirt", Palette::TextLight, 38.0f, {0.0f, 10.0f});
    tab->tabIcon->SetRaycastTarget(false);
    tab->tabTitle = KitWidgets::Label("Title", face->transform(), "", 15.0f, Palette::TextLight, {84.0f, 24.0f}, {0.0f, -22.0f});
    tab->tabTitle->SetRaycastTarget(false);
  });
}

// Makes one of the action buttons and puts the component T on it, which must have upgradeButton
// and priceText fields. All of them get the same size and place, so they are alternatives and one
// at most should be visible.
template <class T>
T* UpgradeButton(engine::Transform* parent, const std::string& name, const std::string& label, engine::Color color,
                 std::string_view icon) {
  DefaultButton* button = MenuWidgets::Button(name, parent, label, color, {300.0f, 92.0f}, {0.0f, 0.0f}, icon);
  auto* rect = button->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  // The button is 106 above the panel's lower edge, which itself lies 40 below the screen. Its
  // centre is thus 66 above the screen's bottom, and its own lower edge 66 - 46 = 20.
  rect->SetAnchoredPosition({0.0f, 106.0f});
  button->description = name;
  auto* upgrade = button->gameObject()->AddComponent<T>();
  upgrade->upgradeButton = button;
  upgrade->priceText = button->GetComponentInChildren<engine::Text>(true);
  // Hidden from the start, as the buttons overlap; the menu decides which one fits the item on
  // show.
  button->gameObject()->SetActive(false);
  return upgrade;
}

// One disc in each body's skin tone, with a light rim, for the skin strip.
std::vector<std::shared_ptr<engine::Sprite>> SkinSwatches() {
  constexpr int kSize = 64;
  std::vector<std::shared_ptr<engine::Sprite>> swatches;
  const auto& tones = kit::KitMaterials::SkinTones();
  for (const kit::OutfitItem* body : kit::OutfitCatalogue::InCategory("bodies")) {
    // The index is clamped, so a body with a tone outside the table gets the nearest end of it.
    // The table must hold at least one tone, since the upper bound would otherwise be -1.
    const engine::Color skin = tones[static_cast<std::size_t>(std::clamp(body->skinTone, 0, static_cast<int>(tones.size()) - 1))];
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, "Skin_" + body->id);
    // Pixel centres run from 0 to 63, so the middle of the disc lies between two pixels, at 31.5.
    const float centre = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
        // Alpha falls from 1 to 0 over the last pixel, which smooths the edge: 1 up to a distance
        // of 30.5, 0.5 at 31 and 0 from 31.5. The corners, about 44.5 away, are clamped to 0 as
        // well.
        const float edge = std::clamp(centre - d, 0.0f, 1.0f);
        // Beyond 31.5 - 4 = 27.5 the pixel is white, which makes the rim. It keeps dark and light
        // tones visible on any panel colour.
        engine::Color c = d > centre - 4.0f ? engine::Color(1.0f, 1.0f, 1.0f) : skin;
        c.a = edge;
        texture->SetPixel(x, y, c);
      }
    }
    texture->Apply();
    // The swatches come out in the catalogue's order of bodies, so the index of a swatch is the
    // index of its body. Skipping a body here would shift all those after it.
    swatches.push_back(engine::Sprite::Create(texture));
  }
  return swatches;
}

void AddUpgradeMenu(engine::Canvas* canvas) {
  // The menu goes beside the other menus if their parent exists, or else straight under the
  // canvas.
  engine::Transform* menus = canvas->transform()->Find("Menus");
  engine::GameObject* object = MenuWidgets::PanelObject("Character Object Upgrade Menu", menus ? menus : canvas->transform());
  auto* menu = object->AddComponent<CharacterObjectUpgradeMenu>();

  // Over the character: touches here turn and zoom it.
  engine::RectTransform* area = Rect("Render Area", object->transform(), {0.0f, kPanelShare}, {1.0f, 1.0f});
  // The image is invisible but gives the area something for touches to hit. It ends where the
  // panel begins, so a drag on the item rows doesn't turn the character.
  area->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.0f});
  area->gameObject()->AddComponent<CharacterUpgradeRenderController>()->canvas = canvas;

  engine::Image* panel = KitWidgets::Card("Panel", object->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, Palette::Panel);
  panel->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, kPanelShare});
  // The panel reaches 40 below the screen, which hides its lower rounded corners. Anything
  // anchored to its bottom has to allow for that.
  panel->rectTransform()->SetOffsetMin({0.0f, -40.0f});
  panel->rectTransform()->SetOffsetMax({0.0f, 0.0f});
  panel->SetType(engine::Image::Type::Sliced);
  engine::Transform* body = panel->transform();

  // Top down: the skin strip, the tabs, the open category's items, the upgrade button.
  engine::RectTransform* skins = Rect("Skin Strip", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -88.0f}, {0.0f, -8.0f});
  menu->skinTabTransform = skins;
  menu->skinController = skins->gameObject()->AddComponent<SkinController>();
  // One sprite for each body in the catalogue, drawn now and kept by the controller, so the
  // catalogue has to be complete when the menu is built.
  menu->skinController->skinSprites = SkinSwatches();

  engine::RectTransform* tabs = Rect("Tabs", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {8.0f, -176.0f}, {-8.0f, -96.0f});
  auto* tabLayout = tabs->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  tabLayout->SetSpacing(4.0f);
  tabLayout->SetChildAlignment(engine::TextAnchor::LowerCenter);
  // Without forced expansion the tabs keep their 84 units and sit together in the middle; with it
  // they would be spread across the whole width.
  tabLayout->SetChildForceExpandWidth(false);
  tabLayout->SetChildForceExpandHeight(false);
  menu->tabButtonsParentTransform = tabs;
  KitWidgets::Card("Tab Rail", body, {0.0f, 6.0f}, {}, Palette::Accent)->rectTransform()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});

  engine::RectTransform* items = Rect("Items", body, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -320.0f}, {0.0f, -186.0f});
  menu->tabContentsParentTransform = items;

  // These are build recipes, not objects. No tab or item exists until the menu makes copies under
  // the parents set above.
  menu->_upgradeableObjectTabButtonTemplate = TabButtonTemplate();
  menu->upgradeableObjectTabContentTemplate = TabContentTemplate("Tab Content", kItemSize, false);
  menu->upgradeableObjectSkinTabContentTemplate = TabContentTemplate("Skin Content", kSkinSize, true);

  menu->upgradeButtonActivate =
      UpgradeButton<UpgradeableObjectUpgradeButtonActivate>(body, "Use Button", "Use", Palette::Primary, "icon_check");
  menu->upgradeButtonCurrency =
      UpgradeButton<UpgradeableObjectUpgradeButtonCurrency>(body, "Price Button", "", Palette::Positive, "icon_coin");
  menu->upgradeButtonRewarded =
      UpgradeButton<UpgradeableObjectUpgradeButtonRewarded>(body, "Rewarded Button", "Free", Palette::Special, "icon_video");
  menu->upgradeButtonSelected =
      UpgradeButton<UpgradeableObjectUpgradeButtonSelected>(body, "In Use Button", "In Use", Palette::Disabled, "icon_check");
  menu->upgradeButtonSelected->defaultButtonSprite = kit::Sprites::Get("button_rounded");
  menu->upgradeButtonSelected->removeButtonSprite = kit::Sprites::Get("button_pill");
  menu->upgradeButtonRemove =
      UpgradeButton<UpgradeableObjectUpgradeButtonRemove>(body, "Remove Button", "Remove", Palette::Negative, "icon_close");

  // Top corners, under the settings and the coin counter.
  menu->closeButton = MenuWidgets::Button("Back Button", object->transform(), "", Palette::Primary, {84.0f, 84.0f}, {});
  KitWidgets::Icon("Icon", menu->closeButton->transform(), "icon_arrow_left", Palette::TextLight, 44.0f, {0.0f, 4.0f});
  menu->closeButton->description = "Back";
  auto* closeRect = menu->closeButton->GetComponent<engine::RectTransform>();
  // The anchors move to the top-left corner before the position is set, because the position
  // counts from them. The centre is 62 from the side, so a button 84 wide leaves 20 free, and 160
  // down. The stat button mirrors this on the right.
  closeRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  closeRect->SetAnchoredPosition({62.0f, -160.0f});
  menu->statButton = MenuWidgets::IconButton("Stat Button", object->transform(), "PROFILE", "icon_chart", Palette::Accent,
                                             84.0f, {});
  auto* statRect = menu->statButton->GetComponent<engine::RectTransform>();
  statRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  statRect->SetAnchoredPosition({-62.0f, -160.0f});
  // Comes last, when the menu's fields, templates and buttons have been set, so that the menu
  // finds them when it wakes.
  MenuWidgets::Wake(object);
}

}  // namespace

void AddUpgradeView(engine::Camera* mainCamera, engine::Canvas* canvas) {
  engine::LayerMask::SetLayerName(kPortraitLayer, "Portrait");
  // Clears the portrait bit and leaves the camera's other layers as they were. With layer 3, for
  // example, a mask of 1111 in binary becomes 0111. Without this the main camera would also draw
  // the studio whenever it came within range.
  if (mainCamera) mainCamera->SetCullingMask(mainCamera->cullingMask() & ~(1 << kPortraitLayer));
  AddPortraitRig();
  // Without a canvas the studio is still built, so the portrait service exists but has no wardrobe
  // menu here.
  if (canvas) AddUpgradeMenu(canvas);
}

}  // namespace content

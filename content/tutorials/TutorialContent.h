#pragma once

namespace engine {
class Canvas;
}

namespace content {

// The canvases of the tutorials, the feedback popups and the finger overlay, with their
// services and the templates they make their panels from, in the kit's look.
class TutorialContent {
 public:
  // Sorting orders: tutorials and then feedback popups above the level's canvas, under the game
  // scene's canvas of menus, popups and the loading panel: a level's last praise or sad face,
  // popped as the won or failed card comes up, goes under the card. The finger overlay is above
  // everything.
  static constexpr int kTutorialOrder = 7;
  static constexpr int kFeedbackOrder = 9;
  static constexpr int kFingerOrder = 1000;
  // Where a hand tutorial's bubble sits below the hand's fingertip.
  static constexpr float kHandSize = 128.0f;

  // The game scene's canvas of the TutorialService with a template of every kind.
  static engine::Canvas* BuildTutorialCanvas();
  // The game scene's canvas of the FeedbackService with a text, a coloured text and an emoji
  // popup.
  static engine::Canvas* BuildFeedbackCanvas();
  // A level's own canvas: the level canvas handler with the marker of its header's place.
  static void AddLevelCanvasHandler(engine::Canvas* levelCanvas);
  // The main scene's finger overlay (it stays while switched on, so it can be seen) and its
  // rows of the debug options panel.
  static engine::Canvas* BuildFingerOverlay();
};

}  // namespace content

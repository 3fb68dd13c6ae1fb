#pragma once

namespace engine {
class Canvas;
}

namespace content {

// The canvases of the tutorials, the feedback popups and the finger overlay, with their
// services and the templates they make their panels from, in the kit's look.
class TutorialContent {
 public:
  // Sorting orders: tutorials above the level's canvas, feedback popups above the menus, the
  // finger overlay above everything.
  static constexpr int kTutorialOrder = 7;
  static constexpr int kFeedbackOrder = 11;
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

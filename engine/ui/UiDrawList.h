#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// What the canvases draw in one frame, in screen pixels (origin bottom-left), back to front:
// quads (four corners with texture coordinates, possibly degenerate, as radial fills make them)
// and text runs, each with an optional clip rectangle.
class UiDrawList {
 public:
  struct Quad {
    Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right (as placed)
    Vector2 uvs[4];
    Color color;
    std::shared_ptr<Texture> texture;  // null: a plain colour
  };
  struct TextRun {
    std::string text;  // UTF-8, no tags
    Vector2 origin;    // the left end of the baseline
    Vector2 right;     // the baseline's direction scaled by the canvas (unit length in pixels)
    float pixelSize;   // the font size in screen pixels
    bool bold;
    bool italic;
    Color color;
  };
  enum class Kind { Quad, Text };
  struct Command {
    Kind kind;
    int index;  // into quads() or texts()
    bool clipped;
    Rect clip;  // screen pixels
    int canvasOrder;  // the sorting root's place among all sorting roots
  };

  void Clear();
  void AddQuad(Quad quad);
  void AddText(TextRun run);
  // Clipping for the commands added next.
  void SetClip(bool clipped, Rect clip);
  void SetCanvasOrder(int order) { canvasOrder_ = order; }

  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<TextRun>& texts() const { return texts_; }

 private:
  std::vector<Command> commands_;
  std::vector<Quad> quads_;
  std::vector<TextRun> texts_;
  bool clipped_ = false;
  Rect clip_;
  int canvasOrder_ = 0;
};

}  // namespace engine

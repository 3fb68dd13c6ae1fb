/*
 * Turns a constant table of team colours into ready kits: full colour sets, palette textures,
 * logos and digit textures. The first call of Get builds all the kits at once through All and
 * Make, and later calls hand out references to the same stored kits. IndexOf reads only the table,
 * so looking up an id paints nothing. The row position in the table is the kit index everywhere,
 * so reordering rows changes which team an index means.
 */
#include "content/kit/models/TeamKits.h"

#include <vector>

#include "content/kit/models/GlyphPainter.h"

namespace content::kit {

using engine::Color;

namespace {

// Unpacks 0xRRGGBB into an opaque colour, so 0xFFC229 becomes (255, 194, 41) / 255.
Color Hex(unsigned rgb) {
  return Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
               static_cast<float>(rgb & 0xff) / 255.0f, 1.0f);
}

// The colours follow the letter in declaration order, eight to a row, and the rows are filled by
// position, so a new field has to go into the same place in every row.
struct Def {
  const char* id;
  const char* name;
  char letter;
  unsigned main, accent, trim, pants, helmet, facemask, number, outline;
};

// Jerseys in the main colour, numbers in `number` outlined in `outline`.
const Def kDefs[TeamKits::kKits] = {
    {"zorvik", "Zorvik", 'Z', 0x2457D6, 0xFFC229, 0xFFFFFF, 0xF4F4F0, 0x2457D6, 0xFFC229, 0xFFFFFF, 0xFFC229},
    {"lions", "Lions", 'L', 0xF07A18, 0x1E1E22, 0xFFFFFF, 0x1E1E22, 0xF07A18, 0x1E1E22, 0xFFFFFF, 0x1E1E22},
    {"spartans", "Spartans", 'S', 0xC0182D, 0xE0AE45, 0xFFFFFF, 0xE0AE45, 0xE0AE45, 0x7A0E1B, 0xFFFFFF, 0xE0AE45},
    {"goats", "Goats", 'G', 0x1F7A3A, 0xF2F2EA, 0xF2F2EA, 0xF2F2EA, 0x1F7A3A, 0xF2F2EA, 0xFFFFFF, 0x0F3E1D},
    {"mans", "Mans", 'M', 0x6A2FB8, 0xC9CDD6, 0xFFFFFF, 0xC9CDD6, 0x6A2FB8, 0xC9CDD6, 0xFFFFFF, 0xC9CDD6},
    {"pandas", "Pandas", 'P', 0x202228, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0x202228, 0xF2F2F2, 0xFFFFFF, 0x808088},
    {"horses", "Horses", 'H', 0x1B2A57, 0xF28C28, 0xFFFFFF, 0xF28C28, 0x1B2A57, 0xF28C28, 0xFFFFFF, 0xF28C28},
    {"bulls", "Bulls", 'B', 0x8E1B1B, 0x1A1A1A, 0xFFFFFF, 0x1A1A1A, 0x8E1B1B, 0x1A1A1A, 0xFFFFFF, 0x1A1A1A},
    {"reapers", "Reapers", 'R', 0x2E3138, 0x8FE320, 0x8FE320, 0x2E3138, 0x2E3138, 0x8FE320, 0x8FE320, 0x111214},
    {"enemyone", "Raiders", 'V', 0xF4F4F4, 0xD23A32, 0xD23A32, 0xD23A32, 0xD23A32, 0xF4F4F4, 0xD23A32, 0x3A0E0C},
    {"enemytwo", "Krakens", 'K', 0x12A3A8, 0x15171C, 0xFFFFFF, 0x15171C, 0x15171C, 0x12A3A8, 0xFFFFFF, 0x15171C},
};

// Starts from white with zero alpha, so whatever is not painted stays transparent. The caller
// paints on it and then calls Apply.
std::shared_ptr<engine::Texture2D> Clear(int w, int h, const std::string& name) {
  auto t = std::make_shared<engine::Texture2D>(w, h, name);
  t->Fill(Color(1, 1, 1, 0));
  t->SetWrapMode(engine::TextureWrapMode::Clamp);
  return t;
}

TeamKits::Kit Make(int index) {
  const Def& d = kDefs[index];
  TeamKits::Kit k;
  k.index = index;
  k.id = d.id;
  k.displayName = d.name;
  k.letter = d.letter;
  TeamKits::Colors& c = k.colors;
  c.main = Hex(d.main);
  c.accent = Hex(d.accent);
  c.trim = Hex(d.trim);
  c.pants = Hex(d.pants);
  // Stripe, socks and shoe have no column in the table: the first two follow the main colour and
  // the shoe is the same dark grey for every kit.
  c.pantsStripe = c.main;
  c.socks = c.main;
  c.shoe = Hex(0x222226);
  c.helmet = Hex(d.helmet);
  // A stripe in the shell's own colour would vanish, so it falls back to the main colour. The
  // Spartans have 0xE0AE45 as both accent and helmet and so get a 0xC0182D stripe.
  c.helmetStripe = c.accent == c.helmet ? c.main : c.accent;
  c.facemask = Hex(d.facemask);
  c.number = Hex(d.number);
  c.numberOutline = Hex(d.outline);
  // Reads the finished colour set, so it has to come after all the assignments above.
  k.palette = UniformPalette::MakeTexture(TeamKits::PaletteColors(c), std::string("Palette_") + d.id);

  // Logo: a disc in the main colour, rings of accent and white, the team letter.
  const int L = 64;
  k.logo = Clear(L, L, std::string("Logo_") + d.id);
  engine::Vector2 mid(L * 0.5f, L * 0.5f);
  // Painted from the largest disc to the smallest, each covering the middle of the one before. On
  // 64 pixels the radii are about 30, 27 and 23, which leaves two rings of 3 to 4 pixels.
  GlyphPainter::DrawDisc(*k.logo, mid, L * 0.47f, Color::white());
  GlyphPainter::DrawDisc(*k.logo, mid, L * 0.42f, c.accent);
  GlyphPainter::DrawDisc(*k.logo, mid, L * 0.36f, c.main);
  Color letter = c.accent;
  // The letter stands on the main-coloured disc, so neither it nor its outline may take the main
  // colour; each switches to the other candidate, trim or accent, when it would.
  Color letterOutline = c.main == c.trim ? c.accent : c.trim;
  if (letter == c.main) letter = c.trim;
  GlyphPainter::DrawGlyph(*k.logo, d.letter, engine::Rect(L * 0.27f, L * 0.25f, L * 0.46f, L * 0.5f), 0.2f, letter, 0.08f,
                          letterOutline);
  k.logo->Apply();
  k.logoSprite = engine::Sprite::Create(k.logo);
  k.logoSprite->SetName(std::string("Logo_") + d.id);

  for (int digit = 0; digit < 10; ++digit) {
    auto t = Clear(32, 48, std::string("Digit_") + d.id + "_" + std::to_string(digit));
    // The glyph box leaves 3 pixels free at the left and right and 4 at the top and bottom of the
    // 32 by 48 texture.
    GlyphPainter::DrawGlyph(*t, static_cast<char>('0' + digit), engine::Rect(3, 4, 26, 40), 0.2f, c.number, 0.07f,
                            c.numberOutline);
    t->Apply();
    k.digits[static_cast<std::size_t>(digit)] = t;
  }
  return k;
}

const std::vector<TeamKits::Kit>& All() {
  // A function-local static: built once, on first use, and never changed afterwards, so the
  // references that Get returns stay valid.
  static const std::vector<TeamKits::Kit> all = [] {
    std::vector<TeamKits::Kit> v;
    for (int i = 0; i < TeamKits::kKits; ++i) v.push_back(Make(i));
    return v;
  }();
  return all;
}

}  // namespace

std::array<Color, UniformPalette::Count> TeamKits::PaletteColors(const Colors& c) {
  std::array<Color, UniformPalette::Count> p{};
  p[UniformPalette::JerseyMain] = c.main;
  p[UniformPalette::JerseyAccent] = c.accent;
  p[UniformPalette::JerseyTrim] = c.trim;
  p[UniformPalette::PantsMain] = c.pants;
  p[UniformPalette::PantsStripe] = c.pantsStripe;
  p[UniformPalette::Socks] = c.socks;
  p[UniformPalette::ShoeMain] = c.shoe;
  p[UniformPalette::ShoeSole] = Color(0.93f, 0.93f, 0.9f, 1.0f);
  p[UniformPalette::HelmetShell] = c.helmet;
  p[UniformPalette::HelmetStripe] = c.helmetStripe;
  p[UniformPalette::Facemask] = c.facemask;
  p[UniformPalette::Belt] = Color(0.12f, 0.12f, 0.14f, 1.0f);
  // A grey shirt with a quarter of the team colour mixed in: for Zorvik's 0x2457D6 this comes to
  // about (0.50, 0.57, 0.72).
  p[UniformPalette::TrainingShirt] = Color::Lerp(Color(0.62f, 0.64f, 0.68f, 1.0f), c.main, 0.25f);
  p[UniformPalette::TrainingShorts] = Color::Lerp(Color(0.16f, 0.17f, 0.2f, 1.0f), c.main, 0.2f);
  p[UniformPalette::Skirt] = c.accent;
  p[UniformPalette::Casual] = c.main;
  return p;
}

const TeamKits::Kit& TeamKits::Get(int index) {
  const auto& all = All();
  // This also catches the -1 that IndexOf gives for an unknown id, which therefore ends up as kit
  // 0.
  if (index < 0 || index >= kKits) index = 0;
  return all[static_cast<std::size_t>(index)];
}

int TeamKits::IndexOf(const std::string& id) {
  for (int i = 0; i < kKits; ++i) {
    if (kDefs[i].id == id) return i;
  }
  return -1;
}

}  // namespace content::kit

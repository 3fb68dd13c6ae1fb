/*
 * Turns a store into text and back. Write walks the pairs once and emits fixed lines, with a
 * TypeTable numbering type names as they first appear. Read goes in two stages: Parser builds a
 * tree of Nodes from the text, then Interpreter walks that tree in the writer's order and rebuilds
 * the same numbering, so entries must be visited in the order they were written. Failures in
 * either stage travel as ParseError and end in Read, which turns them into false and a message.
 */
#include "core/save/SaveFileFormat.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Invariant.h"

namespace RuzaduVaved::SaveSystem {

namespace {

// ---------------------------------------------------------------- writing

void Indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 4, ' '); }

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The test uses the unsigned copy because a plain char may be signed, and then the bytes
        // of a non-ASCII letter would be negative and count as control characters.
        if (u < 0x20) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Numbers the type entries in order of first occurrence.
class TypeTable {
 public:
  // The position in names_ is the type's number. With two names known, a third is written as the
  // quoted text "2|Name", and its next use as a bare 2.
  void AppendEntry(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) {
        out += std::to_string(i);
        return;
      }
    }
    std::string text = std::to_string(names_.size()) + "|";
    text += name;
    names_.push_back(name);
    AppendQuoted(out, text);
  }

 private:
  // Views, not copies: a name passed in must outlive the table. Write passes only the format's
  // constants.
  std::vector<std::string_view> names_;
};

// The cases follow the order of alternatives in SaveData::Value, as kValueTypes does; reordering
// one without the others would write values under the wrong type name.
void AppendValue(std::string& out, const SaveData::Value& value) {
  switch (value.index()) {
    case 0: out += std::get<bool>(value) ? "true" : "false"; break;
    case 1: out += std::to_string(std::get<std::int32_t>(value)); break;
    case 2: out += SaveFileFormat::NumberText(std::get<float>(value)); break;
    case 3: out += SaveFileFormat::NumberText(std::get<double>(value)); break;
    default: AppendQuoted(out, std::get<std::string>(value)); break;
  }
}

// ---------------------------------------------------------------- reading

struct Node;
struct Member {
  std::optional<std::string> name;  // none for a bare value inside an object
  std::unique_ptr<Node> value;
};
// Numbers stay as text because the parser can't know the wanted type; the "$type" entry beside the
// value decides that later. The offset serves the Interpreter's error messages.
struct Node {
  enum class Kind { Object, Array, String, Number, True, False, Null } kind = Kind::Null;
  std::string text;  // a string's content or a number's digits
  std::vector<Member> members;  // objects; arrays keep their items here without names
  std::size_t offset = 0;
};

// Marks text that is not a valid store. Read catches this type alone, so other exceptions, such as
// a failed allocation, pass through to its caller.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A recursive-descent reader with a single cursor, pos_, that moves forward only. Peek and Expect
// skip white space first; Literal, Hex4 and the inside of String work on the exact next character.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::unique_ptr<Node> Document() {
    auto root = Value(0);
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected text after the end of the store");
    return root;
  }

 private:
  // Bounds the recursion of Value, so deeply nested text ends in a ParseError instead of
  // exhausting the stack. The root is depth 0; depth 64 is still read and 65 fails.
  static constexpr int kMaxDepth = 64;

  [[noreturn]] void Fail(const std::string& what) const {
    throw ParseError(what + " at offset " + std::to_string(pos_));
  }
  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  char Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("unexpected end of the text");
    return text_[pos_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  // Leaves the cursor alone on a mismatch, so alternatives can be tried in turn. What follows the
  // word is not looked at: for "truex" the x is left for the caller, which expects a comma or a
  // bracket there.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Comma-separated items up to `close`, the opening bracket already read.
  template <class ReadItem>
  void Items(char close, ReadItem&& readItem) {
    // Only an empty list may close here. After a comma readItem must find a value, so "[1,]" fails
    // on the bracket.
    if (Peek() == close) {
      ++pos_;
      return;
    }
    while (true) {
      readItem();
      if (Peek() != ',') break;
      ++pos_;
    }
    Expect(close);
  }

  std::unique_ptr<Node> Value(int depth) {
    if (depth > kMaxDepth) Fail("nesting too deep");
    auto node = std::make_unique<Node>();
    char c = Peek();
    node->offset = pos_;
    if (c == '{') {
      node->kind = Node::Kind::Object;
      ++pos_;
      Items('}', [&] {
        Member m;
        // A leading text can be a name or a bare value, and only the next character tells. In
        // {"$type": 4, "abc"} the first text is followed by a colon and names its member; "abc" is
        // followed by the brace and becomes a nameless value.
        if (Peek() == '"') {
          std::string text = String();
          if (Peek() == ':') {
            ++pos_;
            m.name = std::move(text);
            m.value = Value(depth + 1);
          } else {
            m.value = std::make_unique<Node>();
            m.value->kind = Node::Kind::String;
            m.value->text = std::move(text);
          }
        } else {
          m.value = Value(depth + 1);
        }
        node->members.push_back(std::move(m));
      });
      return node;
    }
    if (c == '[') {
      node->kind = Node::Kind::Array;
      ++pos_;
      Items(']', [&] { node->members.push_back(Member{std::nullopt, Value(depth + 1)}); });
      return node;
    }
    if (c == '"') {
      node->kind = Node::Kind::String;
      node->text = String();
      return node;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      node->kind = Node::Kind::Number;
      std::size_t start = pos_;
      // Gathers the run without checking its form, so "1-2" passes as a Number here; the
      // conversion is left to the Interpreter.
      while (pos_ < text_.size() && (std::string_view("0123456789+-.eE").find(text_[pos_]) != std::string_view::npos)) {
        ++pos_;
      }
      node->text = std::string(text_.substr(start, pos_ - start));
      return node;
    }
    if (Literal("true")) {
      node->kind = Node::Kind::True;
    } else if (Literal("false")) {
      node->kind = Node::Kind::False;
    } else if (Literal("null")) {
      node->kind = Node::Kind::Null;
    } else {
      Fail(std::string("unexpected character '") + c + "'");
    }
    return node;
  }

  unsigned Hex4() {
    if (pos_ + 4 > text_.size()) Fail("unexpected end of the text");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[pos_++];
      v <<= 4;
      if (h >= '0' && h <= '9') {
        v |= static_cast<unsigned>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        v |= static_cast<unsigned>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        v |= static_cast<unsigned>(h - 'A' + 10);
      } else {
        Fail("bad \\u escape");
      }
    }
    return v;
  }

  // Splits a code point into UTF-8 bytes, six bits per continuation byte. For 0xE9 the top part is
  // 3 and the low six bits are 0x29, giving the bytes C3 A9. String has already ruled out lone
  // surrogates.
  static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Expect may skip space before the opening quote, but from there on characters are taken
  // directly, so spaces inside the text are kept. Raw control characters are refused, matching the
  // writer, which escapes them.
  std::string String() {
    Expect('"');
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) Fail("unterminated text");
      char c = text_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a text");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated text");
      char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = Hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (!Literal("\\u")) Fail("lone surrogate");
            unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail("lone surrogate");
          }
          AppendUtf8(out, cp);
          break;
        }
        default: Fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Turns the parsed tree into a store, checking it is the shape the writer makes.
class Interpreter {
 public:
  // Entries are checked by position, not searched for: i walks the root and j the comparer, and
  // any missing, extra or reordered entry fails. The two TypeEntry calls before the pairs also
  // take type numbers 0 and 1, as Write did.
  void Store(const Node& root, SaveData& out) {
    RequireObject(root, "the store");
    std::size_t i = 0;
    Named(root, i, "$id");
    // Compared as text, so "00" or "0.0" is refused although its numeric value is the same.
    if (Number(*root.members[i++].value) != "0") Fail(root, "the store's $id is not 0");
    if (TypeEntry(root, i) != SaveFileFormat::kStoreType) Fail(root, "not a save store");
    const Node& comparer = Named(root, i, "comparer");
    ++i;
    RequireObject(comparer, "the comparer");
    std::size_t j = 0;
    Named(comparer, j, "$id");
    if (Number(*comparer.members[j++].value) != "1") Fail(comparer, "the comparer's $id is not 1");
    if (TypeEntry(comparer, j) != SaveFileFormat::kComparerType) Fail(comparer, "unknown comparer");
    if (j != comparer.members.size()) Fail(comparer, "unexpected entry in the comparer");
    const Node& length = Named(root, i, "$rlength");
    ++i;
    std::int32_t count = 0;
    if (!engine::Invariant::TryParseInt(Number(length), count) || count < 0) Fail(length, "bad $rlength");
    const Node& content = Named(root, i, "$rcontent");
    ++i;
    if (content.kind != Node::Kind::Array) Fail(content, "$rcontent is not an array");
    if (i != root.members.size()) Fail(root, "unexpected entry in the store");
    if (content.members.size() != static_cast<std::size_t>(count)) Fail(content, "$rlength does not match $rcontent");

    // Pairs collect in a local store that moves to `out` only after the last one passes, so a
    // failure halfway leaves the caller's store untouched.
    SaveData data;
    for (const Member& item : content.members) {
      const Node& pair = *item.value;
      RequireObject(pair, "a pair");
      if (pair.members.size() != 2) Fail(pair, "a pair needs $k and $v");
      const Node& key = Named(pair, 0, "$k");
      if (key.kind != Node::Kind::String) Fail(key, "$k is not a text");
      // Set would silently replace the earlier value, so a repeated key has to be caught before
      // it.
      if (data.Contains(key.text)) Fail(key, "key \"" + key.text + "\" occurs twice");
      data.Set(key.text, PairValue(Named(pair, 1, "$v")));
    }
    out = std::move(data);
  }

 private:
  [[noreturn]] static void Fail(const Node& at, const std::string& what) {
    throw ParseError(what + " at offset " + std::to_string(at.offset));
  }
  static void RequireObject(const Node& node, const char* what) {
    if (node.kind != Node::Kind::Object) Fail(node, std::string(what) + " is not an object");
  }
  // A bare value has an empty name, which differs from any text, so it fails here like a wrong
  // name.
  static const Node& Named(const Node& object, std::size_t index, std::string_view name) {
    if (index >= object.members.size() || object.members[index].name != name) {
      Fail(object, "expected the entry \"" + std::string(name) + "\"");
    }
    return *object.members[index].value;
  }
  static const std::string& Number(const Node& node) {
    if (node.kind != Node::Kind::Number) Fail(node, "expected a number");
    return node.text;
  }

  // Reads the "$type" entry at `index` of `object`, advancing past it; returns the type's name.
  std::string TypeEntry(const Node& object, std::size_t& index) {
    const Node& entry = Named(object, index, "$type");
    ++index;
    if (entry.kind == Node::Kind::Number) {
      std::int32_t id = -1;
      if (!engine::Invariant::TryParseInt(entry.text, id) || id < 0 || static_cast<std::size_t>(id) >= types_.size()) {
        Fail(entry, "unknown type number " + entry.text);
      }
      return types_[static_cast<std::size_t>(id)];
    }
    if (entry.kind != Node::Kind::String) Fail(entry, "bad $type");
    auto bar = entry.text.find('|');
    std::int32_t id = -1;
    // A new type must carry the next free number: with two types known, only "2|Name" is accepted.
    // A negative number becomes huge in the cast and can't match. The first bar ends the number;
    // later ones belong to the name.
    if (bar == std::string::npos || !engine::Invariant::TryParseInt(std::string_view(entry.text).substr(0, bar), id) ||
        static_cast<std::size_t>(id) != types_.size()) {
      Fail(entry, "bad $type \"" + entry.text + "\"");
    }
    types_.push_back(entry.text.substr(bar + 1));
    return types_.back();
  }

  // The type of each returned expression picks the variant's alternative, hence a separate local
  // for the integer, the float and the double. Get matches on that alternative, so a float
  // returned as a double would no longer be found as a float.
  SaveData::Value PairValue(const Node& v) {
    RequireObject(v, "$v");
    std::size_t i = 0;
    std::string type = TypeEntry(v, i);
    // Exactly two members, the second nameless: a value written with a name is refused even when
    // its type fits.
    if (v.members.size() != 2 || v.members[1].name) Fail(v, "$v needs its type and one bare value");
    const Node& bare = *v.members[1].value;
    const auto& names = SaveFileFormat::kValueTypes;
    if (type == names[0]) {
      if (bare.kind == Node::Kind::True) return true;
      if (bare.kind == Node::Kind::False) return false;
      Fail(bare, "expected true or false");
    }
    if (type == names[1]) {
      std::int32_t n = 0;
      if (!engine::Invariant::TryParseInt(Number(bare), n)) Fail(bare, "bad integer " + bare.text);
      return n;
    }
    if (type == names[2]) {
      float f = 0;
      if (!engine::Invariant::TryParseFloat(Number(bare), f)) Fail(bare, "bad float " + bare.text);
      return f;
    }
    if (type == names[3]) {
      double d = 0;
      if (!engine::Invariant::TryParseDouble(Number(bare), d)) Fail(bare, "bad double " + bare.text);
      return d;
    }
    if (type == names[4]) {
      if (bare.kind != Node::Kind::String) Fail(bare, "expected a text");
      return bare.text;
    }
    Fail(v, "unknown value type \"" + std::string(type) + "\"");
  }

  // Names indexed by their number in the text. The numbers mean something only within one text, so
  // Read uses a new Interpreter each time.
  std::vector<std::string> types_;
};

// The shortest text that reads back, in whichever of plain digits and the exponent form has
// fewer characters (plain on a tie): the standard library makes exactly that choice.
template <class F>
std::string Shortest(F value) {
  // Ample room: the shortest form of a finite double takes at most 24 characters, as in
  // -2.2250738585072014e-308.
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace

// Floats need their own overload: 0.1f gives "0.1", but widened to double first it would give
// "0.10000000149011612".
std::string SaveFileFormat::NumberText(float value) { return Shortest(value); }
std::string SaveFileFormat::NumberText(double value) { return Shortest(value); }

// The order of the typeLine calls is part of the format, since a type gets its number at its first
// call: the store 0, the comparer 1, then value types from 2 as the pairs bring them up.
std::string SaveFileFormat::Write(const SaveData& data) {
  TypeTable types;
  std::string out;
  // A starting capacity to save regrowth, not a limit: two pairs reserve 832 characters, and
  // longer text still grows.
  out.reserve(512 + data.Count() * 160);
  auto line = [&out](int depth, std::string_view text) {
    Indent(out, depth);
    out += text;
    out += '\n';
  };
  auto typeLine = [&](int depth, std::string_view name, const char* end) {
    Indent(out, depth);
    out += "\"$type\": ";
    types.AppendEntry(out, name);
    out += end;
  };

  line(0, "{");
  line(1, "\"$id\": 0,");
  typeLine(1, kStoreType, ",\n");
  line(1, "\"comparer\": {");
  line(2, "\"$id\": 1,");
  typeLine(2, kComparerType, "\n");
  line(1, "},");
  line(1, "\"$rlength\": " + std::to_string(data.Count()) + ",");
  line(1, "\"$rcontent\": [");
  const auto& pairs = data.Pairs();
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [key, value] = pairs[i];
    line(2, "{");
    Indent(out, 3);
    out += "\"$k\": ";
    AppendQuoted(out, key);
    out += ",\n";
    line(3, "\"$v\": {");
    typeLine(4, TypeName(value), ",\n");
    Indent(out, 4);
    AppendValue(out, value);
    out += '\n';
    line(3, "}");
    // The last pair takes no comma, because Parser refuses one before a closing bracket.
    line(2, i + 1 < pairs.size() ? "}," : "}");
  }
  line(1, "]");
  out += '}';
  return out;
}

bool SaveFileFormat::Read(std::string_view text, SaveData& data, std::string& error) {
  // The mark is not white space to Parser and would fail as an unexpected character. Offsets in
  // error messages therefore count from after it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  try {
    Parser parser(text);
    auto root = parser.Document();
    Interpreter().Store(*root, data);
    return true;
  } catch (const ParseError& e) {
    error = e.what();
    return false;
  }
}

}  // namespace RuzaduVaved::SaveSystem

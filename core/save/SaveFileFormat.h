#pragma once

#include <string>
#include <string_view>

#include "core/save/SaveData.h"

namespace RuzaduVaved::SaveSystem {

// The text of Save.dat: the store as indented JSON with type entries. Every object starts with
// its "$type" entry: the first time a type occurs "N|Name" (N counting types from 0 in order
// of first occurrence), later the bare number N. A stored value is an object holding its type
// entry and then the bare value without a name, so the text is JSON in form but not a JSON
// document; it has its own reader. Numbers are written with '.' whatever the process locale.
class SaveFileFormat {
 public:
  static constexpr std::string_view kStoreType = "RuzaduVaved.SaveSystem.SaveService+SaveData";
  static constexpr std::string_view kComparerType = "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]";
  static constexpr std::string_view kValueTypes[] = {"System.Boolean", "System.Int32", "System.Single", "System.Double",
                                                     "System.String"};

  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  static std::string Write(const SaveData& data);
  // Fills `data` from `text` (after a UTF-8 byte-order mark, when there is one); false with
  // the reason in `error` when the text is not a store this format wrote (then `data` is left
  // as it was).
  static bool Read(std::string_view text, SaveData& data, std::string& error);

  // A float as the file writes it: the shortest text that reads back to the same value, plain
  // digits unless the exponent form ("1E+20", "1.5E-07") is shorter.
  static std::string NumberText(float value);
  static std::string NumberText(double value);

  static std::string_view TypeName(const SaveData::Value& value) { return kValueTypes[value.index()]; }
};

}  // namespace RuzaduVaved::SaveSystem

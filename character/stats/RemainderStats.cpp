/*
 * Turns the per-stat integers into JSON text and back. Parse accepts a text as a whole or not at
 * all: each key must be a known stat name and each value must fit 32 bits, otherwise Malformed
 * logs the reason and an empty table comes back.
 */
#include "character/stats/RemainderStats.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "character/stats/StatsTypeNames.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

namespace {

std::optional<std::int32_t> ReadInt(const nlohmann::ordered_json& value) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_integer()) {
    // The parser stores non-negative integers as unsigned. They are checked before any signed
    // read, where a huge one could wrap to a negative number.
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
      return static_cast<std::int32_t>(u);
    }
    auto i = value.get<std::int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return static_cast<std::int32_t>(i);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // A whole number written as a float is accepted: 80.0 reads as 80, while 80.5 is refused.
    if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d > hi) return std::nullopt;
    return static_cast<std::int32_t>(d);
  }
  return std::nullopt;
}

RemainderStats Malformed(std::string_view text, std::string_view why) {
  engine::Log::Warning("CharacterStatsService: the remainder stats data is not readable (" + std::string(why) +
                       "); it is read as empty: " + std::string(text.substr(0, 200)));
  return {};
}

}  // namespace

RemainderStats RemainderStats::Parse(std::string_view text) {
  RemainderStats table;
  if (text.empty()) return table;
  // With exceptions switched off, a syntax error gives a discarded value, tested on the next line.
  auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return Malformed(text, "not JSON");
  if (!json.is_object()) return Malformed(text, "not an object");
  for (const auto& [key, value] : json.items()) {
    std::optional<StatsType> stat = StatsTypeNames::Parse(key);
    // Entries already read are dropped as well, so a half-read table never reaches the caller.
    if (!stat) return Malformed(text, "unknown stat " + key);
    std::optional<std::int32_t> number = ReadInt(value);
    if (!number) return Malformed(text, "the value of " + key + " is not a 32-bit integer");
    table.Set(*stat, *number);
  }
  return table;
}

std::string RemainderStats::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // ordered_json keeps insertion order, so the text lists the stats as the table does.
  for (const auto& [stat, value] : entries) json[std::string(StatsTypeNames::Name(stat))] = value;
  return json.dump();
}

std::optional<std::int32_t> RemainderStats::Find(StatsType stat) const {
  for (const auto& [s, value] : entries) {
    if (s == stat) return value;
  }
  return std::nullopt;
}

void RemainderStats::Set(StatsType stat, std::int32_t value) {
  for (auto& entry : entries) {
    if (entry.first == stat) {
      entry.second = value;
      return;
    }
  }
  entries.emplace_back(stat, value);
}

}  // namespace RuzaduVaved::LevelSystem

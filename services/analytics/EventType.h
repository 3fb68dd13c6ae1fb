#pragma once

#include <string>

namespace RuzaduVaved::Framework::Analytics {

// The kinds of events; level events carry the name of Level as their first label.
enum class EventType { Undefined = 0, Game = 1, Level = 2, Ad = 3, Economy = 5, Funnel = 6, Debug = 7, Error = 8, ABTest = 9, Custom = 10 };

inline std::string NameOf(EventType type) {
  switch (type) {
    case EventType::Game: return "Game";
    case EventType::Level: return "Level";
    case EventType::Ad: return "Ad";
    case EventType::Economy: return "Economy";
    case EventType::Funnel: return "Funnel";
    case EventType::Debug: return "Debug";
    case EventType::Error: return "Error";
    case EventType::ABTest: return "ABTest";
    case EventType::Custom: return "Custom";
    case EventType::Undefined: break;
  }
  return "Undefined";
}

}  // namespace RuzaduVaved::Framework::Analytics

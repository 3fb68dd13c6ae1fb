#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace RuzaduVaved::Framework::Backend {

// One scheduled event of a live-operations calendar.
struct EventData {
  std::string id;
  std::string name;
  std::string templateId;
  nlohmann::ordered_json config;  // as the back-end sent it
  std::int32_t startDateSec = 0;
  std::int32_t endDateSec = 0;
  std::int32_t templateVersion = 0;
  std::string templateTypeId;
  std::string templateTypeName;
};

}  // namespace RuzaduVaved::Framework::Backend

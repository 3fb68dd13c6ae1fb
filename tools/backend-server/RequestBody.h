#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace backend_server {

// A request body and the JSON it holds. The text is looked over before anything is built
// from it, so that no body costs more than its length to refuse: at most kMaxMembers
// members in one object and kMaxDepth levels of nesting.
class RequestBody {
 public:
  static constexpr std::size_t kMaxMembers = 1000;
  static constexpr int kMaxDepth = 64;

  static RequestBody Parse(std::string text);

  const std::string& text() const { return text_; }
  // The document; null when the body is empty or refused.
  const nlohmann::ordered_json& json() const { return json_; }
  // Why a non-empty body was refused ("not JSON", ...); empty when it was not.
  const std::string& problem() const { return problem_; }
  bool IsObject() const { return json_.is_object(); }

 private:
  std::string text_;
  nlohmann::ordered_json json_;
  std::string problem_;
};

}  // namespace backend_server

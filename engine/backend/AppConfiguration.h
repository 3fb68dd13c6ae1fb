#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Parlen {

class Session;
namespace detail {
class CallGroup;
}

// The game's remote configuration as the back-end has it for this player.
class AppConfiguration {
 public:
  enum class ErrorCode { ErrorSignatureMismatch = 0, ErrorOther = 1, ErrorInvalidParameters = 2, ErrorNetwork = 3 };

  struct Rule {
    std::string Id;  // "<test key>.<variant>"
    std::string Type;
    std::int64_t EventFinishTime = 0;  // Unix seconds, 0 for none
    std::string RecommendationId;
    std::vector<std::string> RuleLabels;
    nlohmann::ordered_json Schedule;  // as the back-end sent it
  };

  struct ConfigurationDetails {
    std::string Configuration;  // a JSON object's text, exactly as signed
    std::string Signature;
    std::vector<Rule> ManageRules;
  };

  using SuccessCallback = std::function<void(const ConfigurationDetails&)>;
  using ErrorCallback = std::function<void(ErrorCode, const std::string&)>;

  explicit AppConfiguration(Session& session);
  ~AppConfiguration();
  AppConfiguration(const AppConfiguration&) = delete;
  AppConfiguration& operator=(const AppConfiguration&) = delete;

  // Exactly one callback, from a later Update. The signature is checked against the
  // session's client secret: a configuration that does not match it is
  // ErrorSignatureMismatch. ErrorNetwork: no answer (offline, refused, dropped, timed out);
  // ErrorInvalidParameters: no open session or the back-end refused the request; ErrorOther:
  // a server error or an answer that cannot be read.
  void FetchDetailed(SuccessCallback onSuccess, ErrorCallback onError);
  // Drops running fetches without callbacks.
  void Dispose();

 private:
  std::unique_ptr<detail::CallGroup> calls_;
};

const char* ToString(AppConfiguration::ErrorCode code);

}  // namespace Parlen

/*
 * Fetches the remote configuration with one GET, reads the JSON answer into ConfigurationDetails
 * and checks the signature before the game sees any of it. The three ways to fail, a failed call,
 * an unreadable answer and a wrong signature, are tested in that order, and the first one found
 * decides the error code. Requests belong to calls_, so resetting it ends them, and a fetch after
 * that returns without a callback.
 */
#include "engine/backend/AppConfiguration.h"

#include "engine/backend/Protocol.h"
#include "engine/backend/Session.h"
#include "engine/backend/SessionState.h"
#include "engine/backend/Sha256.h"

namespace Parlen {

namespace {

using detail::ApiError;

AppConfiguration::ErrorCode CodeFor(const ApiError& error) {
  if (error.network()) return AppConfiguration::ErrorCode::ErrorNetwork;
  // The order matters: network errors are sorted out first, then a missing session, then refusals.
  // Status 403 gives ErrorInvalidParameters, while 500 falls through to ErrorOther.
  if (error.kind == ApiError::Kind::NoSession) return AppConfiguration::ErrorCode::ErrorInvalidParameters;
  if (error.kind == ApiError::Kind::Http && error.status >= 400 && error.status < 500) {
    return AppConfiguration::ErrorCode::ErrorInvalidParameters;
  }
  return AppConfiguration::ErrorCode::ErrorOther;
}

// A missing field and one of another type both read as an empty string, so optional fields cannot
// make an answer unreadable.
std::string StringOf(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// False when the answer is not a configuration answer at all.
bool ReadDetails(const nlohmann::json& answer, AppConfiguration::ConfigurationDetails& details) {
  auto configuration = answer.find("configuration");
  auto signature = answer.find("signature");
  if (configuration == answer.end() || !configuration->is_string() || signature == answer.end() ||
      !signature->is_string()) {
    return false;
  }
  details.Configuration = configuration->get<std::string>();
  details.Signature = signature->get<std::string>();
  // Rules may be absent, but a list that is there must be well formed: one rule without a string
  // id rejects the whole answer.
  auto rules = answer.find("rules");
  if (rules == answer.end()) return true;
  if (!rules->is_array()) return false;
  for (auto& r : *rules) {
    // The contains test has to come first, since operator[] on a const object must not be given a
    // key that is missing.
    if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) return false;
    AppConfiguration::Rule rule;
    rule.Id = r["id"].get<std::string>();
    rule.Type = StringOf(r, "type");
    if (auto it = r.find("eventFinishTime"); it != r.end() && it->is_number_integer()) {
      rule.EventFinishTime = it->get<std::int64_t>();
    }
    rule.RecommendationId = StringOf(r, "recommendationId");
    if (auto it = r.find("ruleLabels"); it != r.end() && it->is_array()) {
      for (auto& label : *it) {
        if (label.is_string()) rule.RuleLabels.push_back(label.get<std::string>());
      }
    }
    // Schedule is an ordered_json and the answer a plain json, so the value is converted by way of
    // its text.
    if (auto it = r.find("schedule"); it != r.end()) rule.Schedule = nlohmann::ordered_json::parse(it->dump());
    details.ManageRules.push_back(std::move(rule));
  }
  return true;
}

}  // namespace

AppConfiguration::AppConfiguration(Session& session) : calls_(std::make_unique<detail::CallGroup>(session.state())) {}

AppConfiguration::~AppConfiguration() = default;

void AppConfiguration::FetchDetailed(SuccessCallback onSuccess, ErrorCallback onError) {
  if (!calls_) return;
  // Copied now, so the reply is checked against the secret the session had when the request was
  // made.
  const std::string secret = calls_->session().parameters().ClientSecret;
  calls_->Call("GET", std::string(Protocol::kAppConfigPath), "",
               [secret, onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
                 ConfigurationDetails details;
                 ErrorCode code = ErrorCode::ErrorOther;
                 std::string message;
                 bool ok = false;
                 if (!result.ok) {
                   code = CodeFor(result.error);
                   message = result.error.message;
                 } else if (!ReadDetails(result.answer, details)) {
                   message = "unreadable configuration answer";
                 } else if (!engine::Sha256::ConstantTimeEquals(
                                details.Signature, engine::Sha256::HmacHex(secret, details.Configuration))) {
                   // The HMAC is taken over the text of Configuration as received, so that string
                   // must not be parsed and written out again before this check.
                   code = ErrorCode::ErrorSignatureMismatch;
                   message = "the configuration's signature does not match";
                 } else {
                   ok = true;
                 }
                 // The lambda refers to locals of this reply handler, so it has to run before the
                 // handler returns.
                 detail::Client::Deliver([&] {
                   if (ok) {
                     if (onSuccess) onSuccess(details);
                   } else if (onError) {
                     onError(code, message);
                   }
                 });
               });
}

void AppConfiguration::Dispose() { calls_.reset(); }

const char* ToString(AppConfiguration::ErrorCode code) {
  switch (code) {
    case AppConfiguration::ErrorCode::ErrorSignatureMismatch:
      return "ErrorSignatureMismatch";
    case AppConfiguration::ErrorCode::ErrorOther:
      return "ErrorOther";
    case AppConfiguration::ErrorCode::ErrorInvalidParameters:
      return "ErrorInvalidParameters";
    case AppConfiguration::ErrorCode::ErrorNetwork:
      return "ErrorNetwork";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an int.
  return "ErrorOther";
}

}  // namespace Parlen

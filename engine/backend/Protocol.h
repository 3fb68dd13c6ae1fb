#pragma once

#include <string>
#include <string_view>

// The HTTP protocol between the back-end client (engine/backend) and the local back-end
// server (tools/backend-server). Both include this header; change them together.
//
// Every body is JSON (Content-Type: application/json); times are Unix milliseconds unless
// said otherwise. An error answer is {"error": <kError...>, "message": text} and, for a
// banned player, also "reasonCode" (text) and "bannedUntil" (ISO 8601 with offset).
//
// Sessions
//   POST kRegisterPath  {"clientId", "clientVersion", "buildId", "distributionChannel", "locale"}
//   POST kRefreshPath   the same and "refreshToken"
//     Both are signed: kClientIdHeader names the client and kSignatureHeader carries
//     HMAC-SHA-256(client secret, SigningText(method, path, body)) in lower-case hex.
//     200 {"playerId", "accountId", "accessToken", "expiresIn" (seconds), "refreshToken",
//          "appEnv", "profileFields": {}}
//     Errors: 400 invalid_parameters, 401 unauthorized (unknown client or bad signature),
//     404 player_not_found (unknown refresh token), 410 player_deleted, 403 banned.
//   Refresh tokens rotate: every refresh answer carries a new one. The one before stays
//   valid until the new one has been used once, so an answer lost on the way costs nothing.
//   A restore is a refresh with the stored token.
//
// Everything else carries "Authorization: Bearer <accessToken>". An access token that has
// run out gives 401 token_expired: the client refreshes once and repeats the request.
//   PUT  kProfilePath        {"fields": {}}  merged into the player's fields -> {"fields": {}}
//   POST kAnalyticsPath      {"events": [{"id", "name", "params": {}, "time", "postInstall"}]}
//                            -> {"accepted": n}; ids already stored are skipped, so a batch
//                            whose answer was lost can be sent again.
//   GET  kAppConfigPath      -> {"configuration": text (a JSON object), "signature":
//                            HMAC-SHA-256(client secret, configuration) hex, "rules": [{"id",
//                            "type", "eventFinishTime" (s), "recommendationId", "ruleLabels":
//                            [], "schedule": {}}]}
//   GET  kFeedsPath          -> {"feeds": [{"name", "id", "properties": {}}]}
//   POST kSyncPath           {"feeds": [names], "maxMessages"} -> {"feeds": [feed],
//                            "directMessages": [message], "syncTime"}; unknown feed names
//                            are left out of the answer.
//     feed:    {"name", "id", "properties", "messages": [message], "readIds": []}
//     message: {"kind": "direct"|"feed", "id", "name", "properties": {}, "schedule":
//              {"start", "end"}, "contentElements": [element]} and for direct messages
//              "receiveTime", "readTime" (0: not read), "markedAsRead", for feed messages
//              "feedId", "feedPosition", "isFeedIndexRead", "isMessageRead", "creationTime"
//     element: {"name", "type": "Link"|"Text"|"Reward"|"Asset"|"Survey"|"Custom",
//              "typeDefinitionName", "properties": {}} and for surveys "id", "url",
//              "completionTime" (0: not done), for rewards "productName", "productQuantity",
//              "isClaimable"
//   POST kMessagesPrefix + id + "/" + kMessageSync|Read|Claim|View|SurveyOpened
//                            read: {"mode": 0 up to the feed index, 1 this message}
//                            surveyOpened: {"element": name}
//                            -> {"message": message}; 404 not_found, 409 not_claimable
//   GET  kAssetsPath         -> {"assets": [{"name", "hash" (SHA-256 hex), "cdnUrl",
//                            "size", "modified" (s)}]}
//   GET  cdnUrl              the file (no authorisation; honours "Range: bytes=N-")
//   GET  kTermsPath          -> {"state": 0 unknown, 1 not accepted, 2 accepted}
//   POST kTermsAcceptPath    -> {"state": 2}
//   GET  a survey URL        the survey page; opening it completes the survey, which makes
//                            the message's rewards claimable
//   GET  kTermsPagePath      the terms' text as a page (no authorisation), for the dialog's link
//
// Event calendar (built by the game itself, see kCalendarPrefix): POST with an empty body,
// headers kCalendarTokenHeader (the access token) and kCalendarEnvHeader (the session's
// "appEnv"), Content-Type application/json -> {"calendarId", "calendarName", "events": [...]}.
namespace Parlen::Protocol {

inline constexpr std::string_view kRegisterPath = "/v1/session/register";
inline constexpr std::string_view kRefreshPath = "/v1/session/refresh";
inline constexpr std::string_view kProfilePath = "/v1/players/me/profile";
inline constexpr std::string_view kAnalyticsPath = "/v1/analytics/events";
inline constexpr std::string_view kAppConfigPath = "/v1/appconfig";
inline constexpr std::string_view kFeedsPath = "/v1/playercomm/feeds";
inline constexpr std::string_view kSyncPath = "/v1/playercomm/sync";
inline constexpr std::string_view kMessagesPrefix = "/v1/playercomm/messages/";
inline constexpr std::string_view kMessageSync = "sync";
inline constexpr std::string_view kMessageRead = "read";
inline constexpr std::string_view kMessageClaim = "claim";
inline constexpr std::string_view kMessageView = "view";
inline constexpr std::string_view kMessageSurveyOpened = "survey-opened";
inline constexpr std::string_view kAssetsPath = "/v1/assets";
inline constexpr std::string_view kAssetFilesPrefix = "/v1/assets/files/";
inline constexpr std::string_view kTermsPath = "/v1/terms";
inline constexpr std::string_view kTermsAcceptPath = "/v1/terms/accept";
inline constexpr std::string_view kTermsPagePath = "/legal/terms";
inline constexpr std::string_view kSurveyPrefix = "/surveys/";
// kCalendarPrefix + clientId + "/players/" + playerId + "/events" [+ "?defaultCalendarId=" + id]
inline constexpr std::string_view kCalendarPrefix = "/eventcalendar/1/apps/";

inline constexpr std::string_view kClientIdHeader = "Parlen-Client-Id";
inline constexpr std::string_view kSignatureHeader = "Parlen-Signature";
inline constexpr std::string_view kBearerPrefix = "Bearer ";
inline constexpr std::string_view kCalendarTokenHeader = "Quellon-Access-Token";
inline constexpr std::string_view kCalendarEnvHeader = "Quellon-App-Env";

inline constexpr std::string_view kErrorInvalidParameters = "invalid_parameters";
inline constexpr std::string_view kErrorUnauthorized = "unauthorized";
inline constexpr std::string_view kErrorTokenExpired = "token_expired";
inline constexpr std::string_view kErrorPlayerNotFound = "player_not_found";
inline constexpr std::string_view kErrorPlayerDeleted = "player_deleted";
inline constexpr std::string_view kErrorBanned = "banned";
inline constexpr std::string_view kErrorNotFound = "not_found";
inline constexpr std::string_view kErrorNotClaimable = "not_claimable";
inline constexpr std::string_view kErrorServer = "server_error";

inline std::string SigningText(std::string_view method, std::string_view path, std::string_view body) {
  std::string text;
  text.reserve(method.size() + path.size() + body.size() + 2);
  text.append(method).append("\n").append(path).append("\n").append(body);
  return text;
}

}  // namespace Parlen::Protocol

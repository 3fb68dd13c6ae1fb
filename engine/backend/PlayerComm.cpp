/*
 * Turns the back-end's feeds and direct messages into shared objects and sends reports about them
 * back. Requests go out through one call group, and each answer is read field by field with
 * lenient helpers, then passed to Report, which picks the success or the error callback. A full
 * sync replaces the stored lists but reuses message objects with known ids, so pointers held by
 * callers stay current. Calls about one message share MessageCall, which writes the returned
 * message into the caller's object and into the stored one if they differ. Once the call group is
 * gone, operations return without any callback.
 */
#include "engine/backend/PlayerComm.h"

#include <algorithm>
#include <stdexcept>

#include "engine/backend/HttpTransport.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/Session.h"
#include "engine/backend/SessionState.h"

namespace Parlen {

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;
using detail::ApiError;

// Indexed by ContentElementType, so the order must match the enum: "Reward" stands at index 2, the
// value of Type::Reward. Both reading and writing rely on this.
constexpr const char* kTypeNames[] = {"Link", "Text", "Reward", "Asset", "Survey", "Custom"};

// A missing field and one of another type both read as an empty string, so callers test for empty
// instead of catching exceptions.
std::string Text(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing field and for a number with a fraction part: 3 reads as 3, but 3.0 is
// stored as floating point and reads as 0.
std::int64_t Integer(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Only a JSON true counts; the number 1 or the text "true" reads as false.
bool Flag(const json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Values that are not strings are kept as their JSON text, so 5 becomes "5" and {"a":1} becomes
// "{\"a\":1}". Writing them back with PropertiesJson therefore gives strings, not the first types.
PlayerComm::Properties PropertiesOf(const json& object) {
  PlayerComm::Properties out;
  auto it = object.find("properties");
  if (it == object.end() || !it->is_object()) return out;
  for (auto& [key, value] : it->items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

// Starts from an explicit object so that an empty map is written as {} and not as null.
ojson PropertiesJson(const PlayerComm::Properties& properties) {
  ojson out = ojson::object();
  for (auto& [key, value] : properties) out[key] = value;
  return out;
}

// The protocol writes 0 for "not yet", so 0, a missing field and a field of the wrong type all
// become none. Milliseconds does the reverse when writing.
std::optional<DateTimeOffset> OptionalTime(const json& object, const char* name) {
  std::int64_t ms = Integer(object, name);
  if (ms == 0) return std::nullopt;
  return DateTimeOffset::FromUnixMilliseconds(ms);
}

std::int64_t Milliseconds(const std::optional<DateTimeOffset>& time) { return time ? time->ToUnixMilliseconds() : 0; }

// Picks the class from the type name, since callers find surveys and rewards by dynamic cast. The
// fields common to all elements are filled at the end, whichever class was made.
std::shared_ptr<PlayerComm::ContentElement> ReadElement(const json& e) {
  using Type = PlayerComm::ContentElementType;
  std::string typeName = Text(e, "type");
  auto found = std::find(std::begin(kTypeNames), std::end(kTypeNames), typeName);
  // A name not in the table, say "Video", becomes Custom rather than an error; ToJson then writes
  // "Custom", as the received name is not kept. For "Survey" the distance from the start is 4,
  // which is Type::Survey.
  Type type = found == std::end(kTypeNames) ? Type::Custom : static_cast<Type>(found - std::begin(kTypeNames));
  std::shared_ptr<PlayerComm::ContentElement> element;
  if (type == Type::Survey) {
    auto survey = std::make_shared<PlayerComm::SurveyContentElement>();
    survey->Id = Text(e, "id");
    survey->Url = Text(e, "url");
    survey->CompletionTime = OptionalTime(e, "completionTime");
    element = survey;
  } else if (type == Type::Reward) {
    auto reward = std::make_shared<PlayerComm::RewardContentElement>();
    reward->ProductName = Text(e, "productName");
    reward->ProductQuantity = static_cast<int>(Integer(e, "productQuantity"));
    reward->IsClaimable = Flag(e, "isClaimable");
    element = reward;
  } else {
    element = std::make_shared<PlayerComm::ContentElement>();
  }
  element->Name = Text(e, "name");
  element->Type = type;
  element->TypeDefinitionName = Text(e, "typeDefinitionName");
  element->Properties = PropertiesOf(e);
  return element;
}

// Anything but "direct", even a missing kind, is taken as a feed message.
bool IsDirect(const json& m) { return Text(m, "kind") == "direct"; }

// Fills `into` from the answer's message, which must be of its kind.
bool ReadMessage(const json& m, PlayerComm::Message& into) {
  // These checks come before the first write, so a refused answer leaves the object as it was. An
  // id is required because reuse and lookup go by it.
  if (!m.is_object() || Text(m, "id").empty()) return false;
  auto* direct = dynamic_cast<PlayerComm::DirectMessage*>(&into);
  auto* feed = dynamic_cast<PlayerComm::FeedMessage*>(&into);
  // The object's class is fixed when it is made, so a direct answer can't fill a feed message, nor
  // the other way round.
  if ((direct != nullptr) != IsDirect(m)) return false;
  into.Id = Text(m, "id");
  into.Name = Text(m, "name");
  into.Properties = PropertiesOf(m);
  // Elements are built anew at each read, unlike messages. Pointers to elements taken earlier keep
  // the old values; callers must fetch them from the message again.
  into.ContentElements.clear();
  if (auto it = m.find("contentElements"); it != m.end() && it->is_array()) {
    for (auto& e : *it) {
      if (e.is_object()) into.ContentElements.push_back(ReadElement(e));
    }
  }
  // Reset first, or a reused message whose new answer has no schedule would keep its former times.
  into.Schedule = {};
  if (auto it = m.find("schedule"); it != m.end() && it->is_object()) {
    into.Schedule.Start = DateTimeOffset::FromUnixMilliseconds(Integer(*it, "start"));
    into.Schedule.End = DateTimeOffset::FromUnixMilliseconds(Integer(*it, "end"));
  }
  if (direct) {
    direct->MessageReceiveTime = DateTimeOffset::FromUnixMilliseconds(Integer(m, "receiveTime"));
    direct->ReadTime = OptionalTime(m, "readTime");
    direct->MarkedAsRead = Flag(m, "markedAsRead");
  } else if (feed) {
    feed->FeedId = Text(m, "feedId");
    feed->FeedPosition = static_cast<int>(Integer(m, "feedPosition"));
    feed->IsFeedIndexRead = Flag(m, "isFeedIndexRead");
    feed->IsMessageRead = Flag(m, "isMessageRead");
    feed->CreationTime = DateTimeOffset::FromUnixMilliseconds(Integer(m, "creationTime"));
  }
  return true;
}

// The object already handed out for this id when there is one, so that holders see the news.
template <class T>
std::shared_ptr<T> Reuse(const std::vector<std::shared_ptr<T>>* old, const std::string& id) {
  // Null means there is no earlier list. Otherwise the search is linear and the first match wins;
  // the new object made below stays unfilled until ReadMessage accepts the answer.
  if (old) {
    for (auto& m : *old) {
      if (m->Id == id) return m;
    }
  }
  return std::make_shared<T>();
}

// Sorts failures by what the caller can act on. A 404 gives ErrorInvalidParameters, while a 500
// gives ErrorOther.
PlayerComm::ErrorCode CodeFor(const ApiError& error) {
  if (error.network()) return PlayerComm::ErrorCode::ErrorNetwork;
  if (error.kind == ApiError::Kind::NoSession) return PlayerComm::ErrorCode::ErrorInvalidParameters;
  // 409 is left out because the protocol uses it for a reward that can't be claimed now: the
  // request was well formed, so it ends as ErrorOther.
  if (error.kind == ApiError::Kind::Http && error.status >= 400 && error.status < 500 && error.status != 409) {
    return PlayerComm::ErrorCode::ErrorInvalidParameters;
  }
  return PlayerComm::ErrorCode::ErrorOther;
}

// Runs the caller's callbacks for a result whose success needs nothing more read.
void Report(detail::ApiResult& result, const PlayerComm::SuccessCallback& onSuccess,
            const PlayerComm::ErrorCallback& onError, bool answerUsable = true) {
  detail::Client::Deliver([&] {
    if (result.ok && answerUsable) {
      if (onSuccess) onSuccess();
    } else if (onError) {
      // A request can succeed while its answer lacks the parts the caller needs. There is no
      // ApiError to translate then, so a fixed code and text are used.
      if (result.ok) {
        onError(PlayerComm::ErrorCode::ErrorOther, "unreadable answer from the back-end");
      } else {
        onError(CodeFor(result.error), result.error.message);
      }
    }
  });
}

}  // namespace

// Type is used as an index into the name table, so it must hold one of the enum's values.
ojson PlayerComm::ContentElement::ToJson() const {
  return ojson{{"name", Name},
               {"type", kTypeNames[static_cast<int>(Type)]},
               {"typeDefinitionName", TypeDefinitionName},
               {"properties", PropertiesJson(Properties)}};
}

// Extends the base object; ordered_json keeps insertion order, so the common fields come first. A
// survey not completed is written with time 0, which OptionalTime reads as none.
ojson PlayerComm::SurveyContentElement::ToJson() const {
  ojson out = ContentElement::ToJson();
  out["id"] = Id;
  out["url"] = Url;
  out["completionTime"] = Milliseconds(CompletionTime);
  return out;
}

ojson PlayerComm::RewardContentElement::ToJson() const {
  ojson out = ContentElement::ToJson();
  out["productName"] = ProductName;
  out["productQuantity"] = ProductQuantity;
  out["isClaimable"] = IsClaimable;
  return out;
}

// Selects by the object's class, not by its Type field, and shares the elements instead of copying
// them. The result is empty when there are none.
std::vector<std::shared_ptr<PlayerComm::SurveyContentElement>> PlayerComm::Message::GetSurveyContentElements() const {
  std::vector<std::shared_ptr<SurveyContentElement>> out;
  for (auto& e : ContentElements) {
    if (auto survey = std::dynamic_pointer_cast<SurveyContentElement>(e)) out.push_back(survey);
  }
  return out;
}

std::vector<std::shared_ptr<PlayerComm::RewardContentElement>> PlayerComm::Message::GetRewardContentElements() const {
  std::vector<std::shared_ptr<RewardContentElement>> out;
  for (auto& e : ContentElements) {
    if (auto reward = std::dynamic_pointer_cast<RewardContentElement>(e)) out.push_back(reward);
  }
  return out;
}

// The virtual call on each element adds its survey or reward fields. The "kind" is missing here,
// since only the derived classes know it.
ojson PlayerComm::Message::ToJson() const {
  ojson elements = ojson::array();
  for (auto& e : ContentElements) elements.push_back(e->ToJson());
  return ojson{
      {"id", Id},
      {"name", Name},
      {"properties", PropertiesJson(Properties)},
      {"schedule", {{"start", Schedule.Start.ToUnixMilliseconds()}, {"end", Schedule.End.ToUnixMilliseconds()}}},
      {"contentElements", std::move(elements)}};
}

// Adds the kind that IsDirect looks for, so the output can be read back by ReadMessage into a
// DirectMessage.
ojson PlayerComm::DirectMessage::ToJson() const {
  ojson out = Message::ToJson();
  out["kind"] = "direct";
  out["receiveTime"] = MessageReceiveTime.ToUnixMilliseconds();
  out["readTime"] = Milliseconds(ReadTime);
  out["markedAsRead"] = MarkedAsRead;
  return out;
}

ojson PlayerComm::FeedMessage::ToJson() const {
  ojson out = Message::ToJson();
  out["kind"] = "feed";
  out["feedId"] = FeedId;
  out["feedPosition"] = FeedPosition;
  out["isFeedIndexRead"] = IsFeedIndexRead;
  out["isMessageRead"] = IsMessageRead;
  out["creationTime"] = CreationTime.ToUnixMilliseconds();
  return out;
}

// The limit is raised to at least 1, so 0 or -5 becomes 1 and a sync can still keep a message.
PlayerComm::PlayerComm(Session& session, std::vector<std::string> feedNames, int maxMessagesPerFetch)
    : calls_(std::make_unique<detail::CallGroup>(session.state())),
      feedNames_(std::move(feedNames)),
      maxMessages_(std::max(1, maxMessagesPerFetch)) {}

// Defined here because the header only declares CallGroup, and unique_ptr needs the complete type
// to delete it.
PlayerComm::~PlayerComm() = default;

// Hands the list to the callback only; the stored feeds change in Sync alone. That is why the
// handler has no need of this object.
void PlayerComm::FetchAvailableFeeds(FeedsCallback onSuccess, ErrorCallback onError) {
  if (!calls_) return;
  calls_->Call("GET", std::string(Protocol::kFeedsPath), "",
               [onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
                 std::vector<FeedInfo> feeds;
                 bool usable = false;
                 if (result.ok) {
                   auto list = result.answer.find("feeds");
                   usable = list != result.answer.end() && list->is_array();
                   // The conditional yields a json value of its own, which lives for the whole
                   // loop, and an empty array when the answer is unusable. Entries without a name
                   // are skipped without failing the call.
                   for (auto& f : usable ? *list : json::array()) {
                     if (f.is_object() && !Text(f, "name").empty()) {
                       feeds.push_back({Text(f, "name"), Text(f, "id"), PropertiesOf(f)});
                     }
                   }
                 }
                 Report(
                     result,
                     [&] {
                       if (onSuccess) onSuccess(feeds);
                     },
                     onError, usable);
               });
}

void PlayerComm::Sync(SuccessCallback onSuccess, ErrorCallback onError) {
  if (!calls_) return;
  // The names and the limit are written into the body now, so changing FeedNames while the request
  // runs affects only the next sync.
  json body = {{"feeds", feedNames_}, {"maxMessages", maxMessages_}};
  calls_->Call("POST", std::string(Protocol::kSyncPath), body.dump(),
               [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
                 bool usable = false;
                 if (result.ok) {
                   auto feeds = result.answer.find("feeds");
                   auto direct = result.answer.find("directMessages");
                   // Both lists must be present, even if empty. Otherwise nothing stored is
                   // touched, and the caller gets ErrorOther for an answer that came but can't be
                   // used.
                   usable = feeds != result.answer.end() && feeds->is_array() && direct != result.answer.end() &&
                            direct->is_array();
                   if (usable) {
                     std::vector<std::shared_ptr<Feed>> newFeeds;
                     for (auto& f : *feeds) {
                       if (!f.is_object() || Text(f, "name").empty()) continue;
                       std::string name = Text(f, "name");
                       // Looks in the list of the previous sync, as feeds_ is replaced only after
                       // the loop. A known feed keeps its object, so pointers from GetFeed see the
                       // new contents.
                       auto old = GetFeed(name);
                       auto feed = old ? old : std::make_shared<Feed>();
                       feed->Name = name;
                       feed->Id = Text(f, "id");
                       feed->Properties = PropertiesOf(f);
                       // Collected apart from the feed, because for a known feed old and feed are
                       // the same object and Reuse still searches its old Messages.
                       std::vector<std::shared_ptr<FeedMessage>> messages;
                       if (auto list = f.find("messages"); list != f.end() && list->is_array()) {
                         for (auto& m : *list) {
                           // Counts messages accepted so far, so unreadable ones don't use up the
                           // limit. It applies to each feed and again to the direct messages: with
                           // 20 and two feeds, up to 60 are kept.
                           if (static_cast<int>(messages.size()) >= maxMessages_) break;
                           auto message = Reuse(old ? &old->Messages : nullptr, Text(m, "id"));
                           if (ReadMessage(m, *message)) messages.push_back(std::move(message));
                         }
                       }
                       feed->Messages = std::move(messages);
                       feed->ReadIds.clear();
                       if (auto ids = f.find("readIds"); ids != f.end() && ids->is_array()) {
                         for (auto& id : *ids) {
                           if (id.is_string()) feed->ReadIds.push_back(id.get<std::string>());
                         }
                       }
                       newFeeds.push_back(std::move(feed));
                     }
                     std::vector<std::shared_ptr<DirectMessage>> newDirect;
                     for (auto& m : *direct) {
                       if (static_cast<int>(newDirect.size()) >= maxMessages_) break;
                       // Before the first successful sync there is no list to search, so Reuse
                       // gets null and makes a new object.
                       auto message = Reuse(directMessages_ ? &*directMessages_ : nullptr, Text(m, "id"));
                       if (ReadMessage(m, *message)) newDirect.push_back(std::move(message));
                     }
                     // Replaces the lists whole: feeds and messages absent from this answer drop
                     // out here, though callers may still hold them. This must follow both loops,
                     // which search the old lists.
                     feeds_ = std::move(newFeeds);
                     directMessages_ = std::move(newDirect);
                     lastSync_ = DateTimeOffset::FromUnixMilliseconds(Integer(result.answer, "syncTime"));
                   }
                 }
                 Report(result, onSuccess, onError, usable);
               });
}

void PlayerComm::Sync(const std::shared_ptr<Message>& message, SuccessCallback onSuccess, ErrorCallback onError) {
  MessageCall(message, Protocol::kMessageSync, "", std::move(onSuccess), std::move(onError));
}

std::shared_ptr<PlayerComm::Feed> PlayerComm::GetFeed(const std::string& name) const {
  for (auto& feed : feeds_) {
    if (feed->Name == name) return feed;
  }
  return nullptr;
}

// None means the feed is unknown, an empty list that it has no messages. The list is a copy, but
// its messages are the shared objects.
std::optional<std::vector<std::shared_ptr<PlayerComm::FeedMessage>>> PlayerComm::GetFeedMessages(
    const std::string& name) const {
  auto feed = GetFeed(name);
  if (!feed) return std::nullopt;
  return feed->Messages;
}

// Finds the stored object for an id, direct messages first and then the feeds in order.
// MessageCall uses it when the caller's object may no longer be the stored one.
std::shared_ptr<PlayerComm::Message> PlayerComm::Held(const std::string& id) const {
  if (directMessages_) {
    for (auto& m : *directMessages_) {
      if (m->Id == id) return m;
    }
  }
  for (auto& feed : feeds_) {
    for (auto& m : feed->Messages) {
      if (m->Id == id) return m;
    }
  }
  return nullptr;
}

void PlayerComm::MessageCall(const std::shared_ptr<Message>& message, std::string_view action, std::string body,
                             SuccessCallback onSuccess, ErrorCallback onError) {
  if (!calls_) return;
  if (!message) throw std::invalid_argument("Parlen: no message given");
  std::string path =
      std::string(Protocol::kMessagesPrefix) + engine::HttpTransport::Escape(message->Id) + "/" + std::string(action);
  // Held weakly, so a running request doesn't keep the message alive. If it is gone when the
  // answer comes, nothing is written, but the call still reports success.
  std::weak_ptr<Message> target = message;
  calls_->Call(
      "POST", std::move(path), std::move(body),
      [this, target, onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
        bool usable = result.ok;
        if (result.ok) {
          auto answer = result.answer.find("message");
          usable = answer != result.answer.end() && answer->is_object();
          if (usable) {
            auto passed = target.lock();
            // Looked up before the answer is read in, since that overwrites the id used for the
            // search.
            auto held = passed ? Held(passed->Id) : nullptr;
            if (passed) usable = ReadMessage(*answer, *passed);
            // The two differ when the caller kept a message that a sync dropped and a later one
            // brought back as a new object. Both are then updated.
            if (usable && held && held != passed) ReadMessage(*answer, *held);
          }
        }
        Report(result, onSuccess, onError, usable);
      });
}

// The mode travels as its enum number, so ReadSingleMessage sends {"mode":1}. Only the message in
// the answer is updated; others that ReadUpToFeedIndex covers show their state after the next full
// sync.
void PlayerComm::MarkMessageAsRead(const std::shared_ptr<Message>& message, StatusUpdateMode mode,
                                   SuccessCallback onSuccess, ErrorCallback onError) {
  MessageCall(message, Protocol::kMessageRead, json{{"mode", static_cast<int>(mode)}}.dump(), std::move(onSuccess),
              std::move(onError));
}

// On success the answer's message replaces the elements, so IsClaimable must be read from the new
// ones.
void PlayerComm::ClaimMessageReward(const std::shared_ptr<Message>& message, SuccessCallback onSuccess,
                                    ErrorCallback onError) {
  MessageCall(message, Protocol::kMessageClaim, "", std::move(onSuccess), std::move(onError));
}

void PlayerComm::ReportViewEvent(const std::shared_ptr<Message>& message, SuccessCallback onSuccess,
                                 ErrorCallback onError) {
  MessageCall(message, Protocol::kMessageView, "", std::move(onSuccess), std::move(onError));
}

// The name goes out as given, without a check that the message has such an element.
void PlayerComm::ReportSurveyOpenedEvent(const std::shared_ptr<Message>& message, const std::string& contentElementName,
                                         SuccessCallback onSuccess, ErrorCallback onError) {
  MessageCall(message, Protocol::kMessageSurveyOpened, json{{"element", contentElementName}}.dump(),
              std::move(onSuccess), std::move(onError));
}

// Every operation tests calls_ first, so later ones do nothing, not even throw for a null message.
// Feeds and messages already fetched stay readable.
void PlayerComm::Dispose() { calls_.reset(); }

const char* ToString(PlayerComm::ErrorCode code) {
  switch (code) {
    case PlayerComm::ErrorCode::ErrorNetwork:
      return "ErrorNetwork";
    case PlayerComm::ErrorCode::ErrorInvalidParameters:
      return "ErrorInvalidParameters";
    case PlayerComm::ErrorCode::ErrorOther:
      return "ErrorOther";
  }
  // Reached only by a value cast from outside the enum. Leaving out a default lets compilers warn
  // when a new code has no case.
  return "ErrorOther";
}

}  // namespace Parlen

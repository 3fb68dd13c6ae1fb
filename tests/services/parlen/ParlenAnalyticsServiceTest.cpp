/*
 * Drives the analytics service against the local back-end and checks both ends of an event: the
 * JSON the caller passed in and the parameters the server stored. User properties are merged into
 * the caller's map under an "up." prefix, so a test can often compare the map without waiting for
 * the network. Merging needs Init, and Init needs an open session, which gives the usual order of
 * StartServer, StartSession, Init, TrackEvent. The properties also go to PlayerPrefs, and NewRun
 * shows that they outlive the container.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "services/parlen/ParlenAnalyticsService.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenAnalyticsService;
using Json = nlohmann::ordered_json;

class ParlenAnalyticsServiceTest : public duz::test::ParlenFixture {
 protected:
  ParlenAnalyticsService* Analytics() { return Resolve<ParlenAnalyticsService>(); }
  // The names of an event's parameters as the back-end stored them.
  std::vector<std::string> StoredParams(const std::string& name) {
    std::vector<std::string> keys;
    // Events arrive some frames after TrackEvent, so this polls and returns the names from the
    // first event that matches. If none arrives, the expectation fails and the list stays empty.
    EXPECT_TRUE(FramesUntil([&] {
      for (const auto& e : server_->WithState([](auto& s) { return s.AnalyticsEvents(); })) {
        if (e["event"]["name"] != name) continue;
        for (const auto& [k, v] : e["event"]["params"].items()) keys.push_back(k);
        return true;
      }
      return false;
    }));
    return keys;
  }
};

TEST_F(ParlenAnalyticsServiceTest, EventsCarryTheUserPropertiesButNotTheDeviceIds) {
  StartServer();
  StartSession();
  Analytics()->Init();
  Analytics()->SetUserProperties({{"isNewUser", 1}, {"idfv", "abc"}, {"device_ram", 3725}});
  // The ordered JSON type keeps insertion order, so the dump below also fixes that properties
  // follow the caller's own parameters.
  Json params = {{"screen_name", "Home"}};
  Analytics()->TrackEvent("screen_changed", params);
  EXPECT_EQ(params.dump(), R"({"screen_name":"Home","up.isNewUser":1,"up.device_ram":3725})");
  EXPECT_EQ(StoredParams("screen_changed"), (std::vector<std::string>{"screen_name", "up.isNewUser", "up.device_ram"}));
}

TEST_F(ParlenAnalyticsServiceTest, BeforeInitNothingIsSentAndTheCallersMapStaysAsItWas) {
  StartServer();
  StartSession();
  Analytics()->SetUserProperty("a", 1);
  Json params = {{"x", 1}};
  Analytics()->TrackEvent("early", params);
  EXPECT_EQ(params.dump(), R"({"x":1})");
  EXPECT_FALSE(Analytics()->IsActive());
}

TEST_F(ParlenAnalyticsServiceTest, TheDefaultPropertiesStartEmptyAndTheCacheCarriesThePropertiesToTheNextRun) {
  std::vector<std::string> problems;
  ASSERT_TRUE(settings_.ReadJson(R"({"DefaultUserProperties": [{"UserPropertyKey": "level"}, {"UserPropertyKey": "idfa"}]})",
                                 problems));
  StartServer();
  StartSession();
  Analytics()->Init();
  Json first = Json::object();
  Analytics()->TrackEvent("first", first);
  // A default property without a value is sent as an empty string, while idfa is left out.
  EXPECT_EQ(first.dump(), R"({"up.level":""})");
  Analytics()->SetUserProperty("a", 1);
  EXPECT_EQ(Json::parse(engine::PlayerPrefs::GetString(ParlenAnalyticsService::kProfileFieldsKey))["a"], 1);

  NewRun();
  StartSession();
  Analytics()->Init();
  Json next = Json::object();
  Analytics()->TrackEvent("next", next);
  EXPECT_EQ(next["up.a"], 1);
  // Replacing the properties leaves only the new ones on later events.
  Analytics()->SetUserProperties({{"b", 2}});
  Json last = Json::object();
  Analytics()->TrackEvent("last", last);
  EXPECT_EQ(last.dump(), R"({"up.b":2})");
  // Three names had been set when the first run ended: level, idfa and a. The count of 3 therefore
  // includes the idfa that events leave out.
  EXPECT_TRUE(ctx_.log().Has("Deserialized Profile Fields Dict Count:3", true));
}

TEST_F(ParlenAnalyticsServiceTest, AnUnreadableCacheStartsWithoutPropertiesAndTheSinkStillWorks) {
  engine::PlayerPrefs::SetString(ParlenAnalyticsService::kProfileFieldsKey, "{not json");
  StartServer();
  StartSession();
  Analytics()->Init();
  EXPECT_TRUE(Analytics()->IsActive());
  EXPECT_TRUE(ctx_.log().Has("The saved profile fields cannot be read", true));
  Analytics()->TrackEvent("after");
  // StoredParams already fails if the event never arrives, so an empty list here means an event
  // that came without parameters.
  EXPECT_FALSE(StoredParams("after").size());
}

TEST_F(ParlenAnalyticsServiceTest, InitWithoutASessionRaisesAndLogs) {
  EXPECT_THROW(Analytics()->Init(), std::logic_error);
  EXPECT_TRUE(ctx_.log().Has("Failed to initialize Parlen Analytics: there is no back-end session", true));
}

}  // namespace

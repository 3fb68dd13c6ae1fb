/*
 * Checks how feeds and direct messages are synced, reported on and claimed, with a server and an
 * open session set up for each test. Most operations go through Run, which passes in a pair of
 * counting callbacks and pumps until one of them fires. Messages are handed out as shared
 * pointers, and later reports and syncs update those same objects, so the tests hold on to a
 * message and watch its flags change. The survey test also goes through the browser, because
 * finishing the survey there is what makes the reward claimable.
 */
#include <gtest/gtest.h>

#include "engine/backend/Browser.h"
#include "engine/backend/PlayerComm.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::PlayerComm;

class PlayerCommTest : public duz::test::BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    StartServer();
    session_ = OpenSession();
  }

  // Runs one operation to its single callback; true for success.
  template <class Start>
  bool Run(Start start) {
    int successes = 0, errors = 0;
    start([&] { ++successes; }, [&](PlayerComm::ErrorCode, const std::string&) { ++errors; });
    // The operation may not answer from inside the call, so both counters must still be zero here.
    EXPECT_EQ(successes + errors, 0);
    EXPECT_TRUE(PumpUntil([&] { return successes + errors > 0; }));
    // A few more updates expose a second callback before the counters go out of scope.
    Pump(5);
    EXPECT_EQ(successes + errors, 1);
    return successes == 1;
  }

  bool Sync(PlayerComm& comm) {
    return Run([&](auto ok, auto fail) { comm.Sync(ok, fail); });
  }

  std::unique_ptr<Parlen::Session> session_;
};

TEST_F(PlayerCommTest, FeedsAndDirectMessagesArriveBySync) {
  PlayerComm comm(*session_, {}, 50);
  // Before the first sync there is no list at all, which is different from an empty list.
  EXPECT_FALSE(comm.DirectMessages());
  std::vector<PlayerComm::FeedInfo> feeds;
  // This success callback receives a list, but Run expects one without arguments. The lambda in
  // between stores the list and then calls ok, so that Run still counts the success.
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { comm.FetchAvailableFeeds([&, ok](auto& list) { feeds = list, ok(); }, fail); }));
  ASSERT_EQ(feeds.size(), 1u);
  EXPECT_EQ(feeds[0].Name, "news");

  ASSERT_TRUE(Sync(comm));  // no feed names yet: direct messages only
  EXPECT_FALSE(comm.GetFeedMessages("news"));
  ASSERT_TRUE(comm.DirectMessages());
  ASSERT_EQ(comm.DirectMessages()->size(), 2u);
  EXPECT_FALSE((*comm.DirectMessages())[0]->MarkedAsRead);
  EXPECT_TRUE(comm.LastSync().IsSet());

  // A name the server does not know does not make the sync fail. It simply has no feed afterwards.
  comm.FeedNames({"news", "nonsense"});
  ASSERT_TRUE(Sync(comm));
  auto news = comm.GetFeedMessages("news");
  ASSERT_TRUE(news);
  ASSERT_EQ(news->size(), 2u);
  // Positions count from zero, so the second message is at 1.
  EXPECT_EQ((*news)[1]->FeedPosition, 1);
  EXPECT_EQ((*news)[0]->ContentElements.size(), 1u);
  EXPECT_FALSE(comm.GetFeed("nonsense"));

  // With a limit of 1 the feed and the direct messages, two entries each, are both cut to one. The
  // request body below shows that the limit is sent to the server.
  PlayerComm small(*session_, {"news"}, 1);
  ASSERT_TRUE(Sync(small));
  EXPECT_EQ(small.GetFeedMessages("news")->size(), 1u);
  EXPECT_EQ(small.DirectMessages()->size(), 1u);
  EXPECT_NE(server_->Requests().back().body.find(R"("maxMessages":1)"), std::string::npos)
      << server_->Requests().back().path << " " << server_->Requests().back().body;
}

TEST_F(PlayerCommTest, ReportsUpdateTheMessagesHandedOut) {
  PlayerComm comm(*session_, {"news"}, 50);
  ASSERT_TRUE(Sync(comm));
  std::shared_ptr<PlayerComm::Message> hello = (*comm.DirectMessages())[0];
  std::shared_ptr<PlayerComm::FeedMessage> second = (*comm.GetFeedMessages("news"))[1];
  using Mode = PlayerComm::StatusUpdateMode;

  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.MarkMessageAsRead(hello, Mode::ReadSingleMessage, ok, fail); }));
  // Direct messages are handed out by their base type, so the flag is reached through a cast.
  EXPECT_TRUE(std::static_pointer_cast<PlayerComm::DirectMessage>(hello)->MarkedAsRead);
  // Reading up to an index moves the feed's read position without marking the message itself as
  // read, hence the two different flags below.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.MarkMessageAsRead(second, Mode::ReadUpToFeedIndex, ok, fail); }));
  EXPECT_TRUE(second->IsFeedIndexRead);
  EXPECT_FALSE(second->IsMessageRead);
  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.ReportViewEvent(hello, ok, fail); }));
  EXPECT_EQ(server_->WithState([](auto& s) { return s.Views(); })["dm-hello"], 1);

  ASSERT_TRUE(Sync(comm));  // a sync keeps the very objects and refreshes them
  EXPECT_EQ((*comm.DirectMessages())[0], hello);
  EXPECT_TRUE(std::static_pointer_cast<PlayerComm::DirectMessage>(hello)->MarkedAsRead);
  // The first message was not reported itself. It counts as read by index because it comes before
  // the second one.
  EXPECT_TRUE((*comm.GetFeedMessages("news"))[0]->IsFeedIndexRead);

  auto stranger = std::make_shared<PlayerComm::DirectMessage>();
  stranger->Id = "no-such-message";
  int errors = 0;
  PlayerComm::ErrorCode code{};
  // The message was made by hand and has an id the server does not have, so the claim must end in
  // an error. Success has no callback here.
  comm.ClaimMessageReward(stranger, nullptr, [&](auto c, auto&) { ++errors, code = c; });
  ASSERT_TRUE(PumpUntil([&] { return errors > 0; }));
  EXPECT_EQ(code, PlayerComm::ErrorCode::ErrorInvalidParameters);
}

TEST_F(PlayerCommTest, ASurveyOpenedInTheBrowserMakesItsRewardClaimable) {
  PlayerComm comm(*session_, {}, 50);
  ASSERT_TRUE(Sync(comm));
  std::shared_ptr<PlayerComm::Message> survey = (*comm.DirectMessages())[1];
  ASSERT_EQ(survey->GetSurveyContentElements().size(), 1u);
  auto reward = survey->GetRewardContentElements().at(0);
  EXPECT_FALSE(reward->IsClaimable);
  // The reward cannot be claimed until the survey is done, and trying it anyway ends in the error
  // callback.
  EXPECT_FALSE(Run([&](auto ok, auto fail) { comm.ClaimMessageReward(survey, ok, fail); }));

  std::string url = survey->GetSurveyContentElements()[0]->Url;
  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.ReportSurveyOpenedEvent(survey, "survey", ok, fail); }));
  std::vector<Parlen::Browser::State> states;
  // With zero seconds the page closes by itself, so the Hidden state arrives without a user.
  Parlen::Browser::SetAutoCloseSeconds(0);
  Parlen::Browser::Open(url, [&](Parlen::Browser::State s) { states.push_back(s); });
  // Open reports nothing from inside the call. Shown and Hidden both come during later updates, in
  // that order.
  EXPECT_TRUE(states.empty());
  ASSERT_TRUE(PumpUntil([&] { return states.size() == 2; }));
  EXPECT_EQ(states, (std::vector{Parlen::Browser::State::Shown, Parlen::Browser::State::Hidden}));
  EXPECT_NE(Parlen::Browser::PageText().find("Thank you"), std::string::npos);

  // The survey was finished between the browser and the server, so the client learns of it by
  // syncing this one message.
  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.Sync(survey, ok, fail); }));
  // The reward is looked up again after the sync instead of being read through the earlier
  // pointer.
  reward = survey->GetRewardContentElements().at(0);
  EXPECT_TRUE(reward->IsClaimable);
  EXPECT_TRUE(survey->GetSurveyContentElements()[0]->CompletionTime);
  ASSERT_TRUE(Run([&](auto ok, auto fail) { comm.ClaimMessageReward(survey, ok, fail); }));
  // A successful claim clears the flag at once, without another sync.
  EXPECT_FALSE(survey->GetRewardContentElements().at(0)->IsClaimable);
  EXPECT_EQ(server_->WithState([](auto& s) { return s.SurveyOpenings().size(); }), 1u);
}

}  // namespace

/*
 * Drives the player communication service against a test server: feeds and direct messages are
 * fetched, marked as read and reported as viewed, and a survey is followed through to its reward.
 * The tests that need data keep one order: start the server, start the session, await Init, then
 * fetch or sync. The service is resolved again at each use, so every check reads the state that
 * the awaited calls before it left behind. The captured log serves as a second witness for steps
 * that return nothing.
 */
#include <gtest/gtest.h>

#include "engine/backend/Browser.h"
#include "services/parlen/ParlenPlayerCommService.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenPlayerCommService;
using Parlen::PlayerComm;

class ParlenPlayerCommServiceTest : public duz::test::ParlenFixture {
 protected:
  ParlenPlayerCommService* Comm() { return Resolve<ParlenPlayerCommService>(); }
  // Searches the service's current list on each call, so the result follows the latest sync. A
  // missing list counts as empty, and an unknown id gives null. value_or hands back a vector of
  // its own, which the loop keeps alive while it runs.
  std::shared_ptr<PlayerComm::DirectMessage> Direct(const std::string& id) {
    for (const auto& m : Comm()->GetDirectMessages().value_or(std::vector<std::shared_ptr<PlayerComm::DirectMessage>>{})) {
      if (m->Id == id) return m;
    }
    return nullptr;
  }
};

TEST_F(ParlenPlayerCommServiceTest, BeforeInitNothingIsThereAndReportsGiveFalse) {
  EXPECT_FALSE(Comm()->HasNewMessage());
  EXPECT_FALSE(Comm()->GetDirectMessages());
  EXPECT_FALSE(Comm()->GetFeedNames());
  auto message = std::make_shared<PlayerComm::DirectMessage>();
  // No server and no session were started, so both reports have to end on their own with false
  // instead of waiting for one.
  EXPECT_FALSE(Await(Comm()->MarkMessageAsRead(message), 3));
  EXPECT_FALSE(Await(Comm()->ClaimMessageReward(message), 3));
}

TEST_F(ParlenPlayerCommServiceTest, ASyncBringsTheFeedsAndAnUnreadMessageUntilItIsMarkedRead) {
  StartServer();
  StartSession();
  Await(Comm()->Init());
  ASSERT_TRUE(Comm()->IsReady());
  Await(Comm()->FetchFeeds());
  EXPECT_EQ(Comm()->GetFeedNames(), std::vector<std::string>{"news"});
  // Fetching has brought the feed names; the messages inside the feed are checked only after this
  // sync.
  Await(Comm()->SyncFeeds());
  EXPECT_EQ(Comm()->GetFeedMessages("news")->size(), 2u);
  EXPECT_TRUE(Comm()->HasNewMessage());
  EXPECT_TRUE(ctx_.log().Has("Syncing feed: news", true));
  EXPECT_TRUE(ctx_.log().Has("Direct messages: [", true));
  ASSERT_TRUE(Direct("dm-hello"));
  // This is a separate vector, so the loop stays valid even if marking a message changes the
  // service's own list.
  auto direct = *Comm()->GetDirectMessages();
  for (const auto& m : direct) EXPECT_TRUE(Await(Comm()->MarkMessageAsRead(m)));
  auto news = *Comm()->GetFeedMessages("news");
  for (const auto& m : news) EXPECT_TRUE(Await(Comm()->MarkMessageAsRead(m)));
  EXPECT_FALSE(Comm()->HasNewMessage());
  EXPECT_TRUE(Await(Comm()->ReportViewEvent(Direct("dm-hello"))));
  EXPECT_TRUE(ctx_.log().Has("Message view reported successfully", true));
}

TEST_F(ParlenPlayerCommServiceTest, ASurveyOpensClosesAndThenCompletesOnceItsRewardIsClaimable) {
  StartServer();
  StartSession();
  Await(Comm()->Init());
  Await(Comm()->Sync());
  auto survey = Direct("dm-survey");
  ASSERT_TRUE(survey);
  EXPECT_TRUE(Comm()->HasContainsSurvey(survey));
  EXPECT_FALSE(Await(Comm()->ClaimMessageReward(survey))) << "not claimable before the survey is done";
  EXPECT_TRUE(ctx_.log().Has("Message reward claim failed", true));
  std::vector<std::string> order;
  // The callbacks refer to the local list, and ShowSurvey is not awaited, so frames are stepped
  // until all three have reported.
  Comm()->ShowSurvey(
      survey, [&] { order.push_back("open"); }, [&] { order.push_back("close"); }, [&] { order.push_back("complete"); });
  ASSERT_TRUE(FramesUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"open", "close", "complete"}));
  EXPECT_EQ(Parlen::Browser::OpenedUrls().size(), 1u);
  EXPECT_TRUE(ctx_.log().Has("Report survey success", true));
  EXPECT_TRUE(ctx_.log().Has("Survey Reward.IsClaimable: True", true));
  EXPECT_TRUE(Await(Comm()->ClaimMessageReward(survey)));

  auto empty = std::make_shared<PlayerComm::DirectMessage>();
  auto element = std::make_shared<PlayerComm::SurveyContentElement>();
  // The type alone makes this element a survey. With no URL set, the call gets past the check for
  // a survey and ends at the one for an empty URL.
  element->Type = PlayerComm::ContentElementType::Survey;
  empty->ContentElements.push_back(element);
  Comm()->ShowSurvey(empty, {}, {}, {});
  EXPECT_TRUE(ctx_.log().Has("Trying to open survey with empty URL", true));
  Comm()->ShowSurvey(Direct("dm-hello"), {}, {}, {});
  EXPECT_TRUE(ctx_.log().Has("This message doesn't contains any survey!", true));
  // Still the one page from the first survey, so neither of the two refused calls opened the
  // browser.
  EXPECT_EQ(Parlen::Browser::OpenedUrls().size(), 1u);
}

TEST_F(ParlenPlayerCommServiceTest, InitWaitsForTheSessionWithoutALimit) {
  StartServer();
  bool ended = false;
  // The pointers come in as parameters because a coroutine copies its parameters into its own
  // frame, whereas captures would stay in the lambda object.
  auto init = [](ParlenPlayerCommService* comm, bool* out) -> engine::Task<> {
    co_await comm->Init();
    *out = true;
  };
  engine::RunDetached(init(Comm(), &ended));
  // Sixty frames of half a second pass without a session, and Init must still be waiting after
  // them.
  ctx_.Seconds(30.0f, 0.5f);
  EXPECT_FALSE(ended);
  StartSession();
  ASSERT_TRUE(FramesUntil([&] { return ended; }));
  EXPECT_TRUE(Comm()->IsReady());
  EXPECT_EQ(Comm()->Client()->MaxMessagesPerFetch(), 50);
}

}  // namespace

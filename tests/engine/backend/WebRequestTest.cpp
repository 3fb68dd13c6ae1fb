/*
 * Sends HTTP requests to a local test server and checks both ends: the result, status and text the
 * caller gets, and the method, path, headers and body the server recorded. CalendarRequest builds
 * a request without sending it, so a test can still change it, and Finish sends it and waits.
 * Other tests cover an abort, a stopped server and headers that are refused before sending.
 */
#include <gtest/gtest.h>

#include "engine/backend/WebRequest.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using engine::WebRequest;

class WebRequestTest : public duz::test::BackendFixture {
 protected:
  // The event calendar request as the game builds it.
  std::unique_ptr<WebRequest> CalendarRequest(const Parlen::Session& session, const std::string& calendarId,
                                              const std::string& token, const std::string& env) {
    // An empty id leaves out the whole query, question mark included, and the server then answers
    // with its default calendar.
    std::string query = calendarId.empty() ? "" : "?defaultCalendarId=" + WebRequest::EscapeUrl(calendarId);
    auto request = WebRequest::Post(server_->url() + "/eventcalendar/1/apps/" + kClientId + "/players/" +
                                    WebRequest::EscapeUrl(session.GetCurrentPlayer().Id) + "/events" + query);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Quellon-Access-Token", token);
    request->SetRequestHeader("Quellon-App-Env", env);
    return request;
  }

  // Sends the request and polls it about once a millisecond, giving up after 4000 rounds. True
  // means only that it ended, be it in success or error, so callers check the result themselves.
  static bool Finish(WebRequest& request) {
    request.SendWebRequest();
    for (int i = 0; i < 4000; ++i) {
      if (request.isDone()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};

TEST_F(WebRequestTest, TheCalendarRequestCarriesItsMethodPathHeadersAndNoBody) {
  StartServer();
  auto session = OpenSession();
  std::string token = session->GetAccessToken().Token;
  std::size_t before = server_->Requests().size();

  auto request = CalendarRequest(*session, "summer", token, session->GetAppEnvironment());
  ASSERT_TRUE(Finish(*request));
  EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
  auto answer = nlohmann::json::parse(request->text());
  EXPECT_EQ(answer["calendarId"], "summer");
  EXPECT_EQ(answer["events"][0]["config"]["k"], 1);

  auto records = server_->Requests();
  // Exactly one more: the request is neither repeated nor joined by another from the session.
  ASSERT_EQ(records.size(), before + 1);
  const auto& got = records.back();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/eventcalendar/1/apps/game/players/" + session->GetCurrentPlayer().Id + "/events");
  EXPECT_EQ(got.target, got.path + "?defaultCalendarId=summer");
  EXPECT_EQ(got.body, "");
  EXPECT_EQ(got.Header("content-length"), "0");
  EXPECT_EQ(got.Header("content-type"), "application/json");
  EXPECT_EQ(got.Header("quellon-access-token"), token);
  EXPECT_EQ(got.Header("quellon-app-env"), "test");

  auto plain = CalendarRequest(*session, "", token, "test");
  ASSERT_TRUE(Finish(*plain));
  EXPECT_EQ(nlohmann::json::parse(plain->text())["calendarId"], "default");
  EXPECT_EQ(server_->Requests().back().target.find('?'), std::string::npos);
}

TEST_F(WebRequestTest, TheServerRefusesACalendarRequestWithoutALiveSession) {
  StartServer();
  auto session = OpenSession();
  std::string token = session->GetAccessToken().Token;
  struct Case {
    const char* name;
    std::string token;
    std::string env;
    std::string calendar;
    long status;
  };
  // The second row uses the live token with the wrong environment, so the token alone is not
  // enough. The third gets past that check and fails on the calendar, hence 404 and not 401.
  const Case cases[] = {
      {"unknown token", "0123", "test", "", 401},
      {"other app environment", token, "production", "", 401},
      {"unknown calendar", token, "test", "winter", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = CalendarRequest(*session, c.calendar, c.token, c.env);
    ASSERT_TRUE(Finish(*request));
    EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_FALSE(request->text().empty());  // the answer's text is there to read
  }
  // Without a body this request succeeds in the test above, so the 400 comes from the body.
  auto withBody = CalendarRequest(*session, "", token, "test");
  withBody->SetBody("{}");
  ASSERT_TRUE(Finish(*withBody));
  EXPECT_EQ(withBody->responseCode(), 400);
  EXPECT_EQ(server_->Requests().back().body, "{}");  // the record shows a body when there is one
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAndNoAnswerIsAConnectionError) {
  auto& server = StartServer(Config(), Slow(2000));
  auto slow = WebRequest::Post(server.url() + "/eventcalendar/1/apps/game/players/p/events");
  slow->SendWebRequest();
  // The slowed server keeps the request running, so Abort has something to end. It takes effect at
  // once, without waiting for the answer.
  EXPECT_FALSE(slow->isDone());
  slow->Abort();
  EXPECT_TRUE(slow->isDone());
  EXPECT_EQ(slow->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(slow->error(), "aborted");

  server.Stop();
  // The address still has its form after the stop, but nobody answers there. No response means no
  // status, which reads as 0.
  auto refused = WebRequest::Post(server.url() + "/eventcalendar/1/apps/game/players/p/events");
  ASSERT_TRUE(Finish(*refused));
  EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(refused->responseCode(), 0);
}

TEST_F(WebRequestTest, HeadersThatWouldBreakTheRequestAreRefused) {
  WebRequest request("http://127.0.0.1:1/", "POST");
  // A line break in the value would end this header and start another one in the request.
  EXPECT_THROW(request.SetRequestHeader("Quellon-Access-Token", "abc\r\nX-Evil: 1"), std::invalid_argument);
  EXPECT_THROW(request.SetRequestHeader("Bad Name", "v"), std::invalid_argument);
  EXPECT_THROW(request.SetRequestHeader("", "v"), std::invalid_argument);
  EXPECT_NO_THROW(request.SetRequestHeader("Quellon-App-Env", "test"));
  // A slash in an id is escaped too, or it would split the path. The é is two bytes in UTF-8, C3
  // and A9, and each byte gets its own escape.
  EXPECT_EQ(WebRequest::EscapeUrl("a b/c?d=é"), "a%20b%2Fc%3Fd%3D%C3%A9");
}

}  // namespace

/*
 * Wraps one HTTP transfer as an object that is filled in, sent once and polled. SendWebRequest
 * creates the request's own transport and gives it a callback into OnDone, which turns the
 * response into result, status, text and error. isDone polls that transport until done_ is set.
 * Headers and body are fixed once sent_ is set, as their setters then throw.
 */
#include "engine/backend/WebRequest.h"

#include <stdexcept>

namespace engine {

using namespace std::string_view_literals;

WebRequest::WebRequest(std::string url, std::string method) {
  request_.url = std::move(url);
  request_.method = std::move(method);
  request_.timeoutSeconds = 30.0;
}

WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
  auto request = std::make_unique<WebRequest>(std::move(url), "POST");
  request->SetBody(std::move(body));
  return request;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (sent_) throw std::logic_error("request header set after sending");
  // The sv suffix keeps the NUL in the searched set; a plain C string would end before it.
  if (name.empty() || name.find_first_of(":\r\n\t \0"sv) != std::string_view::npos) {
    throw std::invalid_argument("bad request header name: " + std::string(name));
  }
  if (value.find_first_of("\r\n\0"sv) != std::string_view::npos) {
    throw std::invalid_argument("bad value for request header " + std::string(name));
  }
  for (auto& [n, v] : request_.headers) {
    if (n == name) {
      v = value;
      return;
    }
  }
  request_.headers.emplace_back(name, value);
}

void WebRequest::SetBody(std::string body) {
  if (sent_) throw std::logic_error("request body set after sending");
  request_.body = std::move(body);
}

// Negative values and NaN fail the comparison and become 0, which means no limit.
void WebRequest::SetTimeout(double seconds) { request_.timeoutSeconds = seconds > 0 ? seconds : 0; }

void WebRequest::SendWebRequest() {
  if (sent_) return;
  sent_ = true;
  transport_ = std::make_unique<HttpTransport>();
  id_ = transport_->Start(request_, [this](HttpResponse& response) { OnDone(response); });
}

bool WebRequest::isDone() {
  // Before sending there is no transport, so the answer is false. done_ is read after the poll, so
  // an end reached during it counts at once.
  if (!done_ && transport_) transport_->Poll();
  return done_;
}

void WebRequest::Abort() {
  // A finished request keeps its result, and an unsent one can still be sent.
  if (done_ || !sent_) return;
  transport_->Abort(id_);
  done_ = true;
  result_ = Result::ConnectionError;
  error_ = "aborted";
}

void WebRequest::OnDone(HttpResponse& response) {
  done_ = true;
  status_ = response.status;
  // The body is kept for error statuses too, so the text of a 404 stays readable.
  text_ = std::move(response.body);
  if (!response.completed()) {
    result_ = Result::ConnectionError;
    error_ = response.error;
  } else if (status_ >= 400) {
    result_ = Result::ProtocolError;
    error_ = "HTTP " + std::to_string(status_);
  } else {
    result_ = Result::Success;
  }
}

}  // namespace engine

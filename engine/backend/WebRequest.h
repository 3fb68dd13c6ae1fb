#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/HttpTransport.h"

namespace engine {

// One HTTP request that game code builds, sends and then polls once a frame: each isDone()
// advances the transfer without blocking. A finished request keeps its result, status and
// answer text; an answer with a status of 400 or more is a protocol error, a request that
// got no answer (refused, dropped, timed out, aborted) a connection error.
class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // A POST of `body` (empty: no body, Content-Length 0).
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body = {});

  // Throws std::invalid_argument for a name or value that would break the header block
  // (line breaks, NUL, a name with ':' or blanks), and std::logic_error once sent.
  void SetRequestHeader(std::string_view name, std::string_view value);
  void SetBody(std::string body);
  // Whole request, in seconds; 0 for none. The default is 30.
  void SetTimeout(double seconds);

  // Starts the request (once; later calls are ignored).
  void SendWebRequest();
  // Advances the transfer; true once it has ended (also after Abort).
  bool isDone();
  // Ends a running request as a connection error "aborted".
  void Abort();

  Result result() const { return result_; }
  long responseCode() const { return status_; }
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }
  const std::string& url() const { return request_.url; }
  const std::string& method() const { return request_.method; }

  // `text` percent-encoded for a path segment or a query value.
  static std::string EscapeUrl(std::string_view text) { return HttpTransport::Escape(text); }

 private:
  void OnDone(HttpResponse& response);

  HttpRequest request_;
  std::unique_ptr<HttpTransport> transport_;
  HttpTransport::Id id_ = 0;
  bool sent_ = false;
  bool done_ = false;
  Result result_ = Result::InProgress;
  long status_ = 0;
  std::string text_;
  std::string error_;
};

}  // namespace engine

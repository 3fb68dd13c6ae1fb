#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // Sent with every method but GET and HEAD; an empty body goes out as Content-Length: 0.
  std::string body;
  double timeoutSeconds = 10.0;  // the whole exchange; 0 for none
  double connectTimeoutSeconds = 5.0;
  // Fails a transfer that moves under one byte a second for this long (0: off); for
  // downloads, whose length rules out a total time-out.
  double stallSeconds = 0.0;
  // When set, a 200 or 206 answer's body goes to this file instead of memory: a 206 whose
  // range starts at `resumeFrom` is appended, anything else replaces the file.
  std::string downloadPath;
  std::int64_t resumeFrom = 0;
};

struct HttpResponse {
  enum class Outcome { Completed, NetworkError, TimedOut };

  Outcome outcome = Outcome::NetworkError;
  long status = 0;
  std::string body;   // the answer, or with a download an answer that was not a 200 or 206
  std::string error;  // why the exchange failed; empty when it completed
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  bool wroteFile = false;
  std::int64_t fileSize = 0;  // bytes in the download file after the transfer

  bool completed() const { return outcome == Outcome::Completed; }
  // The first header of that name (any case), or empty.
  std::string Header(std::string_view name) const;
};

// HTTP exchanges on libcurl's multi interface, advanced only by Poll, which never blocks.
// Every started exchange ends in exactly one `done` call from inside Poll, unless it is
// aborted (no call). Callbacks may start and abort exchanges. Only http and https URLs
// are followed; redirects are not. One thread only.
class HttpTransport {
 public:
  using Id = std::uint64_t;
  using Done = std::function<void(HttpResponse&)>;
  // Bytes received so far and the expected total (0 when unknown); called from Poll when
  // they changed.
  using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

  HttpTransport();
  ~HttpTransport();  // ends what is running without calls
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  Id Start(HttpRequest request, Done done, Progress progress = {});
  void Abort(Id id);
  void Poll();
  std::size_t active() const { return transfers_.size(); }

  // Percent-encodes everything but unreserved characters, for a path segment or query value.
  static std::string Escape(std::string_view text);

 private:
  struct Transfer;
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
  void Finish(Transfer& transfer, int code, std::vector<std::pair<Done, HttpResponse>>& finished);

  void* multi_;
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine

/*
 * Runs HTTP exchanges on one curl multi handle. Start fills a Transfer, adds its easy handle to
 * the multi handle and keeps it in the map; curl passes the Transfer's address back to OnHeader
 * and OnWrite while Poll moves data. Finish settles the outcome of an ended transfer and moves its
 * callback and response into a list. Poll calls that list last, when those transfers have left the
 * map, so a callback can start or abort exchanges without freeing anything still in use.
 */
#include "engine/backend/HttpTransport.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// 32 MiB. The limit holds for bodies kept in memory, not for those written to a download file.
constexpr std::size_t kMaxBodyInMemory = 32u << 20;

void GlobalInit() {
  static std::once_flag once;
  // The global set-up belongs to the whole process, so it runs once however many transports are
  // made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, which a plain char above 127 can be; hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Rounds to the nearest millisecond, so 2.5 gives 2500. Curl reads 0 as no limit for the whole
// exchange, but as its built-in default for connecting.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0; }

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  std::string key = Lower(name);
  for (auto& [k, v] : headers) {
    if (k == key) return v;
  }
  return {};
}

// One running exchange and all it owns. Curl holds its raw address, so it must not move; the map
// therefore keeps it behind a unique_ptr.
struct HttpTransport::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpRequest request;
  Done done;
  Progress progress;
  HttpResponse response;
  std::FILE* file = nullptr;
  bool decided = false;  // whether the body goes to the file, fixed at its first byte
  bool appending = false;
  std::string writeError;
  // Starts at -1, which no real count equals, so the first progress is reported even at zero
  // bytes.
  std::int64_t reportedReceived = -1;
  std::int64_t reportedExpected = -1;

  // The easy handle must have left the multi handle before this runs. It goes before the header
  // list, which curl uses without copying.
  ~Transfer() {
    if (file) std::fclose(file);
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

HttpTransport::HttpTransport() {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpTransport::~HttpTransport() {
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::size_t HttpTransport::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    t.response.headers.clear();  // a new status line: an interim answer came before
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    // Split at the first colon only, so a value such as "a:80" stays whole.
    t.response.headers.emplace_back(Lower(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

// Returning less than n makes curl end the transfer with a write error. writeError keeps the
// actual reason, which Finish prefers to curl's general text.
std::size_t HttpTransport::OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (!t.decided) {
    t.decided = true;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // An answer with another status, such as a 404 page, goes to memory and leaves an existing
    // file untouched.
    if (!t.request.downloadPath.empty() && (status == 200 || status == 206)) {
      bool append = false;
      if (status == 206) {
        // "bytes START-END/TOTAL": only a range that continues the file can be appended.
        std::string range = t.response.Header("content-range");
        long long start = -1;
        // With resumeFrom 1000, "bytes 1000-4999/5000" is accepted and "bytes 0-4999/5000"
        // refused, as appending that would repeat the first 1000 bytes.
        if (std::sscanf(range.c_str(), "bytes %lld-", &start) != 1 || start != t.request.resumeFrom) {
          t.writeError = "the server sent a range that does not continue the file: " + range;
          return 0;
        }
        append = true;
        t.appending = true;
      }
      t.file = std::fopen(t.request.downloadPath.c_str(), append ? "ab" : "wb");
      if (!t.file) {
        t.writeError = "cannot open " + t.request.downloadPath + " for writing";
        return 0;
      }
      t.response.wroteFile = true;
      t.response.fileSize = append ? t.request.resumeFrom : 0;
    }
  }
  if (t.file) {
    if (std::fwrite(data, 1, n, t.file) != n) {
      t.writeError = "cannot write " + t.request.downloadPath;
      return 0;
    }
    t.response.fileSize += static_cast<std::int64_t>(n);
    return n;
  }
  // Tested before the append, so the body never grows past the limit.
  if (t.response.body.size() + n > kMaxBodyInMemory) {
    t.writeError = "answer too large";
    return 0;
  }
  t.response.body.append(data, n);
  return n;
}

HttpTransport::Id HttpTransport::Start(HttpRequest request, Done done, Progress progress) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->request = std::move(request);
  t->done = std::move(done);
  t->progress = std::move(progress);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  const HttpRequest& r = t->request;

  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  // Without this curl may use signals for time-outs, and those affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
  if (r.stallSeconds > 0) {
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl counts whole seconds here: 2.7 becomes 2, and 0.4 would become 0, which turns the check
    // off, so it is raised to 1.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, Milliseconds(r.stallSeconds) / 1000));
  }
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransport::OnWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransport::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  // Lets Poll find the Transfer again from the bare handle in curl's message.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

  if (r.method == "GET") {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (r.method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS; otherwise curl measures the body as a C string
    // and cuts it at the first zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    // This replaces only the method's name, so a PUT still sends its body the way a POST does.
    if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
  }
  if (!r.downloadPath.empty() && r.resumeFrom > 0) {
    // With resumeFrom 1000 this is "1000-", everything from byte 1000 to the end.
    std::string range = std::to_string(r.resumeFrom) + "-";
    curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
  }
  // An empty Expect stops curl from waiting for a 100 answer before larger bodies.
  t->headerList = curl_slist_append(t->headerList, "Expect:");
  for (auto& [name, value] : r.headers) {
    std::string line = name + ": " + value;
    t->headerList = curl_slist_append(t->headerList, line.c_str());
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

  // Kept aside, because t is empty once it has moved into the map.
  Id id = t->id;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.emplace(id, std::move(t));
  return id;
}

// An unknown or finished id is ignored, and ids are not reused, so a caller may hold on to an old
// one. What a download has already written stays on disk.
void HttpTransport::Abort(Id id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  transfers_.erase(it);
}

void HttpTransport::Finish(Transfer& t, int code, std::vector<std::pair<Done, HttpResponse>>& finished) {
  if (t.file) {
    // Buffered bytes may reach the disk only at the close, so a full disk can first show here.
    // Closing now also means the callback finds the file complete.
    if (std::fclose(t.file) != 0 && t.writeError.empty()) t.writeError = "cannot write " + t.request.downloadPath;
    t.file = nullptr;
  }
  HttpResponse& r = t.response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (code == CURLE_OK && t.writeError.empty()) {
    // Completed means that an answer came in full, whatever its status: a 404 ends here too, so
    // callers must look at status.
    r.outcome = HttpResponse::Outcome::Completed;
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.outcome = HttpResponse::Outcome::TimedOut;
    r.error = "timed out";
  } else {
    r.outcome = HttpResponse::Outcome::NetworkError;
    r.error = !t.writeError.empty() ? t.writeError : curl_easy_strerror(static_cast<CURLcode>(code));
  }
  finished.emplace_back(std::move(t.done), std::move(r));
}

void HttpTransport::Poll() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  std::vector<std::pair<Done, HttpResponse>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // Read before the handle is removed, because the message does not outlive the removal.
    int code = message->data.result;
    curl_multi_remove_handle(multi, message->easy_handle);
    if (!t) continue;
    Finish(*t, code, finished);
    transfers_.erase(t->id);
  }

  // Progress of what still runs, then the ends; callbacks may abort, so look each one up again.
  std::vector<Id> ids;
  for (auto& [id, t] : transfers_) {
    if (t->progress) ids.push_back(id);
  }
  for (Id id : ids) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    Transfer& t = *it->second;
    curl_off_t received = 0, expected = -1;
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Until the first byte shows whether the range was granted, count the kept part as loaded.
    bool resuming = !t.request.downloadPath.empty() && (t.appending || !t.decided);
    // With resumeFrom 1000, 500 bytes received and 4000 expected, this reports 1500 of 5000. If
    // the server sends the whole file with a 200, decided is set without appending and the base
    // falls to 0.
    std::int64_t base = resuming ? t.request.resumeFrom : 0;
    std::int64_t got = base + received;
    std::int64_t total = expected > 0 ? base + expected : 0;
    if (got == t.reportedReceived && total == t.reportedExpected) continue;
    t.reportedReceived = got;
    t.reportedExpected = total;
    // A copy, since the callback may abort its own transfer and so destroy the original while it
    // runs.
    Progress progress = t.progress;
    progress(got, total);
  }
  for (auto& [done, response] : finished) {
    if (done) done(response);
  }
}

std::string HttpTransport::Escape(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes above 127 give a valid index into kDigits. A space becomes "%20", and
  // the two UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

}  // namespace engine

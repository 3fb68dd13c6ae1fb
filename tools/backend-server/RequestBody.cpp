/*
 * Reads a body in two passes: Survey counts members and nesting, and only a text that passes it is
 * parsed into a document. Each refusal leaves the document null and a reason in problem_, while
 * the text is kept as it came.
 */
#include "tools/backend-server/RequestBody.h"

#include <vector>

namespace backend_server {

namespace {

// Counts members and depth as the parser reads, stopping at the first excess; builds nothing.
class Survey : public nlohmann::json::json_sax_t {
 public:
  std::string problem;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool key(string_t&) override {
    // The 1001st key of one object stops the parser. Keys come only inside an open object, so the
    // stack has a counter here.
    if (++members_.back() <= RequestBody::kMaxMembers) return true;
    problem = "an object has more than " + std::to_string(RequestBody::kMaxMembers) + " members";
    return false;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    problem = "not JSON (at byte " + std::to_string(position) + ")";
    return false;
  }

 private:
  bool Open() {
    // Each open object or array has one counter on the stack, so 64 may be open at once and the
    // 65th is refused.
    if (members_.size() >= static_cast<std::size_t>(RequestBody::kMaxDepth)) {
      problem = "nested more than " + std::to_string(RequestBody::kMaxDepth) + " levels deep";
      return false;
    }
    members_.push_back(0);
    return true;
  }
  bool Close() {
    members_.pop_back();
    return true;
  }
  std::vector<std::size_t> members_;
};

}  // namespace

RequestBody RequestBody::Parse(std::string text) {
  RequestBody body;
  body.text_ = std::move(text);
  // An empty body is no error: the document stays null and the problem empty.
  if (body.text_.empty()) return body;
  Survey survey;
  if (!nlohmann::json::sax_parse(body.text_, &survey) || !survey.problem.empty()) {
    body.problem_ = survey.problem.empty() ? "not JSON" : survey.problem;
    return body;
  }
  // The last argument turns exceptions off; a failure shows as a discarded value instead.
  body.json_ = nlohmann::ordered_json::parse(body.text_, nullptr, false);
  if (body.json_.is_discarded()) {
    body.json_ = nullptr;
    body.problem_ = "not JSON";
  }
  return body;
}

}  // namespace backend_server

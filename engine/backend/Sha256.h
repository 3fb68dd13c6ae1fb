#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 and HMAC-SHA-256, for checking downloaded files and signing back-end requests.
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  void Update(std::string_view bytes);
  Digest Finish();

  static Digest Hash(std::string_view bytes);
  static std::string HashHex(std::string_view bytes);
  static Digest Hmac(std::string_view key, std::string_view message);
  static std::string HmacHex(std::string_view key, std::string_view message);
  static std::string Hex(const Digest& digest);
  // Compares two texts in time that depends only on their lengths (for signatures).
  static bool ConstantTimeEquals(std::string_view a, std::string_view b);

 private:
  void Block(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace engine

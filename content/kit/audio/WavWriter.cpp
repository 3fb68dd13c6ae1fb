/*
 * Packs float samples into an in-memory WAV image and puts it on disk in one step. Encode lays
 * down a 44-byte header and then the samples, with Put writing each number low byte first. Write
 * encodes, fills a side file and renames it, so a failed write leaves no half-written sound under
 * the final name.
 */
#include "content/kit/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace content::kit {

namespace {
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavWriter::Encode(const std::vector<float>& samples, int channels, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Everything after this field: 100 samples give 200 data bytes, 236 here and 244 in the file.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
  Put(out, static_cast<std::uint32_t>(channels * 2), 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

bool WavWriter::Write(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate,
                      std::string& error) {
  std::string bytes = Encode(samples, channels, sampleRate);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot write " + temp;
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failed close counts as failure.
  ok = std::fclose(f) == 0 && ok;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    error = "cannot write " + path;
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace content::kit

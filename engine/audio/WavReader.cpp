/*
 * Turns the bytes of a WAVE file into float samples. Read checks the outer header and walks the
 * chunks; ReadFormat fills the Format that ReadSamples needs to decode the data, which is why the
 * format chunk must come first. Samples are built in a local object and moved to `out` only once
 * the whole file is accepted, so a failure leaves `out` as it was and puts the reason in `error`.
 */
#include "engine/audio/WavReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

// Joins little-endian bytes one at a time, so neither the host's byte order nor alignment matters.
// The unsigned view keeps bytes from 0x80 up from being sign-extended. The caller must have
// checked that the bytes exist.
std::uint16_t U16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}
std::uint32_t U32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
  int blockAlign = 0;
};

// Checks the fields against each other, so that ReadSamples can divide by the block alignment and
// sample size without testing for zero.
bool ReadFormat(std::string_view chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk too short";
    return false;
  }
  const char* p = chunk.data();
  f.tag = U16(p);
  f.channels = U16(p + 2);
  std::uint32_t rate = U32(p + 4);
  std::uint32_t byteRate = U32(p + 8);
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  if (f.tag == kFormatExtensible) {
    // The 40 bytes are 16 of basic fields, 2 for the extension's size and 22 of extension.
    if (chunk.size() < 40 || U16(p + 16) < 22) {
      error = "extensible format chunk too short";
      return false;
    }
    // The extension states its own count of valid bits; 24 valid bits in a 32-bit sample are
    // refused here.
    if (U16(p + 18) != f.bits) {
      error = "extensible format with padded samples";
      return false;
    }
    f.tag = U16(p + 24);  // the sub-format GUID starts with the plain format tag
  }
  if (f.tag == kFormatPcm) {
    if (f.bits != 16) {
      error = "PCM with " + std::to_string(f.bits) + " bits per sample (only 16 is read)";
      return false;
    }
  } else if (f.tag == kFormatFloat) {
    if (f.bits != 32) {
      error = "float samples of " + std::to_string(f.bits) + " bits (only 32 is read)";
      return false;
    }
  } else {
    error = "unsupported sample format " + std::to_string(f.tag);
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels (only mono and stereo are read)";
    return false;
  }
  if (rate == 0 || rate > kMaxFrequency) {
    error = "sample rate " + std::to_string(rate) + " out of range";
    return false;
  }
  f.frequency = static_cast<int>(rate);
  // 16-bit stereo needs 2 * 16 / 8 = 4 bytes a frame.
  if (f.blockAlign != f.channels * f.bits / 8) {
    error = "block alignment " + std::to_string(f.blockAlign) + " does not match the sample format";
    return false;
  }
  // The product cannot overflow: the limits above allow at most 384000 * 8. For 44100 Hz at 4
  // bytes a frame it is 176400.
  if (byteRate != rate * static_cast<std::uint32_t>(f.blockAlign)) {
    error = "byte rate " + std::to_string(byteRate) + " does not match the sample rate";
    return false;
  }
  return true;
}

bool ReadSamples(std::string_view chunk, const Format& f, AudioClip::Samples& out, std::string& error) {
  if (chunk.size() % static_cast<std::size_t>(f.blockAlign) != 0) {
    error = "data size is not a whole number of sample frames";
    return false;
  }
  // Counts single values, not frames: 12 bytes of 16-bit stereo are 6 values in 3 frames. An empty
  // chunk passes and gives no samples.
  std::size_t count = chunk.size() / static_cast<std::size_t>(f.bits / 8);
  out.channels = f.channels;
  out.frequency = f.frequency;
  out.data.resize(count);
  const char* p = chunk.data();
  if (f.tag == kFormatPcm) {
    for (std::size_t i = 0; i < count; ++i) {
      auto v = static_cast<std::int16_t>(U16(p + 2 * i));
      // Maps -32768 to exactly -1, while 32767 ends just below 1.
      out.data[i] = static_cast<float>(v) / 32768.0f;
    }
    return true;
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t bitsOf = U32(p + 4 * i);
    float v;
    // Copies the bit pattern; a pointer cast would break the aliasing rules.
    std::memcpy(&v, &bitsOf, sizeof v);
    if (!std::isfinite(v)) {
      error = "non-finite float sample";
      return false;
    }
    out.data[i] = v;
  }
  return true;
}
}  // namespace

bool WavReader::Read(std::string_view bytes, AudioClip::Samples& out, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF WAVE file";
    return false;
  }
  std::uint32_t riffSize = U32(bytes.data() + 4);
  // The RIFF size counts everything after its own field, including the 4 bytes of "WAVE", hence
  // the minimum of 4 and the 8 taken from the file size. Bytes beyond the stated size are ignored.
  if (riffSize < 4 || riffSize > bytes.size() - 8) {
    error = "RIFF size " + std::to_string(riffSize) + " does not fit the " + std::to_string(bytes.size()) +
            " bytes of the file";
    return false;
  }
  // A 44-byte file that states 36 leaves a body of 32 bytes: a 24-byte format chunk and an empty
  // data chunk's 8-byte header.
  std::string_view body = bytes.substr(12, riffSize - 4);
  Format format;
  bool haveFormat = false;
  bool haveData = false;
  AudioClip::Samples samples;
  std::size_t at = 0;
  // Skipping a pad byte can put `at` one past the end, which ends the loop too.
  while (at < body.size()) {
    if (body.size() - at < 8) {
      error = "truncated chunk header";
      return false;
    }
    std::string_view id = body.substr(at, 4);
    std::uint32_t size = U32(body.data() + at + 4);
    at += 8;
    // Compared with what is left, not added to `at`, so a huge size cannot wrap around.
    if (size > body.size() - at) {
      error = "chunk '" + std::string(id) + "' runs past the end of the file";
      return false;
    }
    std::string_view chunk = body.substr(at, size);
    // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
    at += size + (size & 1u);
    // Chunks with other ids are stepped over.
    if (id == "fmt ") {
      if (haveFormat) {
        error = "second format chunk";
        return false;
      }
      if (!ReadFormat(chunk, format, error)) return false;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "data chunk before the format chunk";
        return false;
      }
      if (haveData) {
        error = "second data chunk";
        return false;
      }
      if (!ReadSamples(chunk, format, samples, error)) return false;
      haveData = true;
    }
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
  }
  out = std::move(samples);
  return true;
}

}  // namespace engine

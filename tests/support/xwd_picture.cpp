/*
 * Turns the bytes of an XWD dump into a Picture of four bytes a pixel, and measures how far two
 * such pictures agree. picture_from_xwd reads the header through big_endian and returns an empty
 * Picture as soon as a check fails, so the pixel loop runs only on sizes already held against the
 * length of the data. Each pixel is put together in the dump's byte order, split by channel, and
 * on a direct-colour window looked up in the colour map.
 */
#include "support/xwd_picture.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace fv::testing {

namespace {

// The header's fields and the colour map's are most significant byte first, whatever the machine.
std::uint32_t big_endian(std::string_view d, size_t at, int bytes) {
  std::uint32_t v = 0;
  // The cast to unsigned char matters: a plain char of 0x80 or more may be negative and would
  // smear ones over the bytes already gathered.
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
  return v;
}

std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
  // countr_zero of 0 is 32, and a shift by 32 is undefined, so an empty mask leaves here.
  if (mask == 0) return 0;
  const std::uint32_t v = (pixel & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // Wide channels keep their top 8 bits (10 bits: 1023 >> 2 = 255); narrow ones are stretched over
  // 0 to 255 (5 bits: 16 * 255 / 31 = 131).
  return static_cast<std::uint8_t>(bits >= 8 ? v >> (bits - 8) : v * 255 / ((1u << bits) - 1));
}

}  // namespace

Picture picture_from_xwd(std::string_view d) {
  enum { kHeaderSize, kVersion, kFormat, kDepth, kWidth, kHeight, kByteOrder = 7, kBitsPerPixel = 11,
         kBytesPerLine, kVisualClass, kRedMask, kGreenMask, kBlueMask, kColours = 19, kFields = 25 };
  constexpr std::uint32_t kZPixmap = 2, kTrueColor = 4, kDirectColor = 5, kColourSize = 12;
  Picture p;
  if (d.size() < kFields * 4) return p;
  auto field = [&](int i) { return big_endian(d, static_cast<size_t>(i) * 4, 4); };
  const std::uint32_t bpp = field(kBitsPerPixel), width = field(kWidth), height = field(kHeight),
                      line = field(kBytesPerLine), visual = field(kVisualClass), colours = field(kColours);
  // The limit on width also keeps width * 4 from wrapping in 32 bits, which the test of the line
  // length relies on.
  if (field(kVersion) != 7 || field(kFormat) != kZPixmap || (bpp != 24 && bpp != 32) ||
      (visual != kTrueColor && visual != kDirectColor) || width == 0 || width > 16384 || height > 16384 ||
      line < width * (bpp / 8) || colours > 65536)
    return p;
  const size_t colour_map = field(kHeaderSize), pixels = colour_map + size_t{colours} * kColourSize;
  // The colour map lies before the pixels, so this one test covers the reads from both.
  if (pixels + size_t{line} * height > d.size()) return p;
  // A direct-colour window's values index its colour map, channel by channel: each entry a pixel,
  // then red, green and blue of 16 bits.
  const bool mapped = visual == kDirectColor && colours >= 256;
  auto mapped_channel = [&](std::uint8_t v, int which) {
    // Entry 200's green is read 200 * 12 + 4 + 2 = 2406 bytes into the map, and its upper byte is
    // kept.
    return mapped ? static_cast<std::uint8_t>(big_endian(d, colour_map + v * kColourSize + 4 + which * 2, 2) >> 8) : v;
  };
  const bool lsb_first = field(kByteOrder) == 0;
  const std::uint32_t red = field(kRedMask), green = field(kGreenMask), blue = field(kBlueMask);
  p.width = static_cast<int>(width), p.height = static_cast<int>(height);
  p.pixels.resize(size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* b = reinterpret_cast<const unsigned char*>(d.data() + pixels + size_t{y} * line + x * (bpp / 8));
      std::uint32_t v = 0;
      // With the most significant byte first, 24 bits a pixel shift by 16, 8 and 0.
      for (std::uint32_t i = 0; i < bpp / 8; ++i) v |= std::uint32_t{b[i]} << (lsb_first ? 8 * i : bpp - 8 - 8 * i);
      const std::uint8_t rgba[4] = {mapped_channel(channel(v, red), 0), mapped_channel(channel(v, green), 1),
                                    mapped_channel(channel(v, blue), 2), 255};
      std::memcpy(&p.pixels[size_t{y} * width + x], rgba, 4);
    }
  return p;
}

double share_alike(const Picture& a, const Picture& b, int x1, int y1, int x2, int y2, int tolerance, int step) {
  auto holds = [&](const Picture& p) { return x1 >= 0 && y1 >= 0 && x2 <= p.width && y2 <= p.height; };
  // A box that isn't empty and a step of at least 1 give at least one sample, so the division at
  // the end never meets 0.
  if (!holds(a) || !holds(b) || x1 >= x2 || y1 >= y2 || step < 1) return 0;
  int alike = 0, all = 0;
  for (int y = y1; y < y2; y += step)
    for (int x = x1; x < x2; x += step, ++all) {
      std::uint8_t pa[4], pb[4];
      std::memcpy(pa, &a.pixels[static_cast<size_t>(y * a.width + x)], 4);
      std::memcpy(pb, &b.pixels[static_cast<size_t>(y * b.width + x)], 4);
      alike += std::max({std::abs(pa[0] - pb[0]), std::abs(pa[1] - pb[1]), std::abs(pa[2] - pb[2])}) <= tolerance;
    }
  return static_cast<double>(alike) / all;
}

}  // namespace fv::testing

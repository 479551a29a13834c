// The ini reader over any bytes: every value it keeps reads as a real or as the default, and
// every real it reads writes back and reads again bit-identical.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "check.h"
#include "memory_files.h"
#include "runtime/ini.h"

using namespace fv;

namespace {

bool same_real(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFiles fs;
  fs.files["in.ini"] = std::string(reinterpret_cast<const char*>(data), size);
  IniFile ini(fs);
  ini.open("in.ini");

  IniFile out(fs);
  out.open("out.ini");
  for (const auto& [section, keys] : ini.sections()) {
    for (const auto& [key, raw] : keys) {
      FUZZ_CHECK(ini.has(section, key));
      double v;
      const bool number = text_to_real(raw, v);
      const double read = ini.read_real(section, key, 7.25);
      if (number) {
        FUZZ_CHECK(same_real(read, v));
        double back;
        FUZZ_CHECK(text_to_real(real_to_text(v), back) && same_real(back, v));
      }
      out.write_real(section, key, read);
    }
  }
  // What the game writes, it reads back: the same keys, the same values.
  FUZZ_CHECK(out.close());
  IniFile again(fs);
  again.open("out.ini");
  for (const auto& [section, keys] : ini.sections())
    for (const auto& [key, raw] : keys) {
      (void)raw;
      FUZZ_CHECK(again.has(section, key));
      FUZZ_CHECK(same_real(again.read_real(section, key, 1), ini.read_real(section, key, 7.25)));
    }
  return 0;
}

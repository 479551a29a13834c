/*
 * Checks that the fonts and sounds the art module supplies are present, sensibly measured and
 * really connected to the runtime. The font tests compare TtfMetrics with its own specs and with
 * the rough FontMetrics used as a fallback; the sound tests synthesize each effect and tune and
 * then time one through Audio.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "art/fonts.h"
#include "art/sounds.h"
#include "runtime/runtime.h"

namespace fv {
namespace {

TEST(Fonts, EveryNamedFontHasItsFaceAndMeasures) {
  art::TtfMetrics m;
  for (const art::FontSpec& s : art::kFonts) {
    std::string name(s.name);
    SCOPED_TRACE(name);
    // Stops here if the face is missing, since the measures below would then come from the
    // fallback and say nothing about the font.
    ASSERT_TRUE(m.loaded(name)) << "missing " << s.file << " (fonts-dejavu-core/extra)";
    EXPECT_EQ(m.face(name).size, s.size);
    EXPECT_GT(m.width(name, "GOLD 123"), 0);
    // One more character must widen the text, which a fixed or clamped width would fail.
    EXPECT_GT(m.width(name, "GOLD 1234"), m.width(name, "GOLD 123"));
    EXPECT_EQ(m.width(name, ""), 0);
    // Lines: the widest counts, and each adds a line's height.
    EXPECT_EQ(m.width(name, "WW\nWWWW\nW"), m.width(name, "WWWW"));
    EXPECT_EQ(m.height(name, "A\nB\nC"), 3 * m.line_height(name));
  }
}

TEST(Fonts, SizesFitTheirUses) {
  art::TtfMetrics m;
  // Two-line captions stand 12 px apart and main lines 16: one line must fit that step.
  EXPECT_LE(m.line_height("small_font"), 12);
  EXPECT_LE(m.line_height("main_font"), 16);
  EXPECT_LT(m.line_height("small_font"), m.line_height("main_font"));
  EXPECT_LT(m.line_height("main_font"), m.line_height("title_font"));
  // The largest font is compared with each of the others, as the chain above does not include it
  // or boss_font.
  for (const char* f : {"small_font", "main_font", "title_font", "boss_font"})
    EXPECT_LT(m.line_height(f), m.line_height("title_xl_font")) << f;
}

TEST(Fonts, UnknownNamesUseTheDefaultAndMissingFacesTheRoughMetrics) {
  art::TtfMetrics m;
  // An empty name and an unknown one both measure as the default font.
  EXPECT_EQ(m.width("", "HELLO"), m.width(std::string(art::kDefaultFont), "HELLO"));
  EXPECT_EQ(m.width("no_such_font", "HELLO"), m.width(std::string(art::kDefaultFont), "HELLO"));

  // A spec whose file doesn't exist: the name is known but has no face, so width, including that
  // of several lines, and line height must equal the rough ones.
  const art::FontSpec broken[] = {{"lost_font", "no-such-face.ttf", 12}};
  art::TtfMetrics lost(broken);
  FontMetrics rough;
  EXPECT_FALSE(lost.loaded("lost_font"));
  EXPECT_TRUE(lost.face("lost_font").file.empty());
  EXPECT_EQ(lost.width("lost_font", "HELLO\nHI"), rough.width("lost_font", "HELLO\nHI"));
  EXPECT_EQ(lost.line_height("lost_font"), rough.line_height("lost_font"));
}

TEST(Fonts, InstallGivesTheDrawApiTheRealMetrics) {
  Runtime rt;
  art::install(rt);
  art::TtfMetrics m;
  rt.draw().set_font("title_font");
  EXPECT_EQ(rt.draw().string_width("STAGE: 12"), m.width("title_font", "STAGE: 12"));
  // The rough metrics must differ for this text; otherwise the check above would pass even if
  // install had changed nothing.
  EXPECT_NE(rt.draw().string_width("STAGE: 12"), FontMetrics().width("title_font", "STAGE: 12"));
}

TEST(Sounds, EverySoundSynthesizesToItsLength) {
  // Generic over effects and tunes, which share this check. The sample count may be off by one for
  // rounding: 250 ms at 48000 samples a second would need 12000.
  auto check = [](std::string_view name, double ms, const std::vector<float>& s) {
    SCOPED_TRACE(std::string(name));
    EXPECT_GE(ms, 2 * Audio::kFrameMs);
    EXPECT_NEAR(static_cast<double>(s.size()), ms * Audio::kSampleRate / 1000, 1.0);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // The loudest sample must be clearly above silence and stay within full scale, from -1 to 1.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  };
  for (const auto& e : art::effects()) check(e.name, art::length_ms(e), art::synthesize(e));
  for (const auto& t : art::tunes()) check(t.name, art::length_ms(t), art::synthesize(t));
}

TEST(Sounds, InstallRegistersLengthsAndSynthsOfTheGamesSounds) {
  Runtime rt;
  art::install(rt);
  Audio& a = rt.audio();
  for (const char* name : {"click", "music_intro", "music", "coin_sound", "hit", "shoot", "plasma",
                           "wood_crash", "raredrop", "water_splash", "sauna_loyly"})
    EXPECT_NE(a.synth(name), nullptr) << name;
  // A sound played once lasts its registered length.
  double len = 0;
  // Takes the length from the effect's own definition, so the test holds when the sound is
  // retimed.
  for (const auto& e : art::effects())
    if (e.name == "coin_sound") len = art::length_ms(e);
  a.play("coin_sound", false);
  // Stops 1 ms before the end, then steps to 1 ms past it, so a length wrong by more than that
  // fails on one side.
  a.advance(len - 1);
  EXPECT_TRUE(a.is_playing("coin_sound"));
  a.advance(2);
  EXPECT_FALSE(a.is_playing("coin_sound"));
}

}  // namespace
}  // namespace fv

#pragma once
// The short-lived show of the fight: floating hit numbers, "PARRY" and "DODGE", the experience
// of a kill, the metal-scrap banner, and the bullet of the gun classes. The texts move, grow and
// end in their drawing steps, so they pause while hidden; the bullet flies in its update.
#include <string>

#include "battle/strike.h"
#include "core/game.h"

namespace fv {

// The game's outline (four black copies one pixel around) under a text with a vertical
// gradient, at a scale. Font and alignment are the caller's draw state.
void gradient_text(Draw& d, double x, double y, const std::string& text, double scale, Colour top,
                   Colour bottom);

// The text of a strike over the unit struck at (x, y): "PARRY", "DODGE", or the amount dealt,
// which goes into `dmgtext` first; 30 px above the unit at depth -1, a critical number
// `crit_shift` px further right.
void show_strike(Runtime& rt, GameState& gs, const StrikeResult& r, double x, double y,
                 double crit_shift = 0);

// A hit text: drawn with its top 40 px above its y, rising a pixel per drawing, gone after 61.
class HitText : public GameEntity {
 public:
  void draw() override;
  double counter = 0;

 protected:
  virtual std::string shown() const = 0;
  virtual const char* font() const = 0;
  virtual double text_scale() const { return 1; }
  virtual Colour top() const = 0;
  virtual Colour bottom() const = 0;
  virtual void after_rise() {}
};

// A landed normal hit: the amount in `dmgtext` when it was made, in its short form.
class normaldmgtext : public HitText {
  FV_KIND(normaldmgtext)
 public:
  void create() override;
  std::string dmg;

 protected:
  std::string shown() const override { return dmg; }
  const char* font() const override { return "title_font"; }
  Colour top() const override { return {255, 255, 0}; }
  Colour bottom() const override { return {255, 0, 0}; }
};

// A critical hit: larger, grows from half size and drifts right by 0 to 26 px.
class critdmgtext : public HitText {
  FV_KIND(critdmgtext)
 public:
  void create() override;
  std::string dmg;
  double scale = 0.5, xorig = 0, xxtarget = 0;

 protected:
  std::string shown() const override { return dmg; }
  const char* font() const override { return "title_xl_font"; }
  double text_scale() const override { return scale; }
  Colour top() const override { return {255, 0, 255}; }
  Colour bottom() const override { return c_white; }
  void after_rise() override;
};

class parrydmgtext : public HitText {
  FV_KIND(parrydmgtext)
 protected:
  std::string shown() const override { return "PARRY"; }
  const char* font() const override { return "main_font"; }
  Colour top() const override { return {128, 128, 128}; }
  Colour bottom() const override { return c_white; }
};

class dodgedmgtext : public HitText {
  FV_KIND(dodgedmgtext)
 protected:
  std::string shown() const override { return "DODGE"; }
  const char* font() const override { return "main_font"; }
  Colour top() const override { return {128, 128, 128}; }
  Colour bottom() const override { return c_white; }
};

// "+N XP" over a kill: pops to full size, settles at 0.6, shrinks away; 23 drawings.
class XP_text : public GameEntity {
  FV_KIND(XP_text)
 public:
  void create() override;
  void draw() override;
  double xp = 0, size = 0.5, counter2 = 0, counter3 = 0;
};

// "+1 METAL SCRAP" on a dark band just above the bottom menu's second tab; 91 drawings.
class scrap_text : public GameEntity {
  FV_KIND(scrap_text)
 public:
  void create() override;
  void draw() override;
  double size = 1.3, counter = 0;
};

// A gun's shot: chases the nearest enemy at 30 px a frame and vanishes 50 px short of it.
class bullet : public GameEntity {
  FV_KIND(bullet)
 public:
  void create() override;
  void step() override;
};

}  // namespace fv

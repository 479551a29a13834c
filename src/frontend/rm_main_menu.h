#pragma once
// The title screen `main_menu`: its controller `rm_main_menu`, which takes every tap and draws
// every text, and the button entities, which only carry art (PLAY, OPTIONS, CREDITS and the
// three links also pop in on their own).
#include <array>
#include <string>

#include "core/game.h"

namespace fv {

// A button that pops in: from scale 0 it grows by 0.4 a frame, turns at its peak on the same
// frame and shrinks by 0.2 a frame onto its rest scale. With a delay it waits for its timer.
class PopInButton : public GameEntity {
 public:
  PopInButton(double peak, double rest, int delay) : peak_(peak), rest_(rest), delay_(delay) {}
  void create() override;
  void step() override;
  void on_alarm(int i) override;

  // -1 waiting for its start, 0 growing, 1 settling.
  double counter = 0;
  // 1 once the pop-in is over.
  double ready = 0;

 protected:
  double scale() const { return image_xscale; }
  void set_scale(double s) { image_xscale = image_yscale = s; }
  double rest() const { return rest_; }

 private:
  double peak_, rest_;
  int delay_;
};

// OPTIONS and CREDITS: once popped in, they swell while their panel is open.
class PanelButton : public PopInButton {
 public:
  explicit PanelButton(int delay) : PopInButton(2, 1.5, delay) {}
  void step() override;

 protected:
  virtual bool panel_open() const = 0;
};

class menu_play : public PopInButton {
  FV_KIND(menu_play)
 public:
  menu_play() : PopInButton(2, 1.5, 0) {}
};

class menu_options : public PanelButton {
  FV_KIND(menu_options)
 public:
  menu_options() : PanelButton(6) {}

 protected:
  bool panel_open() const override;
};

class menu_credits : public PanelButton {
  FV_KIND(menu_credits)
 public:
  menu_credits() : PanelButton(12) {}

 protected:
  bool panel_open() const override;
};

class discord : public PopInButton {
  FV_KIND(discord)
 public:
  discord() : PopInButton(1.5, 1, 18) {}
};

class reddit : public PopInButton {
  FV_KIND(reddit)
 public:
  reddit() : PopInButton(1.5, 1, 20) {}
};

class fb : public PopInButton {
  FV_KIND(fb)
 public:
  fb() : PopInButton(1.5, 1, 22) {}
};

// The options panel's icons: hidden until the panel shows them, never animated; the toggles'
// frame shows their setting (0 on, 1 off).
class OptionIcon : public GameEntity {
 public:
  void create() override;
};

class menu_music : public OptionIcon {
  FV_KIND(menu_music)
};
class menu_sfx : public OptionIcon {
  FV_KIND(menu_sfx)
};
class menu_googlelogin : public OptionIcon {
  FV_KIND(menu_googlelogin)
};
class menu_moregames : public OptionIcon {
  FV_KIND(menu_moregames)
};

class rm_main_menu : public GameEntity {
  FV_KIND(rm_main_menu)
 public:
  void create() override;
  void step() override;
  void draw() override;

  double options = 0, credits = 0;
  double shadex = 5, scale_t = 1.3, angle_t = 0;
  double xx1 = 0, xx2 = 0, xx3 = 0, xx4 = 0, xx5 = 0;
  // Lines 1 to 17 of the credits panel; entry 0 unused.
  std::array<std::string, 18> credit_line{};

 private:
  void click();
  void draw_title();
  void draw_options();
  void draw_credits();
  void draw_event_line();
};

// The screen's layout, in runtime order.
ScreenDef main_menu_screen();

}  // namespace fv

#pragma once
// The review prompt: a one-time panel that offers 50 bottle caps for a review in the store.
// It shows while `review_visible` is 1 and `review_reviewed` is 0; either answer sets
// `review_reviewed`, which the next save keeps. Its pieces stand on the battle screen.
#include "core/game.h"

namespace fv {

class review_tausta : public GameEntity {
  FV_KIND(review_tausta)
 public:
  void create() override;
};

class review_yes : public GameEntity {
  FV_KIND(review_yes)
 public:
  void create() override;
};

class review_no : public GameEntity {
  FV_KIND(review_no)
 public:
  void create() override;
};

class cap_review : public GameEntity {
  FV_KIND(cap_review)
 public:
  void create() override;
};

// Shows and hides the pieces, writes the texts and takes both answers, all while drawing.
class review_controller : public GameEntity {
  FV_KIND(review_controller)
 public:
  void draw() override;
};

bool review_prompt_shown(const GameState& g);
// The panel's pieces and controller, placed on a screen that runs the autosave cycle.
void place_review_prompt(ScreenDef& s);

}  // namespace fv

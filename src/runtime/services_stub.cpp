// Placeholder bodies until the services are written; replaced file by file.
#include "runtime/particles.h"
#include "runtime/tween.h"

namespace fv {
// Every call returns -1, and system_exists answers false for that id as for any other.
int Particles::system_create(double) { return -1; }
void Particles::system_destroy(int) {}
bool Particles::system_exists(int) const { return false; }
void Particles::system_depth(int, double) {}
void Particles::update(Random&) {}
std::vector<Particles::Layer> Particles::layers() const { return {}; }
void Particles::draw(int, Draw&) const {}
void Tweens::start(Entity&, TweenProperty, double, double, int) {}
// False even straight after start, which records nothing.
bool Tweens::running(const Entity&, TweenProperty) const { return false; }
void Tweens::update() {}
void Tweens::forget(const Entity*) {}
// Identity, with no clamping: 0.25 gives 0.25 and 1.5 gives 1.5.
double Tweens::ease(double t) { return t; }
}  // namespace fv

/*
 * Gives each object, copies included, its own rising id and life token, and counts those not yet
 * destroyed.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
int g_next_id = 10000;
long g_live = 0;
}  // namespace

Object::Object() : id_(g_next_id++), life_(std::make_shared<Life>(Life{this})) { ++g_live; }
Object::Object(const Object&) : Object() {}
Object::~Object() {
  MarkDead();
  --g_live;
}

long Object::liveCount() { return g_live; }

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
namespace {
int g_next_id = 10000;
}

Object::Object() : id_(g_next_id++), life_(std::make_shared<Life>(Life{this})) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { MarkDead(); }

}  // namespace engine

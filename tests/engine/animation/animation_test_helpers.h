#pragma once
// Helpers the animation tests share: a tintable component and a recorder of state
// entries and exits.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/colorable.h"
#include "engine/core/component.h"

namespace engine::testing_animation {

class Tint : public Component, public Colorable {
 public:
  Color color = Color::White();
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
};

// Writes "enter X" / "exit X" (X: state name, with "@1" for layer 1 and above).
class StateLog : public StateMachineBehaviour {
 public:
  std::vector<std::string> lines;
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Write("enter ", info, layer); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Write("exit ", info, layer); }

 private:
  void Write(const char* what, const AnimatorStateInfo& info, int layer) {
    lines.push_back(what + info.name + (layer > 0 ? "@" + std::to_string(layer) : ""));
  }
};

}  // namespace engine::testing_animation

#pragma once
// One car model of the car selection: its name (upper-cased, the key of its bought flag),
// its price in racing coins and whether it is free.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace game::Kestrum {

class CharacterRacing : public engine::Behaviour {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;

  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CharacterRacing>(*this); }

  bool IsUnlocked() const;
  // True when free or bought already; else buys it when the purse holds the price (the
  // flag stored and saved, the price taken), and false when it does not.
  bool Unlock();

 private:
  std::string Key() const;
};

}  // namespace game::Kestrum

#pragma once
// The parts of the item templates whose kinds do more than be matched: the marmalade's
// pieces, the time bomb's count, burst picture and shock wave; and the effects where a
// bomb bursts and where a marmalade piece lands.
#include "engine/core/game_object.h"
#include "game/match3_core/level_data_enums.h"

class ItemSimple;

// The kind component of an item template of `kind`, added to `g`.
ItemSimple* AddItemKind(engine::GameObject& g, ItemsTypesM3 kind);
// The children and helpers a marmalade or time bomb template carries; nothing for others.
void AddSpecialItemParts(engine::GameObject& g, ItemsTypesM3 kind);
void RegisterSpecialItemEffects();

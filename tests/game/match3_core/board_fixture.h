#pragma once
// Small boards for tests: a field written as rows of cell tokens, built on a headless
// runtime with the game's templates, pool and a level controller holding the level.
//
// A token is a flow (v down, ^ up, < left, > right, / diagonal, o none) or # for a
// hole (#v: a hole with a flow), followed by * for an enter point; tokens are
// separated by blanks.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/object_pooler.h"

inline FieldData FieldFromRows(const std::vector<std::string>& rows) {
  FieldData field;
  field.levelSquares.clear();
  field.maxRows = static_cast<int>(rows.size());
  for (const std::string& line : rows) {
    std::istringstream in(line);
    std::string token;
    int cols = 0;
    while (in >> token) {
      SquareBlocks square;
      const bool hole = token[0] == '#';
      square.block = hole ? SquareTypesM3::NONE : SquareTypesM3::EmptySquare;
      // A hole may carry a flow after its #.
      switch (hole && token.size() > 1 ? token[1] : token[0]) {
        case 'v':
          square.direction = {0, -1};
          break;
        case '^':
          square.direction = {0, 1};
          break;
        case '<':
          square.direction = {-1, 0};
          break;
        case '>':
          square.direction = {1, 0};
          break;
        case '/':
          square.direction = {1, -1};
          break;
        default:
          break;
      }
      square.enterSquare = token.find('*') != std::string::npos;
      field.levelSquares.push_back(square);
      ++cols;
    }
    field.maxCols = cols;
  }
  return field;
}

// A short clip of that name, for the board's sound player.
inline std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
  return engine::AudioClip::Create(name, std::vector<float>(441, 0.1f), 1, 44100);
}

// How often the clip of that name has been started.
inline int Plays(const std::string& clip) {
  int n = 0;
  for (const auto& play : engine::AudioSystem::Current().plays()) n += play.clip == clip;
  return n;
}

// Turns the item standing on `square` into a time bomb showing `timer`.
inline ItemTimeBomb* PlaceBomb(SquareM3* square, int timer) {
  square->Item()->SetNextType(ItemsTypesM3::TimeBomb);
  square->Item()->ChangeType(nullptr, false, false);
  auto* bomb = square->Item()->GetComponent<ItemTimeBomb>();
  bomb->timer = timer;
  bomb->UpdateTimer();
  return bomb;
}

// "row,col" of a square, "-" for none.
inline std::string Cell(const SquareM3* square) {
  return square ? std::to_string(square->row) + "," + std::to_string(square->col) : "-";
}

// A runtime with the board's templates, the game's object pool and a controller; Build
// makes a board of one field with the given colour limit, as the controller would.
class BoardWorld {
 public:
  BoardWorld() {
    RegisterBoardTemplates();
    pool = engine::GameObject::Create("Pooled Objects")->AddComponent<ObjectPooler>();
    // Copies are made as the board asks for them, not all at the first frame.
    for (ObjectPoolItem& entry : pool->itemsToPool) entry.amountToPool = 0;
    manager = engine::GameObject::Create("Main Camera")->AddComponent<LevelManagerM3>();
    manager->levelData = std::make_shared<LevelData>(1);
  }

  FieldBoardM3* Build(FieldData field, int colorLimit = 5) {
    field.ConvertToLayered();
    manager->levelData->colorLimit = colorLimit;
    manager->levelData->fields = {field};
    engine::GameObject* object = engine::Instantiate(engine::Resources::LoadPrefab(std::string(FIELD_BOARD_TEMPLATE)));
    auto* board = object->GetComponent<FieldBoardM3>();
    board->fieldData = field;
    manager->fieldBoards = {board};
    manager->currentSubLevel = 1;
    board->CreateField();
    return board;
  }

  engine::TestRuntime rt;
  ObjectPooler* pool = nullptr;
  LevelManagerM3* manager = nullptr;
};

#pragma once
// The line board on screen: lays the level's cells out in its container, draws the lines
// of its BoardModel and turns one pointer's press, drag and release into the model's
// steps, with a cursor in the line's colour under the finger. Sends
// "ActiveLevelCompleted" once the board is solved.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "game/line_puzzle/board_model.h"
#include "game/line_puzzle/framework/object_pool_zm.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GridCellZM;

class GameGridZM : public engine::Behaviour, public engine::IPointerHandler {
 public:
  std::vector<engine::Color> lineColors{engine::Color::Rgb(128, 128, 128)};
  engine::WeakRef<GridCellZM> gridCellPrefab;
  engine::WeakRef<engine::RectTransform> gridContainer;
  engine::WeakRef<engine::Image> cursor;
  engine::WeakRef<engine::Button> undoButton;
  engine::WeakRef<engine::Text> numMovesText;
  engine::WeakRef<engine::Text> numLinesText;
  engine::WeakRef<engine::Text> fillText;

  void Initialize();
  void SetupLevel(std::shared_ptr<LevelDataZM> level, std::shared_ptr<LevelSaveDataZM> record);
  // False when no hint could be laid (the board is being drawn on or solved).
  bool ShowHint();
  void Undo();
  void Reset();
  bool IsDrawing() const { return model_.IsDrawing(); }

  // The cell under a screen point, by the container's layout (it may be off the board).
  CellPosZM GetCellPos(engine::Vector2 screenPoint) const;
  engine::Color GetLineColor(int line) const;
  const BoardModel& Model() const { return model_; }
  float CellSize() const { return cellSize_; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  bool HandlesDrag() const override { return true; }
  bool DragNeedsThreshold() const override { return false; }

 private:
  void DrawLines();
  void UpdateCounters();
  void Redraw();
  void PlayTilePlaced();
  void MoveCursor(engine::Vector2 screenPoint);
  void AfterChange(bool solved);

  BoardModel model_;
  std::unique_ptr<ObjectPoolZM> cellPool_;
  std::vector<engine::WeakRef<GridCellZM>> cells_;  // row by row
  float cellSize_ = 0;
  int pointerId_ = -1;
  CellPosZM lastCell_{-1, -1};
};

}  // namespace game

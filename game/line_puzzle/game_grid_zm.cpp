/*
 * Lays a level out as pooled cell views, turns screen points into cells and passes one pointer's
 * strokes to the model, which holds the board's state. SetupLevel has to run before play: it fills
 * the row-by-row cell list and the cell size that drawing and hit testing share. Presses, drags,
 * hints, undo and reset change the model first and then redraw cells, undo button and counters
 * from it. When a release or a hint solves the board, the completion event goes out with the move
 * count.
 */
#include "game/line_puzzle/game_grid_zm.h"

#include <algorithm>
#include <cmath>

#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"
#include "game/line_puzzle/grid_cell_zm.h"

namespace game {

// Without a prefab or a container no pool is made; SetupLevel then tries again, and if that fails
// too the model is still set up but no cells are shown.
void GameGridZM::Initialize() {
  GridCellZM* prefab = gridCellPrefab.get();
  engine::RectTransform* container = gridContainer.get();
  if (!prefab || !container) return;
  cellPool_ = std::make_unique<ObjectPoolZM>(prefab->gameObject(), 9, container->gameObject());
}

void GameGridZM::SetupLevel(std::shared_ptr<LevelDataZM> level, std::shared_ptr<LevelSaveDataZM> record) {
  if (!cellPool_) Initialize();
  if (cellPool_) cellPool_->ReturnAllObjectsToPool();
  cells_.clear();
  // Forgets a finger still down from the previous level, so its later drags and release no longer
  // match and cannot touch the new board.
  pointerId_ = -1;
  if (engine::Image* c = cursor.get()) c->SetEnabled(false);
  model_.Setup(std::move(level), std::move(record));
  engine::RectTransform* container = gridContainer.get();
  if (cellPool_ && container && model_.Rows() > 0 && model_.Cols() > 0) {
    const engine::Vector2 area = container->rect().size();
    // The smaller of the two fits keeps cells square and the whole board inside: 4 columns by 6
    // rows in 800 x 900 gives min(200, 150) = 150, a board of 600 x 900.
    cellSize_ = std::min(area.x / static_cast<float>(model_.Cols()), area.y / static_cast<float>(model_.Rows()));
    const float boardW = cellSize_ * static_cast<float>(model_.Cols());
    const float boardH = cellSize_ * static_cast<float>(model_.Rows());
    for (int r = 0; r < model_.Rows(); ++r) {
      for (int c = 0; c < model_.Cols(); ++c) {
        auto* cell = cellPool_->GetObject<GridCellZM>(container->gameObject());
        if (!cell) continue;
        auto* rect = engine::AsRectTransform(cell->transform());
        const engine::Vector2 viewSize = rect->sizeDelta;
        // Scaling by the longer side keeps a view that isn't square within its cell.
        const float scale = cellSize_ / std::max(viewSize.x, viewSize.y);
        rect->localScale = {scale, scale, 1};
        // Cell centres are measured from the board's middle, with row 0 at the top because y grows
        // upwards. With 5 columns of 100, column 0 lies at -200 and column 2 at 0. GetCellPos
        // inverts this, so the two must change together.
        rect->SetAnchoredPosition({cellSize_ * static_cast<float>(c) - boardW / 2 + cellSize_ / 2,
                                   boardH / 2 - cellSize_ * static_cast<float>(r) - cellSize_ / 2});
        cell->Setup(model_.Kind({r, c}));
        cells_.emplace_back(cell);
      }
    }
  }
  Redraw();
}

engine::Color GameGridZM::GetLineColor(int line) const {
  if (lineColors.empty() || line < 0) return engine::Color::White();
  return lineColors[static_cast<std::size_t>(line) % lineColors.size()];
}

// With 5 columns of 100, local x = 0 gives floor(0 + 2.5) = 2, the middle column. Floor rather
// than a plain cast matters at the left and top edges: x = -260 gives -0.1, which must become -1
// and not column 0.
CellPosZM GameGridZM::GetCellPos(engine::Vector2 screenPoint) const {
  engine::RectTransform* container = gridContainer.get();
  engine::Vector2 local{0, 0};
  if (!container || cellSize_ <= 0 || !container->ScreenPointToLocalPoint(screenPoint, local)) return {-1, -1};
  // Real division: odd boards are centred on their middle cell.
  return {static_cast<int>(std::floor(-local.y / cellSize_ + static_cast<float>(model_.Rows()) / 2)),
          static_cast<int>(std::floor(local.x / cellSize_ + static_cast<float>(model_.Cols()) / 2))};
}

void GameGridZM::DrawLines() {
  for (int r = 0; r < model_.Rows(); ++r) {
    for (int c = 0; c < model_.Cols(); ++c) {
      // Same row-by-row order in which SetupLevel filled the list: row 2, column 3 of 5 columns is
      // 13.
      const std::size_t i = static_cast<std::size_t>(r * model_.Cols() + c);
      if (i >= cells_.size()) continue;
      if (GridCellZM* cell = cells_[i].get()) {
        const BoardModel::CellLook look = model_.Look({r, c});
        cell->SetLook(look, GetLineColor(look.line));
      }
    }
  }
  if (engine::Button* undo = undoButton.get()) undo->interactable = model_.CanUndo();
}

void GameGridZM::UpdateCounters() {
  const BoardModel::Counters counters = model_.GetCounters();
  if (engine::Text* t = numMovesText.get()) t->text = std::to_string(counters.moves);
  if (engine::Text* t = numLinesText.get())
    t->text = std::to_string(counters.joinedLines) + "/" + std::to_string(counters.totalLines);
  if (engine::Text* t = fillText.get()) t->text = std::to_string(counters.fillPercent) + "%";
}

void GameGridZM::MoveCursor(engine::Vector2 screenPoint) {
  engine::Image* image = cursor.get();
  engine::RectTransform* container = gridContainer.get();
  engine::Vector2 local{0, 0};
  if (!image || !container || !container->ScreenPointToLocalPoint(screenPoint, local)) return;
  engine::AsRectTransform(image->transform())->SetAnchoredPosition(local);
}

void GameGridZM::OnPointerDown(engine::PointerEventData& data) {
  // One finger draws at a time; a second press is ignored until the first is released.
  if (pointerId_ >= 0 || model_.IsSolved()) return;
  lastCell_ = GetCellPos(data.position);
  model_.Begin(lastCell_);
  // The model refused this cell as a start, so the pointer is not claimed and the next press can
  // try again.
  if (!model_.IsDrawing()) return;
  pointerId_ = data.pointerId;
  if (engine::Image* c = cursor.get()) {
    engine::Color color = GetLineColor(model_.ActiveLine());
    color.a = 0.5f;
    c->color = color;
    c->SetEnabled(true);
    c->transform()->SetAsLastSibling();  // over the cells
  }
  MoveCursor(data.position);
  PlayTilePlaced();
  Redraw();
}

void GameGridZM::OnDrag(engine::PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  MoveCursor(data.position);
  const CellPosZM cell = GetCellPos(data.position);
  // Movement inside one cell only moves the cursor; the model is asked again when the cell
  // changes.
  if (cell == lastCell_) return;
  lastCell_ = cell;
  // The length is taken before the move, so the sound plays when the line grew or shrank and stays
  // silent when the step left its length alone.
  const std::size_t before = model_.LineAt(model_.ActiveLine()).seq.size();
  model_.MoveTo(cell);
  if (model_.LineAt(model_.ActiveLine()).seq.size() != before) PlayTilePlaced();
  Redraw();
}

void GameGridZM::OnPointerUp(engine::PointerEventData& data) {
  // A second finger lifted changes nothing, the cursor included.
  if (data.pointerId != pointerId_) return;
  // Freed before AfterChange, whose completion event can lead to other code that sets up a new
  // level.
  pointerId_ = -1;
  if (engine::Image* c = cursor.get()) c->SetEnabled(false);
  AfterChange(model_.Release());
}

bool GameGridZM::ShowHint() {
  if (model_.IsDrawing() || model_.IsSolved()) return false;
  AfterChange(model_.ShowHint(engine::Random::Source()));
  return true;
}

void GameGridZM::Undo() {
  model_.Undo();
  AfterChange(false);
}

void GameGridZM::Reset() {
  model_.Reset();
  AfterChange(false);
}

void GameGridZM::PlayTilePlaced() {
  if (SoundManagerZM::Exists()) SoundManagerZM::Instance()->Play("tile-placed");
}

void GameGridZM::Redraw() {
  DrawLines();
  UpdateCounters();
}

// Redraws first, so the board and counters already show the solved state when listeners run. The
// move count is the event's first argument, which GameManagerZM reads by position.
void GameGridZM::AfterChange(bool solved) {
  Redraw();
  if (!solved) return;
  if (GameEventManagerZM* bus = GameEventManagerZM::Instance())
    bus->SendEvent(GameEventManagerZM::EventId_ActiveLevelCompleted, model_.GetCounters().moves);
}

}  // namespace game

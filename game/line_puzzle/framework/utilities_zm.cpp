/*
 * Collects independent helpers over the engine's screen, input, camera and object tree, together
 * with text splitting, file search and hashing. They keep no state between calls, so they need no
 * set order. The two file searches share Entries, which sorts each folder and turns listing errors
 * into a shorter or empty result instead of an exception.
 */
#include "game/line_puzzle/framework/utilities_zm.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <nettle/md5.h>

namespace game::UtilitiesZM {
namespace {

namespace fs = std::filesystem;

// Matches the whole text, with case. A star first tries to stand for nothing, then takes one
// character and stays in play: for "*.txt" and "a.txt" it takes the "a", and the rest matches
// literally.
bool WildcardMatch(const char* pattern, const char* text) {
  if (*pattern == '\0') return *text == '\0';
  if (*pattern == '*') return WildcardMatch(pattern + 1, text) || (*text && WildcardMatch(pattern, text + 1));
  return *text && (*pattern == '?' || *pattern == *text) && WildcardMatch(pattern + 1, text + 1);
}

// Entries of a folder in name order, so searches do not depend on the file system's order.
std::vector<fs::directory_entry> Entries(const fs::path& directory) {
  std::vector<fs::directory_entry> out;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list, and an error midway ends the list with
  // what was read so far.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) out.push_back(*it);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
  return out;
}

}  // namespace

engine::Canvas* GetCanvas(engine::Transform* transform) {
  return transform ? transform->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
}

// Null for every transform, in keeping with canvases drawn directly over the screen.
engine::Camera* GetCanvasCamera(engine::Transform*) { return nullptr; }

double SystemTimeInMilliseconds() {
  using namespace std::chrono;
  // Counted in microseconds first to keep the fraction: 1500 microseconds become 1.5. This is the
  // system clock, so it can jump when the clock is set.
  return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

float WorldHeight() {
  engine::Camera* camera = engine::Camera::main();
  // orthographicSize is half the visible height, so a size of 5 gives 10. Without a main camera
  // the result is 0, which callers must not divide by.
  return camera ? 2 * camera->orthographicSize : 0;
}

float WorldWidth() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? WorldHeight() * camera->aspect() : 0;
}

// Scale against a 1080 by 1920 layout: a screen 540 wide gives 0.5.
float XScale() { return static_cast<float>(engine::Screen::width()) / 1080.0f; }
float YScale() { return static_cast<float>(engine::Screen::height()) / 1920.0f; }

// Without a touch the answer is (0, 0), which cannot be told from a touch at that very point.
engine::Vector2 MousePosition() {
  return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{0, 0};
}

bool MouseDown() {
  return engine::Input::GetMouseButtonDown(0) ||
         (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

bool MouseUp() {
  return engine::Input::GetMouseButtonUp(0) ||
         (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
}

bool MouseNone() { return !engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0; }

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through untouched.
char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

int GCD(int a, int b) {
  // Counts down, so the first common divisor met is the greatest: 12 and 18 stop at 6. The result
  // is at least 1 and can be divided by.
  for (int n = std::min(a, b); n >= 2; --n)
    if (a % n == 0 && b % n == 0) return n;
  return 1;
}

void SetLayer(engine::GameObject* object, int layer, bool applyToChildren) {
  if (!object) return;
  object->layer = layer;
  if (!applyToChildren) return;
  for (engine::GameObject* child : object->children()) SetLayer(child, layer, true);
}

// Splits on line feeds and the delimiter alone: quotes have no meaning and a carriage return stays
// in its field. "a,,b" with a comma gives three fields, the middle one empty. A final line feed
// adds a last line holding one empty field, and so does empty text.
std::vector<std::vector<std::string>> ParseCSVFile(const std::string& text, char delimiter) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (true) {
      const std::size_t cut = line.find(delimiter, from);
      fields.push_back(line.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
      if (cut == std::string::npos) break;
      from = cut + 1;
    }
    lines.push_back(std::move(fields));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

void DestroyAllChildren(engine::GameObject* parent) {
  // Works on a copy of the list, so changes to the parent's children cannot upset the loop.
  std::vector<engine::GameObject*> children = parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(*it);
}

// Compares the name without its last extension, so "level" finds "level.txt". Files of the folder
// itself win over those in subfolders, which are then searched one after another in name order,
// each to its full depth.
std::optional<fs::path> FindFile(const std::string& name, const fs::path& directory) {
  const std::vector<fs::directory_entry> entries = Entries(directory);
  for (const auto& e : entries)
    if (e.is_regular_file() && e.path().stem() == name) return e.path();
  for (const auto& e : entries) {
    if (!e.is_directory()) continue;
    if (auto found = FindFile(name, e.path())) return found;
  }
  return std::nullopt;
}

std::vector<fs::path> GetFilesRecursively(const fs::path& path, const std::string& pattern) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return out;
  // A queue makes the search go level by level, so files nearer the start come first. The pattern
  // is held against the file name only, not the path.
  std::deque<fs::path> folders{path};
  while (!folders.empty()) {
    const fs::path folder = folders.front();
    folders.pop_front();
    for (const auto& e : Entries(folder)) {
      if (e.is_directory())
        folders.push_back(e.path());
      else if (e.is_regular_file() && WildcardMatch(pattern.c_str(), e.path().filename().c_str()))
        out.push_back(e.path());
    }
  }
  return out;
}

std::string CalculateMD5Hash(const std::string& text) {
  // The text as ASCII: each character outside it one '?' (two for one beyond 16 bits,
  // as a UTF-16 text would have it).
  std::string ascii;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
    } else if (byte >= 0xC0) {
      ascii += byte >= 0xF0 ? "??" : "?";
    }
  }
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, ascii.size(), reinterpret_cast<const std::uint8_t*>(ascii.data()));
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&context, MD5_DIGEST_SIZE, digest);
  static constexpr char HEX[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : digest) {
    // The high half of each byte comes first, so 0xAF becomes "af" and the 16 bytes make 32
    // characters.
    hex += HEX[b >> 4];
    hex += HEX[b & 15];
  }
  return hex;
}

// Counter-clockwise where y points up: (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Gives the position of `from` in the local coordinates of `to`; both must be present.
engine::Vector2 SwitchToRectTransform(engine::RectTransform* from, engine::RectTransform* to) {
  // Our canvases draw over the screen, so world space is screen pixels.
  const engine::Vector2 screen{from->position().x, from->position().y};
  engine::Vector2 local{0, 0};
  to->ScreenPointToLocalPoint(screen, local);
  return local;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->color.a = alpha;
}

}  // namespace game::UtilitiesZM

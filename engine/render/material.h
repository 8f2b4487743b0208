#pragma once
// How a surface is drawn: a shader name, a tint, a main texture and named properties.
// Renderers share materials; Renderer::material() gives a renderer its own copy.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string shader = "Standard", std::string name = "");
  // A copy is an independent material with the same values.
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;
  ~Material();

  // The resource at `path`: assets/materials/<path>.json, else a JSON material at
  // <path>.json under assets/ ("Walls/Wall_2"). Cached; nullptr when missing or unreadable.
  static std::shared_ptr<Material> Load(const std::string& path);
  // A material from its JSON form; nullptr with `error` set when the form is wrong.
  // Texture paths are loaded as resources; a missing texture is only a warning.
  static std::shared_ptr<Material> FromJson(const nlohmann::json& json, const std::string& name, std::string& error);

  std::string name;
  std::string shader;
  // Also the colour property "_Color".
  Color color = Color::White();
  // Also the texture property "_MainTex".
  std::shared_ptr<Texture2D> mainTexture;
  // Draw order among materials (geometry 2000, transparent 3000).
  int renderQueue = 2000;
  // Bends the world down away from the camera by "_Curvature" (this when unset) times
  // the square of the distance along z: the road of an endless racer over a hill.
  static constexpr const char* CURVED_WORLD_SHADER = "CurvedWorld";
  static constexpr float DEFAULT_CURVATURE = 0.0005f;
  // Queues from here on are transparent, as in Unity (2450 is alpha-tested geometry).
  static constexpr int TRANSPARENT_QUEUE_START = 2501;

  // Whether what is behind the surface shows through it: a transparent queue, a colour
  // alpha below 1 or a main texture with see-through pixels. The 3D pass draws opaque
  // surfaces first, front to back, without blending, and transparent ones after them,
  // back to front, blended and without writing depth.
  bool isTransparent() const;

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // 0 when the property was never set.
  float GetFloat(const std::string& property) const;
  void SetColor(const std::string& property, const Color& value);
  // Clear (0, 0, 0, 0) when the property was never set.
  Color GetColor(const std::string& property) const;
  void SetVector(const std::string& property, const Vector4& value) { vectors_[property] = value; }
  Vector4 GetVector(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

  // Every property set, by kind, for a back-end to upload.
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, Vector4>& vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture2D>>& textures() const { return textures_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine

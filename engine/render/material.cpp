/*
 * Builds materials from JSON and stores their named properties. Material::Load goes through
 * Resources, with which LoadResource is registered here; that finds the JSON and hands it to
 * FromJson, which fills a fresh material field by field and returns it only if every part is well
 * formed. "_Color" and "_MainTex" are routed to the color and mainTexture members by the setters
 * and getters, so the maps never hold them and code that walks the maps must read those two
 * members as well.
 */
#include "engine/render/material.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
const char* const COLOR_PROPERTY = "_Color";
const char* const MAIN_TEXTURE_PROPERTY = "_MainTex";

// Writes only the entries present, so the caller's defaults stand for the rest; out needs room for
// maxCount floats. A failure part way leaves the earlier numbers written.
bool ReadNumbers(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
  // Alpha defaults to 1, so [1, 0, 0] reads as opaque red.
  float v[4] = {1, 1, 1, 1};
  if (!ReadNumbers(j, 3, 4, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadVector(const nlohmann::json& j, Vector4& out) {
  float v[4] = {0, 0, 0, 0};
  if (!ReadNumbers(j, 2, 4, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

std::shared_ptr<Texture2D> ReadTexture(const nlohmann::json& j, const std::string& material) {
  // The value must already be known to be a string, as get throws on other types; both callers
  // check first.
  auto path = j.get<std::string>();
  auto texture = Texture2D::Load(path);
  if (!texture) Log::Warning("Material '" + material + "': texture '" + path + "' is missing");
  return texture;
}

// Reads one named-property table ("floats": {"_DirtyValue": 0.3}); false with `error` set.
template <class Read>
bool ReadTable(const nlohmann::json& json, const char* key, std::string& error, Read read) {
  auto it = json.find(key);
  // A table that is left out is valid and changes nothing.
  if (it == json.end()) return true;
  if (!it->is_object()) {
    error = std::string("'") + key + "' must be an object";
    return false;
  }
  for (auto& [property, value] : it->items()) {
    if (!read(property, value)) {
      error = std::string("'") + key + "." + property + "' has the wrong form";
      return false;
    }
  }
  return true;
}

std::shared_ptr<Material> LoadResource(const std::string& path) {
  auto json = Resources::LoadJson("materials/" + path);
  if (!json) json = Resources::LoadJson(path);
  if (!json) return nullptr;
  std::string error;
  // The default name is the part after the last slash: "Walls/Wall_2" gives "Wall_2". Without a
  // slash, npos + 1 wraps to 0 and the whole path is kept.
  auto material = Material::FromJson(*json, path.substr(path.find_last_of('/') + 1), error);
  if (!material) Log::Error("Material '" + path + "': " + error);
  return material;
}

// The comma expression runs the registration during static initialisation and gives the constant
// its value.
const bool LOADER_REGISTERED = (Resources::RegisterLoader<Material>(LoadResource), true);
}  // namespace

Material::Material(std::string s, std::string n) : name(std::move(n)), shader(std::move(s)) {}

// Defined here so that every user of materials links this file and with it the loader.
Material::~Material() { (void)LOADER_REGISTERED; }

std::shared_ptr<Material> Material::Load(const std::string& path) { return Resources::Load<Material>(path); }

bool Material::isTransparent() const {
  // The texture is asked last, so a queue or tint that already decides the answer skips that call.
  return renderQueue >= TRANSPARENT_QUEUE_START || color.a < 1 || (mainTexture && mainTexture->hasTranslucentPixels());
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) {
  if (property == COLOR_PROPERTY)
    color = value;
  else
    colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
  if (property == COLOR_PROPERTY) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::Clear() : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? Vector4{0, 0, 0, 0} : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
  if (property == MAIN_TEXTURE_PROPERTY)
    mainTexture = std::move(texture);
  else
    textures_[property] = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
  if (property == MAIN_TEXTURE_PROPERTY) return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  // The two built-in properties always count as present, even when mainTexture is null.
  return property == COLOR_PROPERTY || property == MAIN_TEXTURE_PROPERTY || floats_.count(property) ||
         colors_.count(property) || vectors_.count(property) || textures_.count(property);
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& json, const std::string& name,
                                             std::string& error) {
  if (!json.is_object()) {
    error = "a material is a JSON object";
    return nullptr;
  }
  static const char* const KNOWN[] = {"name", "shader", "color", "mainTexture", "renderQueue",
                                      "floats", "colors", "vectors", "textures"};
  for (auto& [key, value] : json.items()) {
    // An unknown key is only a warning, so a misspelt one leaves its default in place without
    // failing the load.
    if (std::find(std::begin(KNOWN), std::end(KNOWN), key) == std::end(KNOWN))
      Log::Warning("Material '" + name + "': unknown key '" + key + "' ignored");
  }
  auto m = std::make_shared<Material>("Standard", name);
  // Leaves the default when the key is absent; false means only that the value is present but not
  // a string.
  auto text = [&](const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  // The name is read before any texture, because ReadTexture's warning uses it.
  if (!text("name", m->name) || !text("shader", m->shader)) {
    error = "'name' and 'shader' must be texts";
    return nullptr;
  }
  if (auto it = json.find("color"); it != json.end() && !ReadColor(*it, m->color)) {
    error = "'color' must be 3 or 4 numbers";
    return nullptr;
  }
  if (auto it = json.find("renderQueue"); it != json.end()) {
    if (!it->is_number_integer()) {
      error = "'renderQueue' must be an integer";
      return nullptr;
    }
    m->renderQueue = it->get<int>();
  }
  if (auto it = json.find("mainTexture"); it != json.end()) {
    if (!it->is_string()) {
      error = "'mainTexture' must be a resource path";
      return nullptr;
    }
    m->mainTexture = ReadTexture(*it, m->name);
  }
  // The && stops at the first bad table, so error describes that one. The tables come after the
  // top-level keys, so "_Color" under "colors" replaces "color", and "_MainTex" under "textures"
  // replaces "mainTexture".
  bool ok = ReadTable(json, "floats", error,
                      [&](const std::string& p, const nlohmann::json& v) {
                        if (!v.is_number()) return false;
                        m->SetFloat(p, v.get<float>());
                        return true;
                      }) &&
            ReadTable(json, "colors", error,
                      [&](const std::string& p, const nlohmann::json& v) {
                        Color c;
                        if (!ReadColor(v, c)) return false;
                        m->SetColor(p, c);
                        return true;
                      }) &&
            ReadTable(json, "vectors", error,
                      [&](const std::string& p, const nlohmann::json& v) {
                        Vector4 vec;
                        if (!ReadVector(v, vec)) return false;
                        m->SetVector(p, vec);
                        return true;
                      }) &&
            ReadTable(json, "textures", error, [&](const std::string& p, const nlohmann::json& v) {
              if (!v.is_string()) return false;
              // A missing texture is stored as null, so HasProperty still reports the name.
              m->SetTexture(p, ReadTexture(v, m->name));
              return true;
            });
  return ok ? m : nullptr;
}

}  // namespace engine

#pragma once
// The preference store as the game calls it: static calls forwarded to the store set
// with Use(). Without one, an in-memory store that never persists stands in, so code
// that runs without a data folder still works. Main thread only.
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

class Prefs {
 public:
  // The store is not owned and must outlive its use; nullptr selects the in-memory one.
  static void Use(PrefsStore* store);

  static int GetInt(std::string_view key, int default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static bool Save();
};

}  // namespace engine

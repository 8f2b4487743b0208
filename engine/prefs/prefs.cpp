/*
 * Forwards each static call to one PrefsStore, looked up anew every time: the one given to Use(),
 * or a process-wide in-memory fallback. Switching copies nothing across, so values set before
 * Use() stay in the fallback.
 */
#include "engine/prefs/prefs.h"

#include "engine/prefs/prefs_store.h"

namespace engine {
namespace {

PrefsStore* g_store = nullptr;

// The fallback is built on the first call, even when g_store is set.
PrefsStore& Current() {
  static PrefsStore in_memory;
  return g_store ? *g_store : in_memory;
}

}  // namespace

void Prefs::Use(PrefsStore* store) { g_store = store; }

int Prefs::GetInt(std::string_view key, int default_value) { return Current().GetInt(key, default_value); }
float Prefs::GetFloat(std::string_view key, float default_value) { return Current().GetFloat(key, default_value); }
std::string Prefs::GetString(std::string_view key, std::string_view default_value) {
  return Current().GetString(key, default_value);
}

void Prefs::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }

bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }

// On the fallback this returns true although nothing is written.
bool Prefs::Save() { return Current().Save(); }

}  // namespace engine

/*
 * Loads libcurl while the program runs, so a missing library becomes an error text instead of a
 * failed start. OpenOnce opens the file, fills the function table through Find and initialises
 * libcurl. CurlLibrary::Open keeps that one outcome and returns the table or the stored error.
 */
#include "platform/http/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

constexpr const char* LIBRARY_FILE = "libcurl.so.4";

struct Opened {
  CurlLibrary library{};
  bool ok = false;
  std::string error;
};

template <typename F>
bool Find(void* handle, const char* name, F& to, std::string& error) {
  to = reinterpret_cast<F>(dlsym(handle, name));
  // Only the first missing name is kept in the error.
  if (!to && error.empty()) error = std::string(LIBRARY_FILE) + " has no " + name;
  return to != nullptr;
}

Opened OpenOnce() {
  Opened o;
  // Never closed: the process keeps it, like a linked library.
  void* handle = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    o.error = why ? why : std::string("cannot open ") + LIBRARY_FILE;
    return o;
  }
  CurlLibrary& l = o.library;
  std::string& e = o.error;
  bool ok = Find(handle, "curl_global_init", l.global_init, e);
  // &= evaluates its right side even after a miss, so the remaining pointers are still looked up.
  ok &= Find(handle, "curl_easy_init", l.easy_init, e);
  ok &= Find(handle, "curl_easy_setopt", l.easy_setopt, e);
  ok &= Find(handle, "curl_easy_getinfo", l.easy_getinfo, e);
  ok &= Find(handle, "curl_easy_cleanup", l.easy_cleanup, e);
  ok &= Find(handle, "curl_easy_strerror", l.easy_strerror, e);
  ok &= Find(handle, "curl_multi_init", l.multi_init, e);
  ok &= Find(handle, "curl_multi_add_handle", l.multi_add_handle, e);
  ok &= Find(handle, "curl_multi_remove_handle", l.multi_remove_handle, e);
  ok &= Find(handle, "curl_multi_perform", l.multi_perform, e);
  ok &= Find(handle, "curl_multi_info_read", l.multi_info_read, e);
  ok &= Find(handle, "curl_multi_poll", l.multi_poll, e);
  ok &= Find(handle, "curl_multi_wakeup", l.multi_wakeup, e);
  ok &= Find(handle, "curl_multi_cleanup", l.multi_cleanup, e);
  if (!ok) return o;
  // Global setup must precede the other libcurl calls, and call_once in Open keeps it to one run.
  if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    e = std::string(LIBRARY_FILE) + " failed to initialise";
    return o;
  }
  o.ok = true;
  return o;
}

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string& error) {
  static std::once_flag once;
  static Opened opened;
  // Threads arriving together wait for the same attempt. A failure is stored too and not retried;
  // opened is static, so the returned pointer stays valid after the call.
  std::call_once(once, [] { opened = OpenOnce(); });
  if (opened.ok) return &opened.library;
  error = opened.error;
  return nullptr;
}

}  // namespace platform

#pragma once
// libcurl, opened when the first transfer needs it. Linked in, it would load two TLS
// stacks and run their start-up code on every start of the game, which mostly never goes
// on line (reserved host names are answered without it).
#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;

  // The library, opened and initialised once per process; nullptr when it cannot be
  // opened, and `error` says why.
  static const CurlLibrary* Open(std::string& error);
};

}  // namespace platform

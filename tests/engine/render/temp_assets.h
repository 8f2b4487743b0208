/*
 * Gives resource tests real files on disk and a record of what was logged. Write the files first,
 * then call Start, then load resources and query Logged.
 */
#pragma once
// A runtime whose assets folder is a fresh temporary folder that the test fills.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

class TempAssets {
 public:
  TempAssets() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bimbly-render-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    if (!mkdtemp(tmpl.data())) std::abort();
    root_ = tmpl;
    std::filesystem::create_directories(root_ / "assets");
    // The sink holds a pointer to this object, so the destructor has to unset it.
    Log::SetSink([this](LogLevel level, const std::string& text) { logs.push_back({level, text}); });
  }
  ~TempAssets() {
    // The order counts: the runtime goes while its folder and the log sink still exist, and the
    // folder last.
    runtime_.reset();
    Log::SetSink({});
    // With an error code the removal does not throw on file system errors, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void Write(const std::string& relative, const std::string& bytes) {
    auto file = root_ / "assets" / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    Write(relative, std::string(bytes.begin(), bytes.end()));
  }

  // Starts the runtime once the files are written.
  Runtime& Start() {
    RuntimeOptions o;
    o.dataDir = root_ / "data";
    o.cacheDir = root_ / "cache";
    o.assetsDir = root_ / "assets";
    runtime_ = std::make_unique<Runtime>(std::move(o));
    return *runtime_;
  }

  bool Logged(LogLevel level, const std::string& part) const {
    for (auto& [l, t] : logs)
      if (l == level && t.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::pair<LogLevel, std::string>> logs;

 private:
  std::filesystem::path root_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine

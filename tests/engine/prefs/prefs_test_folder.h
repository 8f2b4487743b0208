/*
 * Gives a test its own temporary directory and a log sink that lasts as long as the test: SetUp
 * creates both, Errors filters what the sink gathered, and TearDown takes both away again.
 */
#pragma once
// A fresh folder for one test's preference files, and the engine log captured while
// the test runs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace engine {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

class PrefsTestFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "bimbly-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern names the real folder only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Log::SetSink([this](LogLevel level, const std::string& text) { log_.emplace_back(level, text); });
  }

  void TearDown() override {
    // The sink captures this, so it must be gone before the fixture is destroyed.
    Log::SetSink({});
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path PrefsPath() const { return folder_ / "prefs.sqlite"; }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& [level, text] : log_) {
      if (level == LogLevel::Error) errors.push_back(text);
    }
    return errors;
  }

  std::filesystem::path folder_;
  std::vector<std::pair<LogLevel, std::string>> log_;
};

}  // namespace engine

#pragma once
// A fresh folder for one benchmark run, removed afterwards.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

struct TempData {
  std::filesystem::path dir;
  TempData() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bimbly-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
  }
  ~TempData() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;
};

}  // namespace bench

#pragma once
// User + system time, in seconds, of this process (RUSAGE_SELF, every thread) or of its
// waited-for children (RUSAGE_CHILDREN).
#include <sys/resource.h>

namespace bench {

inline double CpuSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

}  // namespace bench

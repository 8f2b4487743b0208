#pragma once
// Http on libcurl: one worker thread, started with the first transfer, runs every
// transfer at once through a multi handle; results go to the main thread through the
// MainThreadDispatcher. When the runtime ends, transfers still running are dropped
// without a callback and the worker is joined. Settings: platform.http.timeoutSeconds (10), for the whole request.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "platform/http/http.h"

namespace platform {

class MainThreadDispatcher;
struct CurlLibrary;

class CurlHttp : public Http, public engine::Service {
 public:
  explicit CurlHttp(engine::Runtime& runtime);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  static CurlHttp& Current();

  HttpRequestId GetText(const std::string& url, std::function<void(const HttpTextResult&)> done) override;
  HttpRequestId GetImage(const std::string& url, std::function<void(const HttpImageResult&)> done) override;
  void Cancel(HttpRequestId id) override;

  // For requests made from now on.
  void SetTimeout(double seconds) { timeout_seconds_ = seconds; }

 private:
  // Main-thread side of one request: who to tell, and whether they were told.
  struct Answer {
    std::function<void(HttpResultKind, int status, std::string body, std::string error)> deliver;
    bool delivered = false;
  };
  struct Request {
    HttpRequestId id;
    std::string url;
    std::size_t limit;
    long timeoutMs;
    long causeFrame;
    std::shared_ptr<Answer> answer;
  };
  struct Transfer;

  HttpRequestId Start(const std::string& url, std::size_t limit, std::shared_ptr<Answer> answer);
  // Opens libcurl and starts the worker for the first transfer; false when it cannot.
  bool StartWorker();
  void Run();
  void FinishTransfer(Transfer* transfer, int curlCode);
  void Deliver(const Request& request, HttpResultKind kind, int status, std::string body, std::string error);

  MainThreadDispatcher& dispatcher_;
  double timeout_seconds_;
  HttpRequestId next_id_ = 1;
  std::map<HttpRequestId, std::weak_ptr<Answer>> answers_;

  bool tried_library_ = false;
  const CurlLibrary* curl_ = nullptr;
  std::string library_error_;
  void* multi_ = nullptr;  // CURLM*, used by the worker only (and curl_multi_wakeup)
  std::mutex mutex_;
  std::vector<Request> incoming_;
  std::set<HttpRequestId> cancelled_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform

/*
 * Fetches text and images on a libcurl worker thread and reports back on the main thread. GetText
 * and GetImage wrap the caller's callback in an Answer; Start queues it in a Request under mutex_
 * and wakes the worker. Run takes over the queues, drives the transfers and gives finished ones to
 * FinishTransfer, which picks a result kind and posts it through Deliver. The delivered flag, used
 * on the main thread, keeps Cancel and a finished transfer from both calling back.
 */
#include "platform/http/curl_http.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/settings.h"
#include "platform/common/main_thread_dispatcher.h"
#include "platform/http/curl_library.h"

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 5;
// The worker wakes at least this often even when nothing happens on its sockets.
constexpr int POLL_MS = 1000;

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// libcurl holds raw pointers to this object and its error buffer, so it must keep its address
// until the easy handle is cleaned up.
struct CurlHttp::Transfer {
  Request request;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

CurlHttp::CurlHttp(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      timeout_seconds_(engine::Settings::GetFloat("platform.http.timeoutSeconds", 10.0f)) {}

CurlHttp::~CurlHttp() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Wakes a sleeping poll so the join need not wait for POLL_MS. The multi handle is freed last,
  // after Run has removed the easy handles from it.
  curl_->multi_wakeup(Multi(multi_));
  worker_.join();
  curl_->multi_cleanup(Multi(multi_));
}

bool CurlHttp::StartWorker() {
  // One attempt per object: after a failure curl_ stays null and later requests reuse
  // library_error_.
  if (!tried_library_) {
    tried_library_ = true;
    curl_ = CurlLibrary::Open(library_error_);
    if (curl_) {
      // Set before the thread starts, since Run reads multi_ at once.
      multi_ = curl_->multi_init();
      worker_ = std::thread([this] { Run(); });
    }
  }
  return curl_ != nullptr;
}

CurlHttp& CurlHttp::Current() { return engine::Runtime::Current()->GetService<CurlHttp>(); }

HttpRequestId CurlHttp::GetText(const std::string& url, std::function<void(const HttpTextResult&)> done) {
  auto answer = std::make_shared<Answer>();
  answer->deliver = [done = std::move(done)](HttpResultKind kind, int status, std::string body, std::string error) {
    HttpTextResult result;
    result.kind = kind;
    result.status = status;
    result.error = std::move(error);
    if (kind == HttpResultKind::Ok) result.text = std::move(body);
    if (done) done(result);
  };
  return Start(url, TEXT_LIMIT_BYTES, std::move(answer));
}

HttpRequestId CurlHttp::GetImage(const std::string& url, std::function<void(const HttpImageResult&)> done) {
  auto answer = std::make_shared<Answer>();
  answer->deliver = [done = std::move(done)](HttpResultKind kind, int status, std::string body, std::string error) {
    HttpImageResult result;
    result.kind = kind;
    result.status = status;
    result.error = std::move(error);
    if (kind == HttpResultKind::Ok) result.bytes.assign(body.begin(), body.end());
    if (done) done(result);
  };
  return Start(url, IMAGE_LIMIT_BYTES, std::move(answer));
}

HttpRequestId CurlHttp::Start(const std::string& url, std::size_t limit, std::shared_ptr<Answer> answer) {
  // Entries expire once the worker and the posted result let go of the Answer; clearing them here
  // keeps the map from growing.
  std::erase_if(answers_, [](const auto& entry) { return entry.second.expired(); });
  const HttpRequestId id = next_id_++;
  if (NeverResolves(url)) {
    // Answered without the network, but still through the dispatcher like a real result.
    answer->delivered = true;
    dispatcher_.Post([deliver = std::move(answer->deliver), host = HostOf(url)] {
      deliver(HttpResultKind::ConnectionFailed, 0, std::string(), "Could not resolve host: " + host + " (a reserved name)");
    });
    return id;
  }
  if (!StartWorker()) {
    answer->delivered = true;
    dispatcher_.Post([deliver = std::move(answer->deliver), error = library_error_] {
      deliver(HttpResultKind::ConnectionFailed, 0, std::string(), "HTTP is not available: " + error);
    });
    return id;
  }
  answers_[id] = answer;
  // Seconds become whole milliseconds: 10.0 gives 10000, while 0.0002 rounds to 0 and is raised to
  // 1, because libcurl takes 0 as no timeout.
  const long timeout_ms = std::max(1L, std::lround(timeout_seconds_ * 1000.0));
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back({id, url, limit, timeout_ms, dispatcher_.currentFrame(), std::move(answer)});
  }
  curl_->multi_wakeup(Multi(multi_));
  return id;
}

void CurlHttp::Cancel(HttpRequestId id) {
  auto it = answers_.find(id);
  if (it == answers_.end()) return;
  std::shared_ptr<Answer> answer = it->second.lock();
  answers_.erase(it);
  if (!answer || answer->delivered) return;
  // Makes Deliver's lambda drop a result that is already queued for the main thread.
  answer->delivered = true;
  dispatcher_.Post(
      [deliver = std::move(answer->deliver)] { deliver(HttpResultKind::Cancelled, 0, std::string(), "cancelled"); });
  {
    std::lock_guard lock(mutex_);
    // The worker skips the id if the request is still queued, drops it if running and ignores it
    // if finished.
    cancelled_.insert(id);
  }
  curl_->multi_wakeup(Multi(multi_));
}

void CurlHttp::Run() {
  CURLM* multi = Multi(multi_);
  std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
  // The order matters: the easy handle leaves the multi handle and is cleaned up before the
  // Transfer it points to is destroyed.
  auto drop = [&](std::map<HttpRequestId, std::unique_ptr<Transfer>>::iterator it) {
    curl_->multi_remove_handle(multi, it->second->easy);
    curl_->easy_cleanup(it->second->easy);
    return running.erase(it);
  };
  while (true) {
    std::vector<Request> incoming;
    std::set<HttpRequestId> cancelled;
    {
      // Both queues are swapped out under the lock, so the work below does not hold up Start or
      // Cancel.
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      incoming.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    for (auto& request : incoming) {
      if (cancelled.count(request.id)) continue;
      auto transfer = std::make_unique<Transfer>();
      transfer->request = std::move(request);
      CURL* easy = curl_->easy_init();
      transfer->easy = easy;
      curl_->easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
      // Downloaded addresses must not reach local files or other protocols, redirects included.
      curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
      // Keeps libcurl from using signals for timeouts, which do not suit a program with several
      // threads.
      curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->request.timeoutMs);
      curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->request.limit));
      curl_->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
      curl_->easy_setopt(easy, CURLOPT_USERAGENT, "bimbly");
      curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
      curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
      curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
      curl_write_callback write = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Checked as it arrives: a server may send no length, or a false one.
        if (t->body.size() + n > t->request.limit) {
          // The error return aborts the transfer, and the flag lets FinishTransfer report TooLarge
          // instead of a write error. With a limit of 1000 and 900 bytes held, a chunk of 200 is
          // refused.
          t->tooLarge = true;
          return CURL_WRITEFUNC_ERROR;
        }
        t->body.append(data, n);
        return n;
      };
      curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
      curl_->multi_add_handle(multi, easy);
      const HttpRequestId id = transfer->request.id;
      running.emplace(id, std::move(transfer));
    }
    for (HttpRequestId id : cancelled)
      if (auto it = running.find(id); it != running.end()) drop(it);

    int still_running = 0;
    curl_->multi_perform(multi, &still_running);
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Must come before drop, which frees the transfer and its easy handle.
      FinishTransfer(transfer, message->data.result);
      drop(running.find(transfer->request.id));
    }
    // Sleeps until a socket is ready, a wakeup arrives or POLL_MS passes. A wakeup sent before the
    // poll begins makes it return at once, so a request queued in between is not left waiting.
    curl_->multi_poll(multi, nullptr, 0, POLL_MS, nullptr);
  }
  // The runtime is ending: nobody is left to tell.
  while (!running.empty()) drop(running.begin());
}

void CurlHttp::FinishTransfer(Transfer* transfer, int curlCode) {
  long status = 0;
  curl_->easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  const Request& request = transfer->request;
  const auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_OK) {
    // An HTTP error status is still a completed transfer for libcurl, so a 404 arrives here and
    // becomes HttpError without its body.
    if (status >= 200 && status < 300)
      Deliver(request, HttpResultKind::Ok, static_cast<int>(status), std::move(transfer->body), "");
    else
      Deliver(request, HttpResultKind::HttpError, static_cast<int>(status), "",
              "HTTP status " + std::to_string(status));
    return;
  }
  // libcurl may leave the buffer empty; the general text for the code is used then.
  const std::string detail = transfer->error[0] ? transfer->error : curl_->easy_strerror(code);
  if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    Deliver(request, HttpResultKind::TooLarge, static_cast<int>(status), "",
            "the answer is larger than " + std::to_string(request.limit) + " bytes");
  else if (code == CURLE_OPERATION_TIMEDOUT)
    Deliver(request, HttpResultKind::Timeout, static_cast<int>(status), "", detail);
  else
    Deliver(request, HttpResultKind::ConnectionFailed, 0, "", detail);
}

// Worker thread: the answer is handed over, and only the main thread looks inside it.
void CurlHttp::Deliver(const Request& request, HttpResultKind kind, int status, std::string body, std::string error) {
  dispatcher_.PostFrom(request.causeFrame, [answer = request.answer, kind, status, body = std::move(body),
                                            error = std::move(error)]() mutable {
    if (answer->delivered) return;
    // Set before the callback runs, so a Cancel made from inside it does nothing.
    answer->delivered = true;
    auto deliver = std::move(answer->deliver);
    deliver(kind, status, std::move(body), std::move(error));
  });
}

}  // namespace platform

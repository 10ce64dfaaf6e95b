/*
 * Carries a GET from the calling thread to a worker and its answer back. get() keeps the callback
 * under an id and queues only the id and address; run() fetches one job at a time outside the lock
 * and stores the result; pump() matches ids to callbacks again. mutex_ guards the job queue, the
 * results and the busy count. An answer reaches its callback only when pump() is called.
 */
#include "hosts/sdl/http_worker.h"

#include "hosts/sdl/curl_library.h"

namespace silabeo {

namespace {

struct Transfer {
  std::string body;
  std::size_t largest;
  const HttpWorker* worker;
  bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // Checked before appending, so the body never grows past the limit; a body of exactly largest
  // bytes still passes.
  if (t->body.size() + n > t->largest) {
    t->tooLarge = true;
    return 0;  // curl ends the transfer
  }
  t->body.append(data, n);
  return n;
}

// Curl calls this regularly during a transfer, and a nonzero answer aborts it, so shutdown need
// not wait for the timeout.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->worker->stopping() ? 1 : 0;
}

}  // namespace

HttpWorker::HttpWorker(Limits limits) : limits_(limits) {}

HttpWorker::~HttpWorker() {
  {
    // Although stopping_ is atomic, it is set under the mutex: otherwise run() could test it, miss
    // the notify and sleep on, and join() would hang.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    thread_.join();
    CurlLibrary::release();
  }
}

void HttpWorker::get(const std::string& url, std::function<void(const HttpResult&)> done) {
  std::uint64_t id = next_++;
  callbacks_[id] = std::move(done);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({id, url});
    ++busy_;
    // The thread starts with the first request; a worker that is never asked for anything has none
    // to join.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void HttpWorker::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked during the transfer so that get() and pump() do not wait for the network.
    lock.unlock();
    HttpResult result = fetch(job.url);
    lock.lock();
    // Stored before busy_ drops, so once waitUntilIdle() returns, the results are there for
    // pump().
    finished_.emplace_back(job.id, std::move(result));
    --busy_;
    idle_.notify_all();
    // Runs with mutex_ held: the function must not call get(), pump() or unfinished(), which lock
    // it too.
    if (finishedTell_) finishedTell_();
  }
}

HttpResult HttpWorker::fetch(const std::string& url) {
  HttpResult r;
  const CurlLibrary* lib = CurlLibrary::get();
  if (lib == nullptr) {
    r.error = CurlLibrary::why();
    return r;
  }
  CURL* curl = lib->easyInit();
  if (curl == nullptr) {
    r.error = "the web library cannot start";
    return r;
  }
  Transfer t{"", limits_.largestBody, this};
  char errorText[CURL_ERROR_SIZE] = {0};
  lib->easySetopt(curl, CURLOPT_URL, url.c_str());
  lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
  lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
  lib->easySetopt(curl, CURLOPT_TIMEOUT, limits_.totalSeconds);
  lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are not the main thread
  lib->easySetopt(curl, CURLOPT_USERAGENT, "Silabeo");
  lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, collect);
  lib->easySetopt(curl, CURLOPT_WRITEDATA, &t);
  lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  lib->easySetopt(curl, CURLOPT_XFERINFODATA, &t);
  lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = lib->easyPerform(curl);
  // Read before the cleanup, which frees the handle; status stays 0 if no response came.
  lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  lib->easyCleanup(curl);

  if (code != CURLE_OK) {
    r.error = t.tooLarge ? "the answer is larger than " + std::to_string(limits_.largestBody) + " bytes"
                         : (errorText[0] != 0 ? std::string(errorText) : std::string(lib->easyStrerror(code)));
    return r;
  }
  r.body = std::move(t.body);
  // A 404 still counts as a completed transfer: its body is kept, with ok false and the status in
  // error.
  r.ok = r.status >= 200 && r.status < 300;
  if (!r.ok) r.error = "the server answered " + std::to_string(r.status);
  return r;
}

void HttpWorker::pump() {
  std::vector<std::pair<std::uint64_t, HttpResult>> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out so that callbacks run without the lock and may call get() themselves.
    done.swap(finished_);
  }
  for (auto& [id, result] : done) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) continue;
    auto fn = std::move(it->second);
    callbacks_.erase(it);
    if (fn) fn(result);
  }
}

void HttpWorker::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return busy_ == 0; });
}

std::size_t HttpWorker::unfinished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_;
}

}  // namespace silabeo

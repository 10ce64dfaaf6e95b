// Runs web GET requests with libcurl on one worker thread.
// Finished requests wait under a mutex until the main loop collects them, so every
// callback runs on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/network.h"

namespace silabeo {

class HttpWorker {
 public:
  struct Limits {
    long connectSeconds = 5;
    long totalSeconds = 15;
    std::size_t largestBody = 4 * 1024 * 1024;
  };

  HttpWorker() : HttpWorker(Limits{}) {}
  explicit HttpWorker(Limits limits);
  // Ends a request under way at once and joins the thread; callbacks not yet handed back are dropped.
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void get(const std::string& url, std::function<void(const HttpResult&)> done);
  // Called on the worker thread each time a request has finished, so that a main loop asleep
  // until its next event wakes for the answer: it must be safe from any thread. Set it before
  // the first request.
  void onFinished(std::function<void()> tell) { finishedTell_ = std::move(tell); }
  // Calls the callbacks of finished requests. Main thread, between frames.
  void pump();
  // Blocks until every request asked so far has finished (not yet handed back).
  void waitUntilIdle();
  std::size_t unfinished() const;

  // Whether the transfer should stop: the worker is shutting down.
  bool stopping() const { return stopping_.load(); }

 private:
  void run();
  HttpResult fetch(const std::string& url);

  Limits limits_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  struct Job {
    std::uint64_t id;
    std::string url;
  };
  std::deque<Job> jobs_;
  std::vector<std::pair<std::uint64_t, HttpResult>> finished_;
  std::size_t busy_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  // Main thread only: the callbacks never cross to the worker.
  std::map<std::uint64_t, std::function<void(const HttpResult&)>> callbacks_;
  std::uint64_t next_ = 1;
  std::function<void()> finishedTell_;
};

}  // namespace silabeo

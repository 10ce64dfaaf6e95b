// The host's network service: plain web requests that never block a frame.
#pragma once

#include <functional>
#include <string>

namespace silabeo {

struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string error;  // empty when ok
  std::string body;
};

class Network {
 public:
  virtual ~Network() = default;

  // done is called on the thread that runs App::frame, between frames.
  virtual void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
};

// No network: every request fails as an unplugged cable would make it fail. The App hands
// the answer back on its loop, so it may come inside the call here.
class NoNetwork final : public Network {
 public:
  void httpGet(const std::string& url, std::function<void(const HttpResult&)> done) override {
    (void)url;
    if (done) done(HttpResult{false, 0, "no network", ""});
  }
};

}  // namespace silabeo

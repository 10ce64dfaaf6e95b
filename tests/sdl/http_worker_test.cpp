/*
 * Checks HttpWorker against tiny servers on the loopback address, so no outside network is needed.
 * The request is made away from the calling thread, and its result reaches the callback only when
 * pump() is called. fetch() holds that order for the tests: get, wait until idle, see that nothing
 * was delivered yet, then pump.
 */
#include "hosts/sdl/http_worker.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

namespace silabeo {
namespace {

// A web server on the loopback address that answers one request with a fixed reply.
class OneAnswerServer {
 public:
  // Port 0 lets the system pick a free port, which getsockname then reads back for url().
  // Listening starts before the thread does, so a client may connect before accept() is reached.
  explicit OneAnswerServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 1);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[1024];
      // A request may arrive in pieces, so reading goes on until the blank line that ends its
      // headers, or until the client hangs up.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      ssize_t sent = write(c, reply_.data(), reply_.size());
      (void)sent;
      close(c);
    });
  }
  ~OneAnswerServer() {
    // Shutting the socket down wakes an accept() that no client ever reached; otherwise join()
    // would wait forever.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  std::string reply_;
  int fd_;
  int port_ = 0;
  std::thread thread_;
};

// A loopback port that nobody listens on.
int closedPort() {
  // The port is bound only to learn a free number, and closed without ever listening, so a
  // connection to it is refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

std::optional<HttpResult> fetch(HttpWorker& worker, const std::string& url) {
  std::optional<HttpResult> got;
  std::thread::id calledOn;
  // The callback writes to this function's own variables, so it has to be run by the pump() below,
  // before they go out of scope.
  worker.get(url, [&](const HttpResult& r) {
    got = r;
    calledOn = std::this_thread::get_id();
  });
  worker.waitUntilIdle();
  EXPECT_FALSE(got.has_value()) << "a callback ran before the main loop collected it";
  worker.pump();
  // If the callback never ran, calledOn is still the empty id, which no running thread has, so
  // this fails as well.
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  return got;
}

TEST(HttpWorker, AnswersComeBackOnTheMainLoopOnly) {
  struct Case {
    const char* reply;
    bool ok;
    long status;
    const char* body;
  };
  // An HTTP error still carries its status and body: the 404 row expects "no" along with ok false
  // and an error text.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\npong", true, 200, "pong"},
      {"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", true, 204, ""},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno", false, 404, "no"},
      {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", false, 500, ""},
  };
  HttpWorker worker;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    OneAnswerServer server(c.reply);
    auto r = fetch(worker, server.url("/ping"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ok, c.ok);
    EXPECT_EQ(r->status, c.status);
    EXPECT_EQ(r->body, c.body);
    EXPECT_EQ(r->error.empty(), c.ok);
  }
}

TEST(HttpWorker, FailuresAreResultsWithAReason) {
  HttpWorker worker;
  // One address of each kind: a refused connection, a scheme that is not for the web, and text
  // that cannot be read as an address.
  for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closedPort()) + "/",
                                 std::string("file:///etc/hostname"), std::string("not a url at all")}) {
    SCOPED_TRACE(url);
    auto r = fetch(worker, url);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok);
    EXPECT_FALSE(r->error.empty());
    EXPECT_TRUE(r->body.empty());
  }
}

TEST(HttpWorker, AnAnswerLargerThanTheLimitIsAFailure) {
  HttpWorker worker(HttpWorker::Limits{5, 15, 16});
  OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\n" + std::string(40, 'x'));
  auto r = fetch(worker, server.url("/"));
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->ok);
  // The word is checked so that some other failure, such as a refused connection, does not pass
  // for the size limit.
  EXPECT_NE(r->error.find("larger"), std::string::npos);
}

}  // namespace
}  // namespace silabeo

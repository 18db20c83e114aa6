// A web server on the loopback address for tests that open a page in a real browser: it answers
// a GET of its one path with the page and anything else with 404, until it is destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace plevorin {

class LoopbackHttpServer {
 public:
  // Listens on 127.0.0.1 at a port the system picks; nothing when no socket can be had.
  [[nodiscard]] static std::unique_ptr<LoopbackHttpServer> Start(std::string path, std::string page,
                                                                 std::string contentType);
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  // Stops listening and waits for the connections being answered.
  ~LoopbackHttpServer();

  // "http://127.0.0.1:<port>", the scheme and host that the page's own links resolve against.
  [[nodiscard]] std::string Origin() const;
  // The page's address.
  [[nodiscard]] std::string Url() const { return Origin() + path_; }

 private:
  LoopbackHttpServer(int listener, int port, std::string path, std::string page,
                     std::string contentType);
  void Listen();
  void Answer(int connection) const;

  int listener_;
  int port_;
  std::string path_;
  std::string page_;
  std::string contentType_;
  std::atomic<bool> stopping_{false};
  // One per connection, so that an idle one holds up none; only the listening thread adds.
  std::vector<std::thread> answers_;
  std::thread listening_;
};

}  // namespace plevorin

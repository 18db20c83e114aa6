/*
 * Serves one page over HTTP on 127.0.0.1. Start binds a socket to a port the system picks and
 * hands it to the object, whose listening thread polls it and starts one answering thread per
 * accepted connection. Each answer reads the request head, replies with the page or 404, and
 * closes the connection. The destructor sets stopping_, waits for the listener, closes the socket
 * and only then joins the answers.
 */
#include "tests/support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plevorin {
namespace {

// How often the listener looks whether it is to stop, and how long a connection may stay
// silent before its request is given up.
constexpr int kListenPollMs = 100;
constexpr int kRequestWaitMs = 5000;

void SendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    // A failed or refused send ends the reply, and MSG_NOSIGNAL keeps a peer that has hung up from
    // raising SIGPIPE.
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// The request's head, up to the blank line; empty when the peer closes or stays silent.
std::string ReadRequestHead(int socket) {
  std::string head;
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd p{socket, POLLIN, 0};
    if (poll(&p, 1, kRequestWaitMs) <= 0) return {};
    char buffer[2048];
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(n));
  }
  return head;
}

std::string Response(std::string_view status, std::string_view contentType, std::string_view body) {
  std::string response = "HTTP/1.1 ";
  response += status;
  response += "\r\nContent-Type: ";
  response += contentType;
  response += "\r\nContent-Length: " + std::to_string(body.size());
  // Content-Length together with Connection: close lets the browser tell where the body ends, and
  // no-store makes each load fetch the page again.
  response += "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
  response += body;
  return response;
}

}  // namespace

std::unique_ptr<LoopbackHttpServer> LoopbackHttpServer::Start(std::string path, std::string page,
                                                              std::string contentType) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return nullptr;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname below reads back.
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 16) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(listener);
    return nullptr;
  }
  return std::unique_ptr<LoopbackHttpServer>(new LoopbackHttpServer(
      listener, ntohs(address.sin_port), std::move(path), std::move(page), std::move(contentType)));
}

LoopbackHttpServer::LoopbackHttpServer(int listener, int port, std::string path, std::string page,
                                       std::string contentType)
    : listener_(listener),
      port_(port),
      path_(std::move(path)),
      page_(std::move(page)),
      contentType_(std::move(contentType)),
      listening_([this] { Listen(); }) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  // The listener sees stopping_ within kListenPollMs, and once it is joined nothing adds to
  // answers_, so the loop below joins the final set.
  listening_.join();
  close(listener_);
  for (std::thread& answer : answers_) answer.join();
}

std::string LoopbackHttpServer::Origin() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::Listen() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, kListenPollMs) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answers_.emplace_back([this, connection] { Answer(connection); });
  }
}

void LoopbackHttpServer::Answer(int connection) const {
  const std::string head = ReadRequestHead(connection);
  if (!head.empty()) {
    // The path must match exactly up to the space: with path_ "/a", "GET /a HTTP/1.1" gets the
    // page, but "GET /ab" or "GET /a?x" gets 404.
    const bool found = head.starts_with("GET " + path_ + " ");
    SendAll(connection, found ? Response("200 OK", contentType_, page_)
                              : Response("404 Not Found", "text/plain", "not found\n"));
  }
  close(connection);
}

}  // namespace plevorin

#include "support/x_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <list>
#include <vector>

namespace fv::testing {

namespace {

bool send_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
    if (w <= 0) return false;
    p += w, n -= static_cast<size_t>(w);
  }
  return true;
}

int connect_local(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.size() >= sizeof a.sun_path) return -1;
  std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// One connection: the client's bytes are read as X requests only where a cut is asked for.
struct Link {
  Link(int c, int s) : client(c), server(s) {}
  int client, server;
  std::string unsent;  // the client's bytes not yet passed on
  size_t passing = 0;  // bytes of the current request (or setup) still to pass on unread
  bool set_up = false, lsb = true;

  unsigned u16(size_t at) const {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(unsent[at + i]); };
    return lsb ? b(0) | b(1) << 8 : b(0) << 8 | b(1);
  }
  std::uint64_t u32(size_t at) const {
    return lsb ? u16(at) | static_cast<std::uint64_t>(u16(at + 2)) << 16
               : static_cast<std::uint64_t>(u16(at)) << 16 | u16(at + 2);
  }

  // Passes on what came from the client; false once the connection is to be cut.
  bool from_client(int cut_at) {
    while (!unsent.empty()) {
      if (cut_at < 0) passing = unsent.size();
      if (passing > 0) {
        const size_t n = std::min(passing, unsent.size());
        if (!send_all(server, unsent.data(), n)) return false;
        unsent.erase(0, n);
        passing -= n;
        continue;
      }
      const auto padded = [](size_t n) { return (n + 3) / 4 * 4; };
      if (!set_up) {
        if (unsent.size() < 12) return true;
        lsb = unsent[0] == 'l';
        passing = 12 + padded(u16(6)) + padded(u16(8));
        set_up = true;
        continue;
      }
      if (unsent.size() < 4) return true;
      if (static_cast<unsigned char>(unsent[0]) == cut_at) return false;
      const unsigned units = u16(2);
      if (units == 0 && unsent.size() < 8) return true;  // a big request's length follows
      passing = std::max<std::uint64_t>(4, (units ? units : u32(4)) * 4);
    }
    return true;
  }
};

// Relays until it is killed, telling `counts` its number of connections each time it changes.
[[noreturn]] void relay(int listener, const std::string& server, int cut_at, int counts) {
  std::list<Link> links;
  const auto cut = [](Link& l) {
    ::close(l.client);
    ::close(l.server);
    l.client = l.server = -1;
  };
  for (size_t told = 0;;) {
    std::vector<pollfd> fds = {{listener, POLLIN, 0}};
    for (const Link& l : links) {
      fds.push_back({l.client, POLLIN, 0});
      fds.push_back({l.server, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), -1) < 0) continue;
    size_t i = 1;
    for (Link& l : links) {
      const short from_client = fds[i++].revents, from_server = fds[i++].revents;
      char buf[65536];
      if (from_server) {
        const ssize_t n = ::read(l.server, buf, sizeof buf);
        if (n <= 0 || !send_all(l.client, buf, static_cast<size_t>(n))) {
          cut(l);  // the server ended, or the client went
          continue;
        }
      }
      if (from_client) {
        const ssize_t n = ::read(l.client, buf, sizeof buf);
        if (n > 0) l.unsent.append(buf, static_cast<size_t>(n));
        if (n <= 0 || !l.from_client(cut_at)) cut(l);
      }
    }
    links.remove_if([](const Link& l) { return l.client < 0; });
    // A new one after the polled ones are served, so it is polled from the next turn.
    if (fds[0].revents & POLLIN) {
      const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      const int to = client >= 0 ? connect_local(server) : -1;
      if (to >= 0) links.emplace_back(client, to);
      else if (client >= 0) ::close(client);
    }
    if (links.size() != told) {
      told = links.size();
      const char count = static_cast<char>(std::min<size_t>(told, 100));
      (void)!::write(counts, &count, 1);
    }
  }
}

// A listener on the family's loopback at port 6000 + N, for the first N from 100 that is free;
// -1 when none is.
int listen_on_loopback(XRelay::Family family, int& number) {
  const bool v6 = family == XRelay::Family::v6;
  const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  for (int n = 100; fd >= 0 && n < 1000; ++n) {
    sockaddr_storage a{};
    socklen_t size = 0;
    if (v6) {
      auto& a6 = reinterpret_cast<sockaddr_in6&>(a);
      a6.sin6_family = AF_INET6;
      a6.sin6_port = htons(static_cast<uint16_t>(6000 + n));
      a6.sin6_addr = in6addr_loopback;
      size = sizeof a6;
    } else {
      auto& a4 = reinterpret_cast<sockaddr_in&>(a);
      a4.sin_family = AF_INET;
      a4.sin_port = htons(static_cast<uint16_t>(6000 + n));
      a4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      size = sizeof a4;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), size) == 0 && ::listen(fd, 8) == 0) {
      number = n;
      return fd;
    }
    // Without the address itself no port will do.
    if (errno == EADDRNOTAVAIL || errno == EAFNOSUPPORT) break;
  }
  if (fd >= 0) ::close(fd);
  return -1;
}

}  // namespace

bool XRelay::has_loopback(Family family) {
  int number = 0;
  const int fd = listen_on_loopback(family, number);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

XRelay::XRelay(const VirtualDisplay& to, Family family, int cut_at) {
  if (!to.up()) return;
  const std::string server = to.socket_path();
  int number = 0;
  const int listener = listen_on_loopback(family, number);
  if (listener >= 0) process_.emplace([&](int tell) { relay(listener, server, cut_at, tell); });
  if (listener >= 0) ::close(listener);
  const std::string host = family == Family::v6 ? "[::1]" : "127.0.0.1";
  if (process_ && process_->running()) name_ = host + ":" + std::to_string(number);
}

bool XRelay::all_ended_within(std::chrono::milliseconds limit) {
  if (!up()) return false;
  const int counts = process_->told();
  const auto until = std::chrono::steady_clock::now() + limit;
  for (auto now = std::chrono::steady_clock::now(); last_count_ != 0 && now < until; now = std::chrono::steady_clock::now()) {
    pollfd p{counts, POLLIN, 0};
    const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count());
    char count = 0;
    if (::poll(&p, 1, std::max(ms, 1)) == 1 && ::read(counts, &count, 1) == 1) last_count_ = count;
    else if (p.revents & (POLLHUP | POLLERR)) break;
  }
  return last_count_ == 0;
}

}  // namespace fv::testing

/*
 * Answers HTTP requests from a background thread that starts with the object and ends with it. The
 * thread accepts one client at a time, reads its request headers, looks the path up among the
 * routes and sends one response before closing. Tests add routes from their own thread while it
 * runs, so the route table is guarded by a mutex, and the stop flag and connection count are
 * atomic.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Keldo::Testing {

// A one-thread HTTP server on 127.0.0.1 for network tests: answers each path with a fixed
// status and body, optionally after a delay (cut short when the server stops).
class TestHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        int delayMs = 0;
        std::string headers = ""; // extra header lines, each ending in "\r\n"
    };

    TestHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Port 0 in the zeroed address lets the kernel pick a free one, which getsockname() reads
        // back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(listener_, 16);
        // Started last, because run() needs the listening socket.
        thread_ = std::thread([this] { run(); });
    }

    // The thread's loops look at the flag between short waits. The join comes before the close, so
    // the thread cannot use a closed descriptor.
    ~TestHttpServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }

    void route(const std::string& path, Route r) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(r);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int connections() const { return connections_; }

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    void run() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit lets the loop look at stopping_ when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++connections_;
            // Served in this same thread, so a delayed route holds back the clients after it.
            serve(client);
            ::close(client);
        }
    }

    void serve(int client) {
        std::string request;
        char buf[4096];
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Reads up to the blank line that ends the headers; a request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && !stopping_ && std::chrono::steady_clock::now() < deadline) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        size_t start = request.find(' ');
        size_t end = request.find(' ', start + 1);
        if (start == std::string::npos || end == std::string::npos) return;
        // In "GET /hello HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from 4:
        // "/hello". A query string would stay part of the key.
        std::string path = request.substr(start + 1, end - start - 1);
        Route r{404, "no such route"};
        {
            std::lock_guard lock(mutex_);
            // Copied under the lock, so the delay and the sending below run without it.
            if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
        }
        for (int waited = 0; waited < r.delayMs && !stopping_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stopping_) return;
        // The extra headers bring their own line ends, so the "\r\n" after them is the blank line
        // before the body.
        std::string response = "HTTP/1.1 " + std::to_string(r.status) + " Status\r\nContent-Length: " +
                               std::to_string(r.body.size()) + "\r\nConnection: close\r\n" + r.headers + "\r\n" + r.body;
        for (size_t sent = 0; sent < response.size();) {
            // send() may take just part of the data, hence the loop. MSG_NOSIGNAL makes a client
            // that has left an error return instead of a SIGPIPE.
            ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
};

} // namespace Keldo::Testing

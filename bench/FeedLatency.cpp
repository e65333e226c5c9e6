// A click to its message on the live feed's push stream, as a stream overlay gets it: an XTest
// click on the own-hit button (the next on own repair, so every click changes the state), then
// the time until the stream's next message has arrived whole on a client of /events.
//   usage: feed-latency WINDOW_ID PORT CLICKS
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "XClick.h"

namespace {

using bench::Clock;

constexpr int kOwnHitX = 77, kOwnHitY = 42;
constexpr int kOwnRepairX = 96, kOwnRepairY = 66;

// Reads until a whole "data:" message is in `pending`, within `limit`; false when none came.
bool NextMessage(int socket, std::string& pending, std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        for (std::size_t at; (at = pending.find("\n\n")) != std::string::npos;) {
            const bool data = pending.compare(0, 5, "data:") == 0;
            pending.erase(0, at + 2);
            if (data) {
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        pollfd wait{socket, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[65536];
        const ssize_t got = read(socket, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: feed-latency WINDOW_ID PORT CLICKS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int port = std::atoi(argv[2]);
    const int clicks = std::atoi(argv[3]);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::printf("no feed on port %d\n", port);
        return 1;
    }
    const std::string request =
        "GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    if (write(client, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        return 1;
    }
    std::string pending;
    // The head, then the whole state.
    for (std::size_t head; (head = pending.find("\r\n\r\n")) == std::string::npos;) {
        char buffer[4096];
        const ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) {
            return 1;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    pending.erase(0, pending.find("\r\n\r\n") + 4);
    if (!NextMessage(client, pending, std::chrono::seconds(2))) {
        std::printf("the stream sent no state\n");
        return 1;
    }
    std::vector<double> latencies;
    int missed = 0;
    for (int i = 0; i < clicks; ++i) {
        const bool hit = i % 2 == 0;
        const Clock::time_point released = bench::ClickAt(
            display, window, hit ? kOwnHitX : kOwnRepairX, hit ? kOwnHitY : kOwnRepairY);
        if (NextMessage(client, pending, std::chrono::seconds(2))) {
            latencies.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - released).count());
        } else {
            ++missed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    if (latencies.empty()) {
        std::printf("no click reached the stream\n");
        return 1;
    }
    bench::PrintLatencies(latencies, missed, "without a message");
    return missed == 0 ? 0 : 1;
}

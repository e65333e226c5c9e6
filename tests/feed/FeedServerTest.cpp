#include "feed/FeedServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "FakeFeed.h"

namespace brine {
namespace {

using namespace std::chrono_literals;

// A client socket on the server's port; -1 when it could not connect.
int Connect(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void Send(int fd, const std::string& text) {
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// What arrives within `wait`, until the server closes or `until` is in it.
std::string Receive(int fd, std::chrono::milliseconds wait, std::string_view until = {}) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end &&
           (until.empty() || got.find(until) == std::string::npos)) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

bool ClosedWithin(int fd, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 20) > 0) {
            char buffer[4096];
            if (read(fd, buffer, sizeof buffer) <= 0) {
                return true;
            }
        }
    }
    return false;
}

struct Served {
    test::FakeCrypto crypto;
    std::function<void(std::string)> unanswered;
    std::unique_ptr<FeedServer> server;
    std::uint16_t port = 0;
    std::string token = "right";

    explicit Served(FeedLimits limits) {
        server = std::make_unique<FeedServer>(
            crypto,
            [this](PlayerAction, std::function<void(std::string)> answer) {
                unanswered = std::move(answer);  // the window never answers
            },
            "<html></html>", limits);
        server->Publish("{\"before\":1}");  // before the start: harmless, and not kept
        std::string why;
        EXPECT_TRUE(server->Start(0, why)) << why;
        port = server->Port();
        server->SetSecretHash(*FeedTokenHash(crypto, token));
    }
    std::string Head(const std::string& request) const {
        return request + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
    }
};

FeedLimits Short() {
    FeedLimits limits;
    limits.connections = 3;
    limits.requestTime = 300ms;
    limits.writeTime = 300ms;
    limits.keepAlive = 200ms;
    limits.answerTime = 300ms;
    limits.waitingEvents = 4;
    return limits;
}

// Every client is bounded: an idle one and a slow one are dropped, one past the bound is
// closed at once, an action the window never answers gets 503, and one that does not read its
// stream is dropped with its waiting events.
TEST(FeedServer, BoundsEveryClient) {
    Served s(Short());
    const int idle = Connect(s.port);
    EXPECT_TRUE(ClosedWithin(idle, 3000ms)) << "an idle connection is dropped";
    close(idle);

    {
        FeedLimits patient = Short();
        patient.requestTime = 10s;  // so the three held are not dropped for idling meanwhile
        Served bound(patient);
        const int held[] = {Connect(bound.port), Connect(bound.port), Connect(bound.port)};
        const int past = Connect(bound.port);
        EXPECT_TRUE(ClosedWithin(past, 2000ms)) << "one past the bound is closed";
        for (const int fd : held) {
            EXPECT_FALSE(ClosedWithin(fd, 20ms)) << "those within it stay";
            close(fd);
        }
        close(past);
    }

    const int action = Connect(s.port);
    Send(action, s.Head("POST /action/own-hit") + "Authorization: Bearer right\r\n\r\n");
    EXPECT_EQ(Receive(action, 3000ms, "\r\n").substr(0, 12), "HTTP/1.1 503");
    close(action);
    ASSERT_TRUE(s.unanswered);
    s.unanswered("ok\n");  // too late: answered already, and nothing breaks

    const int stalled = Connect(s.port);
    const int size = 4096;
    setsockopt(stalled, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    Send(stalled, s.Head("GET /events") + "\r\n");
    std::this_thread::sleep_for(100ms);
    // States keep coming, more than the system's buffers hold: the stream's writes stall.
    const std::string big(64 * 1024, 'x');
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (s.server->Connections() > 0 && std::chrono::steady_clock::now() < end) {
        s.server->Publish("{\"filler\":\"" + big + "\"}");
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(s.server->Connections(), 0) << "a stream that is not read is dropped";
    close(stalled);
}

// A stream gets the state, then each one published, in order; a second header of the Host is
// refused; stopping with a stream open and the server gone before a late answer break nothing.
TEST(FeedServer, StreamsInOrderAndStopsCleanly) {
    Served s(FeedLimits{});
    s.server->Publish("{\"n\":0}");
    std::this_thread::sleep_for(50ms);
    const int stream = Connect(s.port);
    Send(stream, s.Head("GET /events") + "\r\n");
    EXPECT_NE(Receive(stream, 1000ms, "{\"n\":0}").find("data: {\"n\":0}\n\n"), std::string::npos);
    s.server->Publish("{\"n\":1}");
    s.server->Publish("{\"n\":2}");
    EXPECT_NE(Receive(stream, 1000ms, "{\"n\":2}").find("data: {\"n\":1}\n\ndata: {\"n\":2}\n\n"),
              std::string::npos);

    const int twice = Connect(s.port);
    Send(twice, s.Head("GET /state") + "Host: attacker.example\r\n\r\n");
    EXPECT_EQ(Receive(twice, 1000ms, "\r\n").substr(0, 12), "HTTP/1.1 400");
    close(twice);

    const int action = Connect(s.port);
    Send(action, s.Head("POST /action/reset") + "Authorization: Bearer right\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    s.server->Stop();
    EXPECT_TRUE(ClosedWithin(stream, 500ms));
    s.server->Publish("{\"n\":3}");  // after the stop: harmless
    s.server.reset();
    ASSERT_TRUE(s.unanswered);
    s.unanswered("ok\n");  // the server is gone: the answer goes nowhere
    close(stream);
    close(action);
}

}  // namespace
}  // namespace brine

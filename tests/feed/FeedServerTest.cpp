#include "feed/FeedServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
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

// The same over ::1; -1 when it could not connect (or the system has no IPv6).
int ConnectV6(std::uint16_t port) {
    const int fd = socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    address.sin6_addr = in6addr_loopback;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Another program's socket listening on [::1]:port alone (IPv6 only); -1 without IPv6.
int ListenV6Only(std::uint16_t port) {
    const int fd = socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    const int on = 1;
    setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    address.sin6_addr = in6addr_loopback;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A free port, found by letting the system choose one for 127.0.0.1 and giving it back.
std::uint16_t FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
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
    // What the window was handed; by default it never answers.
    std::function<void(std::string)> unanswered;
    std::shared_ptr<FeedTicket> ticket;
    // What the window does with an action on the server's thread, where a test wants it to.
    std::function<void(std::function<void(std::string)>&)> window;
    std::vector<std::string> faults;
    std::mutex faultsMutex;
    std::unique_ptr<FeedServer> server;
    std::uint16_t port = 0;
    std::string token = "right";

    explicit Served(FeedLimits limits, std::string first = "{\"first\":1}") {
        server = std::make_unique<FeedServer>(
            crypto,
            [this](PlayerAction, std::shared_ptr<FeedTicket> handed,
                   std::function<void(std::string)> answer) {
                ticket = std::move(handed);
                unanswered = std::move(answer);
                if (window) {
                    window(unanswered);
                }
            },
            [this](std::string what) {
                const std::lock_guard<std::mutex> lock(faultsMutex);
                faults.push_back(std::move(what));
            },
            "<html></html>", limits);
        server->Publish("{\"before\":1}");  // before the start: harmless, and not kept
        const std::optional<FeedRefusal> refused = server->Start(0, std::move(first));
        EXPECT_FALSE(refused) << refused->why;
        port = server->Port();
        server->SetSecretHash(*FeedTokenHash(crypto, token));
    }
    std::size_t Faults() {
        const std::lock_guard<std::mutex> lock(faultsMutex);
        return faults.size();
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

    {
        // A bound for each address as well, as the phone remote sets: loopback is one address.
        FeedLimits each = Short();
        each.requestTime = 10s;
        each.connections = 8;
        each.connectionsPerAddress = 2;
        Served bound(each);
        const int held[] = {Connect(bound.port), Connect(bound.port)};
        const int past = Connect(bound.port);
        EXPECT_TRUE(ClosedWithin(past, 2000ms)) << "one past the address's bound is closed";
        close(held[0]);
        const auto room = std::chrono::steady_clock::now() + 2s;
        while (bound.server->Connections() > 1 && std::chrono::steady_clock::now() < room) {
            std::this_thread::sleep_for(10ms);
        }
        const int again = Connect(bound.port);
        EXPECT_FALSE(ClosedWithin(again, 100ms)) << "a closed one makes room again";
        close(again);
        close(held[1]);
        close(past);
    }

    const int action = Connect(s.port);
    Send(action, s.Head("POST /action/own-hit") + "Authorization: Bearer right\r\n\r\n");
    EXPECT_EQ(Receive(action, 3000ms, "\r\n").substr(0, 12), "HTTP/1.1 503");
    close(action);
    ASSERT_TRUE(s.unanswered);
    EXPECT_FALSE(s.ticket->Take()) << "a 503 withdrew it: the window never runs it";
    s.unanswered("ok\n");  // too late: answered already, and nothing breaks

    const int stalled = Connect(s.port);
    const int size = 4096;
    setsockopt(stalled, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    Send(stalled, s.Head("GET /events") + "\r\n");
    // The stream was taken: its head and the first state came, and then it is read no more.
    const std::string opened = Receive(stalled, 1000ms, "data: ");
    ASSERT_EQ(opened.substr(0, 12), "HTTP/1.1 200") << opened;
    ASSERT_NE(opened.find("text/event-stream"), std::string::npos);
    EXPECT_EQ(s.server->Connections(), 1);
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

// An action the window took before the server's wait ended ran: it is not withdrawn, and its
// late reply is still waited for; one the window refused answers 409 with the reason.
TEST(FeedServer, ATakenActionIsWaitedForAndARefusedOneAnswers409) {
    Served s(Short());
    s.window = [&s](std::function<void(std::string)>&) { EXPECT_TRUE(s.ticket->Take()); };
    const int taken = Connect(s.port);
    Send(taken, s.Head("POST /action/own-hit") + "Authorization: Bearer right\r\n\r\n");
    std::this_thread::sleep_for(450ms);  // past the answer time
    s.unanswered("ok\n");
    EXPECT_EQ(Receive(taken, 1000ms, "\r\n").substr(0, 12), "HTTP/1.1 200");
    close(taken);

    s.window = [](std::function<void(std::string)>& answer) {
        answer("error: an error box is open\n");
    };
    const int refused = Connect(s.port);
    Send(refused, s.Head("POST /action/own-hit") + "Authorization: Bearer right\r\n\r\n");
    const std::string reply = Receive(refused, 1000ms, "open\n");
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 409");
    EXPECT_NE(reply.find("error: an error box is open"), std::string::npos);
    close(refused);
}

// The first state is served from the first request, before anything was published; every
// answer carries the security headers, and the page its content security policy.
TEST(FeedServer, ServesTheFirstStateWithItsSecurityHeaders) {
    Served s(FeedLimits{});
    const int state = Connect(s.port);
    Send(state, s.Head("GET /state") + "\r\n");
    const std::string answer = Receive(state, 1000ms, "}");
    close(state);
    EXPECT_NE(answer.find("\r\n\r\n{\"first\":1}"), std::string::npos) << answer;
    for (const char* header :
         {"X-Content-Type-Options: nosniff", "Referrer-Policy: no-referrer",
          "Cross-Origin-Resource-Policy: same-origin", "Cache-Control: no-store"}) {
        EXPECT_NE(answer.find(header), std::string::npos) << header;
    }
    EXPECT_EQ(answer.find("Content-Security-Policy"), std::string::npos);
    const int page = Connect(s.port);
    Send(page, s.Head("GET /") + "\r\n");
    const std::string html = Receive(page, 1000ms, "</html>");
    close(page);
    EXPECT_NE(html.find("Content-Security-Policy: default-src 'none'"), std::string::npos) << html;
    EXPECT_NE(html.find("X-Frame-Options: SAMEORIGIN"), std::string::npos);
    EXPECT_NE(html.find("X-Content-Type-Options: nosniff"), std::string::npos);
}

// It listens on ::1 as well as 127.0.0.1, or on neither: a port another program holds on
// either address (here [::1] alone, as an IPv6-only socket) keeps the feed off and is named.
TEST(FeedServer, ListensOnBothAddressesOrOnNeither) {
    Served s(FeedLimits{});
    const int v6 = ConnectV6(s.port);
    if (v6 < 0) {
        GTEST_SKIP() << "this system has no ::1";
    }
    Send(v6, "GET /state HTTP/1.1\r\nHost: [::1]:" + std::to_string(s.port) + "\r\n\r\n");
    EXPECT_EQ(Receive(v6, 1000ms, "}").substr(0, 12), "HTTP/1.1 200");
    close(v6);

    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::uint16_t port = FreePort();
        const int other = ListenV6Only(port);
        if (other < 0) {
            continue;  // taken meanwhile: another port
        }
        test::FakeCrypto crypto;
        FeedServer server(
            crypto, [](PlayerAction, std::shared_ptr<FeedTicket>, auto) {}, [](std::string) {},
            "<html></html>");
        const std::optional<FeedRefusal> refused = server.Start(port, "{}");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->why.substr(0, refused->why.find(" cannot")),
                  "[::1]:" + std::to_string(port));
        const int v4 = Connect(port);
        EXPECT_EQ(v4, -1) << "nothing listens on 127.0.0.1 either";
        if (v4 >= 0) {
            close(v4);
        }
        close(other);

        const int taken = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(taken, 4), 0);
        FeedServer second(
            crypto, [](PlayerAction, std::shared_ptr<FeedTicket>, auto) {}, [](std::string) {},
            "<html></html>");
        const std::optional<FeedRefusal> inUse = second.Start(port, "{}");
        ASSERT_TRUE(inUse);
        EXPECT_EQ(inUse->why.substr(0, inUse->why.find(" cannot")),
                  "127.0.0.1:" + std::to_string(port));
        EXPECT_FALSE(inUse->passing) << "on Linux a port in use is another program's";
        close(taken);
        return;
    }
    FAIL() << "no free port to try";
}

// A handler that throws on the server's thread is told of, and the serving goes on.
TEST(FeedServer, AFaultOnItsThreadIsToldAndServingGoesOn) {
    Served s(Short());
    s.window = [](std::function<void(std::string)>&) { throw std::runtime_error("bad luck"); };
    const int action = Connect(s.port);
    Send(action, s.Head("POST /action/own-hit") + "Authorization: Bearer right\r\n\r\n");
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (s.Faults() == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(s.Faults(), 1u);
    EXPECT_EQ(s.faults[0], "bad luck");
    close(action);
    const int state = Connect(s.port);
    Send(state, s.Head("GET /state") + "\r\n");
    EXPECT_EQ(Receive(state, 1000ms, "}").substr(0, 12), "HTTP/1.1 200");
    close(state);
}

// Bytes a stream's client sends anyway, an urgent one and plain ones, are passed over: the
// server's thread, which serves everyone else and which Stop joins, is never held by them.
TEST(FeedServer, AStreamClientNeverHoldsTheServersThread) {
    Served s(FeedLimits{});
    const int stream = Connect(s.port);
    Send(stream, s.Head("GET /events") + "\r\n");
    ASSERT_NE(Receive(stream, 1000ms, "data: ").find("data: "), std::string::npos);
    ASSERT_EQ(send(stream, "!", 1, MSG_OOB), 1);
    Send(stream, "more bytes");
    std::this_thread::sleep_for(100ms);
    const int state = Connect(s.port);
    Send(state, s.Head("GET /state") + "\r\n");
    EXPECT_EQ(Receive(state, 2000ms, "}").substr(0, 12), "HTTP/1.1 200")
        << "the server's thread is held";
    close(state);
    s.server->Publish("{\"n\":1}");
    EXPECT_NE(Receive(stream, 1000ms, "{\"n\":1}").find("{\"n\":1}"), std::string::npos)
        << "the stream goes on";
    s.server->Stop();  // returns: the thread it joins is free
    close(stream);
}

}  // namespace
}  // namespace brine

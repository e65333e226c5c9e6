#include "app/LocalSocket.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace brine {
namespace {

using namespace std::chrono_literals;

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/brinecount-socket.XXXXXX";
        path = ::mkdtemp(name);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

// The route's sockets: a round trip; made for this user alone; a socket nobody listens on and
// one that is not there are refused at once, a full queue is no answer; a peer that closes
// gives an empty read, not a wait.
TEST(LocalSocket, ReachesListensAndRefusesAsTheRouteNeeds) {
    Folder folder;
    const std::string path = folder.path + "/w.sock";
    std::string error;
    SocketHandle listening = ListenAt(path, error);
    ASSERT_TRUE(listening) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SocketHandle client;
    ASSERT_EQ(ConnectTo(path, 1000ms, client), Reached::Connected);
    bool outOfDescriptors = true;
    SocketHandle served = AcceptNext(listening.Get(), outOfDescriptors);
    ASSERT_TRUE(served);
    EXPECT_FALSE(outOfDescriptors);
    EXPECT_TRUE(SameUser(served.Get()));
    EXPECT_TRUE(WriteAll(client.Get(), "own-hit\n", 1000ms));
    EXPECT_EQ(ReadWithin(served.Get(), 1000ms), "own-hit\n");
    served = SocketHandle();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadWithin(client.Get(), 5000ms), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms) << "a closed peer is no wait";

    // A queue that takes no more: the window is there, and busy.
    std::vector<SocketHandle> waiting;
    for (int k = 0; k < 64; ++k) {
        SocketHandle one;
        if (ConnectTo(path, 0ms, one) != Reached::Connected) {
            break;
        }
        waiting.push_back(std::move(one));
    }
    SocketHandle late;
    EXPECT_EQ(ConnectTo(path, 100ms, late), Reached::NoAnswer);

    listening = SocketHandle();  // the window went, leaving its file
    EXPECT_EQ(ConnectTo(path, 1000ms, late), Reached::Refused);
    EXPECT_EQ(ConnectTo(folder.path + "/none.sock", 1000ms, late), Reached::Refused);
}

}  // namespace
}  // namespace brine

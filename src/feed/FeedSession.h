// One connection to a server: requests read one at a time within the time limit, each judged by
// the server's judge, answered, or turned into a push stream.
#pragma once

#include <array>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "feed/FeedServerCore.h"
#include "feed/FeedTicket.h"

namespace brine {

class FeedSession : public std::enable_shared_from_this<FeedSession> {
  public:
    // The core outlives its sessions: each goes with the server's context, or before.
    // `from`: the client's address, counted while the session lasts; "" for none.
    FeedSession(FeedServerCore* core, boost::asio::ip::tcp::socket socket, std::string from = {});
    ~FeedSession();
    FeedSession(const FeedSession&) = delete;
    FeedSession& operator=(const FeedSession&) = delete;

    void Read();
    // A state for the push stream; the oldest waiting are dropped past the bound.
    void Push(const std::shared_ptr<const std::string>& state);
    // The window's reply to an action.
    void Answered(const std::string& reply, bool again);
    // The key its judge gave its push stream.
    const std::string& Key() const { return key_; }
    void Close();

  private:
    FeedServerCore* core_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    std::deque<std::string> waiting_;
    std::string writing_;
    std::string key_;
    std::string from_;
    bool streaming_ = false;
    bool busy_ = false;
    boost::asio::steady_timer keepAlive_;
    std::shared_ptr<FeedTicket> ticket_;  // the action waiting for the window
    std::array<char, 256> ignored_{};     // what a stream's client sends, passed over

    void Judge(boost::beast::error_code error);
    void Act(PlayerAction action, bool again);
    // The window did not answer within the limit: withdrawn, or, when it took the action
    // already, one more wait for its reply.
    void AnswerLate(bool again, bool taken);
    // `page`: the page's policy, for a page; none for anything else.
    void Headers(boost::beast::http::response_header<>& head, int status, std::string_view type,
                 const std::string* page);
    void Answer(int status, std::string_view type, std::string body, bool again,
                const std::string* page = nullptr);
    void Stream();
    void WatchForGoing();
    void Write();
    void WriteNext();
    void WaitIdle();
};

}  // namespace brine

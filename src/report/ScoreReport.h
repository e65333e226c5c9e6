// The score button: writes the chat report as the one line of KeelMsg.txt.
#pragma once

#include "face/FormControls.h"
#include "io/FileAccess.h"
#include "io/LineBuffer.h"
#include "model/BattleState.h"

namespace brine {

inline constexpr std::string_view kMessageFileName = "KeelMsg.txt";

class ScoreReport {
  public:
    ScoreReport(BattleState& state, FormControls& form, LineBuffer& buffer, FileAccess& files)
        : state_(state), form_(form), buffer_(buffer), files_(files) {}

    void WriteScoreReport();
    // The message the last report wrote (bytes, as the file holds them).
    const std::string& LastMessage() const { return lastMessage_; }

  private:
    BattleState& state_;
    FormControls& form_;
    LineBuffer& buffer_;
    FileAccess& files_;
    std::string lastMessage_;
};

}  // namespace brine

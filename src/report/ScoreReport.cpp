#include "report/ScoreReport.h"

#include "io/WorkDir.h"
#include "report/ScoreMessage.h"

namespace brine {

void ScoreReport::WriteScoreReport() {
    state_.DisplayClamp();
    const ReadoutCaptions captions{form_.Caption(LabelId::Label1), form_.Caption(LabelId::Label2),
                                   form_.Caption(LabelId::Label3), form_.Caption(LabelId::Label4)};
    const std::string message = ComposeScoreMessage(state_, captions);
    buffer_.Clear();
    buffer_.Append(message);
    files_.SaveWithRetry(buffer_, PathIn(state_.WorkDir, std::string(kMessageFileName)));
    lastMessage_ = message;
    // Ready to paste into the chat, once the file holds it.
    form_.OfferText(message);
}

}  // namespace brine

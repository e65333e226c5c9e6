// Any bytes a client sends, in any pieces, end in a request that is ready or refused, or one
// still incomplete only while it is short; once settled it stays, and a ready one names an
// action whose text reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "command/CommandRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte chooses the pieces the rest arrives in.
    const std::size_t piece = size == 0 ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 16;
    brine::CommandRequest request;
    brine::CommandRequest::Status settled = brine::CommandRequest::Status::Incomplete;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const brine::CommandRequest::Status now = request.Add(bytes.substr(at, piece));
        if (settled != brine::CommandRequest::Status::Incomplete && now != settled) {
            std::abort();
        }
        settled = now;
    }
    if (request.Current() == brine::CommandRequest::Status::Incomplete &&
        bytes.size() >= brine::CommandRequest::kMaxBytes) {
        std::abort();  // a client that sends more than a request is never waited for
    }
    if (request.Current() == brine::CommandRequest::Status::Ready) {
        brine::CommandRequest again;
        if (again.Add(brine::CommandRequest::Text(request.Action())) !=
                brine::CommandRequest::Status::Ready ||
            again.Action() != request.Action()) {
            std::abort();
        }
    }
    return 0;
}

// Any body a phone could send, and any line of paired phones a settings file could hold, is
// read without a crash; what is read keeps its bounds and reads back the same once written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "remote/PairedPhones.h"
#include "remote/RemoteForm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<brine::RemoteForm> form = brine::RemoteForm::Read(text)) {
        if (text.size() > brine::RemoteForm::kLongestBody) {
            std::abort();
        }
        (void)form->Field("nonce");
    }
    const brine::PairedPhones phones = brine::PairedPhones::Decode(text);
    if (phones.All().size() > brine::PairedPhones::kMostPhones) {
        std::abort();
    }
    for (const brine::PairedPhone& phone : phones.All()) {
        if (phone.name.empty() || phone.name.size() > brine::PairedPhones::kLongestName) {
            std::abort();
        }
    }
    if (brine::PairedPhones::Decode(phones.Encode()).Encode() != phones.Encode()) {
        std::abort();
    }
    return 0;
}

// Any bytes load, and a save of what was loaded loads back to the same lines.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/LineBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    brine::LineBuffer first;
    first.LoadText(bytes);
    brine::LineBuffer second;
    second.LoadText(first.Text());
    if (second.Text() != first.Text() || second.Count() != first.Count()) {
        std::abort();
    }
    first.Replace(first.Count(), "x");
    first.Find("==HomeDmg==");
    return 0;
}

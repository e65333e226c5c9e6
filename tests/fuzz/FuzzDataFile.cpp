// Any KeelData.txt is read at start, polled and updated without a crash.
#include <cstdint>
#include <string>

#include "MemoryFileStore.h"
#include "TestFace.h"
#include "battle/Tally.h"
#include "io/BrineError.h"

namespace {

// Two ships whose pictures are put in the store below, so that only KeelData.txt varies between
// runs.
const char kConfig[] =
    "SHIP STATS\r\n\r\n[001]\r\nSloop\r\nship\r\nwood\r\nsloop.png\r\nMxDm20\r\nRamD1\r\n[002]\r\n"
    "Brig\r\nship\r\nwood\r\nbrig.png\r\nMxDm40\r\nRamD2\r\n----------\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brine::test::MemoryFileStore files;
    files.files["/w/Config.txt"] = kConfig;
    files.files["/w/images/sloop.png"] = "picture";
    files.files["/w/images/brig.png"] = "picture";
    files.files["/w/KeelData.txt"] = std::string(reinterpret_cast<const char*>(data), size);
    brine::test::TestFace form{&files};
    // The callback ignores its milliseconds, so a wait made through it takes no time.
    brine::Tally tool(form, files, [](std::chrono::milliseconds) {});
    tool.FormCreate("/w");
    // A BrineError is an accepted outcome; any other exception escapes and counts as a crash. The
    // handlers below run even if this throws.
    try {
        tool.FormShow();
    } catch (const brine::BrineError&) {
    }
    // Written again so that the handlers meet the raw bytes even if FormShow changed the file.
    files.files["/w/KeelData.txt"] = std::string(reinterpret_cast<const char*>(data), size);
    try {
        tool.Label4DblClick();
        tool.Image7MouseUp();
        tool.Image11MouseUp();
        tool.Image19MouseUp();
        tool.Image23MouseUp();
        tool.Image6MouseUp();
    } catch (const brine::BrineError&) {
    }
    return 0;
}

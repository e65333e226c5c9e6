// Any Config.txt is read without a crash and without a write outside the table: the table's
// cells are bounds-checked in this build (_GLIBCXX_ASSERTIONS).
#include <cstdint>
#include <string_view>

#include "TestFace.h"
#include "battle/VesselTable.h"
#include "io/BrineError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    brine::LineBuffer buffer;
    buffer.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    brine::VesselTable table;
    try {
        table.ReadVesselTable(buffer);
    } catch (const brine::BrineError&) {
    }
    brine::test::TestFace form;
    table.FillVesselLists(form);
    for (int p = 0; p < form.ListCount(brine::ListId::ComboBox1); ++p) {
        table.Field(table.RowOfListPosition(p), 5);
    }
    return 0;
}

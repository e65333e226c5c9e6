// The titles of the boxes and dialogs every window shows: a window draws them as they are.
#pragma once

#include <string_view>

namespace brine {

// The error box, the notes and the program's own boxes (the caption of the window too).
inline constexpr std::string_view kBoxTitle = "Brinecount";
inline constexpr std::string_view kTemplateTitle = "Brinecount report template";
inline constexpr std::string_view kAboutTitle = "About Brinecount";
inline constexpr std::string_view kFeedTitle = "Brinecount live feed";
inline constexpr std::string_view kRemoteTitle = "Brinecount phone remote";
inline constexpr std::string_view kPhonesTitle = "Brinecount paired phones";

}  // namespace brine

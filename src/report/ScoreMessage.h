// The one-line chat report: the template, short and long forms.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/BattleState.h"

namespace brine {

// The captions of Label1 to Label4 as the readouts left them.
using ReadoutCaptions = std::array<std::string, 4>;

// Composes the message from the state (with ShownHomeDamage already clamped) and the captions.
// The template form when UseTemplate is set, else the short form when ShortReport is set, else
// the long form, which is empty when no display option is set.
std::string ComposeScoreMessage(const BattleState& state, const ReadoutCaptions& captions);

// The template's placeholders, separated by spaces, for the template editor's hint.
std::string TemplatePlaceholderList();

// Why an edited template was not saved: it holds a character the data file cannot.
inline constexpr std::string_view kTemplateNotInCodePage =
    "The template holds a character that has no byte in the data file's code page "
    "(Windows-1252); it was not saved.";

}  // namespace brine

#include "report/ScoreMessage.h"

#include <utility>

#include "model/TenthsText.h"
#include "io/Text.h"

namespace brine {

namespace {

constexpr std::string_view kCommand = "/vessel ";

// The figures that all three forms share.
struct Figures {
    const BattleState& s;

    std::string HomeSink() const {
        return std::to_string(Truncate(PercentOf(s.ShownHomeDamage, s.HomeMax)));
    }
    std::string EnemySink() const {
        return std::to_string(Truncate(PercentOf(s.EnemyDamage, s.EnemyMax)));
    }
    std::string HomeMelee() const {
        return std::to_string(Truncate(MeleePercentOf(s.ShownHomeDamage, s.HomeMax)));
    }
    std::string EnemyMelee() const {
        return std::to_string(Truncate(MeleePercentOf(s.EnemyDamage, s.EnemyMax)));
    }
    bool HomeMaxed() const { return Truncate(PercentOf(s.ShownHomeDamage, s.HomeMax)) >= 60; }
    bool EnemyMaxed() const { return Truncate(PercentOf(s.EnemyDamage, s.EnemyMax)) >= 60; }
    std::string HomeGaugeCount() const {
        return std::to_string(s.SwordFightMode ? s.HomeBlocks : s.HomeRows);
    }
    std::string EnemyGaugeCount() const {
        return std::to_string(s.SwordFightMode ? s.EnemyBlocks : s.EnemyRows);
    }
    std::string MaxBalls(Extended maximum, Extended ballDamage) const {
        const Extended scaled =
            s.Has(Option::MeleeScale) ? Multiply(maximum, kMeleeShare) : maximum;
        return TenthsText(Divide(scaled, ballDamage));
    }
};

using PlaceholderValue = std::string (*)(const BattleState&, const Figures&);

// Each placeholder of the template and its figure, in the order the editor lists them.
constexpr std::pair<std::string_view, PlaceholderValue> kPlaceholders[] = {
    {"[HomeCB-Dmg]",
     [](const BattleState& s, const Figures&) {
         return TenthsText(Divide(s.ShownHomeDamage, s.HomeBallDamage));
     }},
    {"[EnemyCB-Dmg]",
     [](const BattleState& s, const Figures&) {
         return TenthsText(Divide(s.EnemyDamage, s.EnemyBallDamage));
     }},
    {"[Home%-Dmg]",
     [](const BattleState& s, const Figures& f) {
         return s.Has(Option::SinkScale) ? f.HomeSink() : f.HomeMelee();
     }},
    {"[Enemy%-Dmg]",
     [](const BattleState& s, const Figures& f) {
         return s.Has(Option::SinkScale) ? f.EnemySink() : f.EnemyMelee();
     }},
    {"[HomeBR-Dmg]", [](const BattleState&, const Figures& f) { return f.HomeGaugeCount(); }},
    {"[EnemyBR-Dmg]", [](const BattleState&, const Figures& f) { return f.EnemyGaugeCount(); }},
    {"[HomeCB-Max]", [](const BattleState& s,
                        const Figures& f) { return f.MaxBalls(s.HomeMax, s.HomeBallDamage); }},
    {"[EnemyCB-Max]", [](const BattleState& s,
                         const Figures& f) { return f.MaxBalls(s.EnemyMax, s.EnemyBallDamage); }},
    {"[BlocksRows-Max]", [](const BattleState& s,
                            const Figures&) { return std::string(s.SwordFightMode ? "36" : "6"); }},
};

std::string TemplateForm(const BattleState& s) {
    const Figures f{s};
    std::string message = s.MessageTemplate;
    for (const auto& [placeholder, value] : kPlaceholders) {
        // Only what the template asks for is computed.
        if (s.MessageTemplate.find(placeholder) != std::string::npos) {
            message = ReplaceAll(std::move(message), placeholder, value(s, f));
        }
    }
    return std::string(kCommand) + message;
}

std::string ShortForm(const BattleState& s, const ReadoutCaptions& captions) {
    const Figures f{s};
    const bool melee = s.Has(Option::MeleeScale);
    const bool sinkScale = s.Has(Option::SinkScale);
    const bool percent = s.Has(Option::ShowPercent);
    std::string home;
    std::string enemy;
    if (melee && f.HomeMaxed()) {
        home = "< Us > Max";
    }
    if (sinkScale && s.ShownHomeDamage >= s.HomeMax) {
        home = "< Us > Max";
    }
    if (melee && f.EnemyMaxed()) {
        enemy = "Max < Them >";
    }
    if (sinkScale && s.EnemyDamage >= s.EnemyMax) {
        enemy = "Max < Them >";
    }
    if (s.Has(Option::ShowBalls) && home.empty()) {
        home = "< Us > " + captions[0];
    }
    if (s.Has(Option::ShowBalls) && enemy.empty()) {
        enemy = captions[1] + " < Them >";
    }
    if (percent && sinkScale) {
        home = "< Us > " + f.HomeSink();
    }
    if (percent && melee) {
        home = "< Us > " + f.HomeMelee();
    }
    if (percent && sinkScale) {
        enemy = f.EnemySink() + " < Them >";
    }
    if (percent && melee) {
        enemy = f.EnemyMelee() + " < Them >";
    }
    if (s.Has(Option::ShowBlocks)) {
        home = "< Us > " + f.HomeGaugeCount();
        enemy = f.EnemyGaugeCount() + " < Them >";
    }
    return std::string(kCommand) + home + " : " + enemy;
}

// The caption of a scale figure after its three-character prefix.
std::string AfterPrefix(const std::string& caption) {
    return caption.size() > 3 ? caption.substr(3) : std::string();
}

std::string LongForm(const BattleState& s, const ReadoutCaptions& captions) {
    const Figures f{s};
    const bool melee = s.Has(Option::MeleeScale);
    const bool sinkScale = s.Has(Option::SinkScale);
    const bool balls = s.Has(Option::ShowBalls);
    const bool percent = s.Has(Option::ShowPercent);
    const bool blocks = s.Has(Option::ShowBlocks);
    std::string home;
    std::string enemy;
    if (f.HomeMaxed()) {
        home = "Maxed - ";
    }
    if (f.EnemyMaxed()) {
        enemy = " - Maxed";
    }
    if (balls) {
        home = "< " + home + "Us > " + captions[0] + "/" + AfterPrefix(captions[2]);
        enemy = captions[1] + "/" + AfterPrefix(captions[3]) + " < Them" + enemy + " >";
    }
    if (percent && sinkScale) {
        home = "< " + home + "Us > " + f.HomeSink();
    }
    if (percent && melee) {
        home = "< " + home + "Us > " + f.HomeMelee();
    }
    if (percent && sinkScale) {
        enemy = f.EnemySink() + " < Them" + enemy + " >";
    }
    if (percent && melee) {
        enemy = f.EnemyMelee() + " < Them" + enemy + " >";
    }
    if (blocks) {
        const std::string of = s.SwordFightMode ? "/36" : "/6";
        home = "< " + home + "Us > " + f.HomeGaugeCount() + of;
        enemy = f.EnemyGaugeCount() + of + " < Them" + enemy + " >";
    }
    std::string message;
    const std::string parts = home + " : " + enemy;
    if (balls) {
        message = "/vessel [Hits Sustained] " + parts;
    }
    if (percent && sinkScale) {
        message = "/vessel [Sinking Dmg Percentage] " + parts;
    }
    if (percent && melee) {
        message = "/vessel [Melee Dmg Percentage] " + parts;
    }
    if (blocks) {
        message = "/vessel [Dmg Blocks] " + parts;
    }
    return message;
}

}  // namespace

std::string ComposeScoreMessage(const BattleState& state, const ReadoutCaptions& captions) {
    if (state.Has(Option::UseTemplate)) {
        return TemplateForm(state);
    }
    if (state.Has(Option::ShortReport)) {
        return ShortForm(state, captions);
    }
    return LongForm(state, captions);
}

std::string TemplatePlaceholderList() {
    std::string list;
    for (const auto& [placeholder, value] : kPlaceholders) {
        list += (list.empty() ? "" : " ") + std::string(placeholder);
    }
    return list;
}

}  // namespace brine

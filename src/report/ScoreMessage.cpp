#include "report/ScoreMessage.h"

#include <utility>

#include "model/TenthsText.h"
#include "text/Text.h"

namespace brine {

namespace {

constexpr std::string_view kCommand = "/vessel ";

// One ship's figures as the reports show them: the own ship's shown damage is clamped, the
// enemy's is its damage as it stands.
struct ShipScore {
    Extended damage;
    const ShipFigures& ship;
    bool swordFight;

    Extended Percent() const { return PercentOf(damage, ship.Max); }
    std::string Sink() const { return std::to_string(Truncate(Percent())); }
    std::string Melee() const { return std::to_string(Truncate(MeleePercentOf(damage, ship.Max))); }
    // The percent is cut before the test, so 59.9 is not yet maxed. The threshold is the melee
    // maximum expressed on the sinking scale, which is why Percent() is used here and not the
    // melee percent.
    bool Maxed() const { return Truncate(Percent()) >= 60; }
    // Compares the damage itself, not the percent. With a Max of 0 the percent is 0, yet a damage
    // of 0 already counts as sunk.
    bool Sunk() const { return damage >= ship.Max; }
    // A BallDamage of 0 is an error in Divide, even when there is no damage.
    std::string Balls() const { return TenthsText(Divide(damage, ship.BallDamage)); }
    std::string GaugeCount() const { return std::to_string(swordFight ? ship.Blocks : ship.Rows); }
};

// The figures that all three forms share.
struct Figures {
    // Must stay the first member: the initialisers of home and enemy read it, and members are
    // initialised in order of declaration. Both this and ShipScore hold references, so the state
    // has to outlive them.
    const BattleState& s;
    ShipScore home{s.ShownHomeDamage, s.Home, s.SwordFightMode};
    ShipScore enemy{s.Enemy.Damage, s.Enemy, s.SwordFightMode};

    // The percent the options choose: of the sinking maximum, else of the melee maximum.
    std::string ChosenPercent(const ShipScore& ship) const {
        // With neither scale set, the melee percent is given.
        return s.Has(Option::SinkScale) ? ship.Sink() : ship.Melee();
    }
    std::string MaxBalls(const ShipFigures& ship) const {
        // For a Max of 100 and a BallDamage of 4 the melee scale gives 60 / 4, "15.0", and
        // otherwise 100 / 4, "25.0".
        const Extended scaled =
            s.Has(Option::MeleeScale) ? Multiply(ship.Max, kMeleeShare) : ship.Max;
        return TenthsText(Divide(scaled, ship.BallDamage));
    }
};

using PlaceholderValue = std::string (*)(const BattleState&, const Figures&);

// Each placeholder of the template and its figure, in the order the editor lists them.
constexpr std::pair<std::string_view, PlaceholderValue> kPlaceholders[] = {
    {"[HomeCB-Dmg]", [](const BattleState&, const Figures& f) { return f.home.Balls(); }},
    {"[EnemyCB-Dmg]", [](const BattleState&, const Figures& f) { return f.enemy.Balls(); }},
    {"[Home%-Dmg]", [](const BattleState&, const Figures& f) { return f.ChosenPercent(f.home); }},
    {"[Enemy%-Dmg]", [](const BattleState&, const Figures& f) { return f.ChosenPercent(f.enemy); }},
    {"[HomeBR-Dmg]", [](const BattleState&, const Figures& f) { return f.home.GaugeCount(); }},
    {"[EnemyBR-Dmg]", [](const BattleState&, const Figures& f) { return f.enemy.GaugeCount(); }},
    {"[HomeCB-Max]", [](const BattleState& s, const Figures& f) { return f.MaxBalls(s.Home); }},
    {"[EnemyCB-Max]", [](const BattleState& s, const Figures& f) { return f.MaxBalls(s.Enemy); }},
    {"[BlocksRows-Max]", [](const BattleState& s,
                            const Figures&) { return std::string(s.SwordFightMode ? "36" : "6"); }},
};

std::string TemplateForm(const BattleState& s) {
    const Figures f{s};
    std::string message = s.MessageTemplate;
    for (const auto& [placeholder, value] : kPlaceholders) {
        // Only what the template asks for is computed.
        if (s.MessageTemplate.find(placeholder) != std::string::npos) {
            // The search runs on the untouched template while the replacements pile up in message.
            // A figure always holds a digit and no placeholder does, so inserted text cannot form
            // a new placeholder for a later turn.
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
    // The "Max" texts come first because they are the weakest claim but one: the balls below yield
    // to them, while percent and blocks overwrite them.
    if (melee && f.home.Maxed()) {
        home = "< Us > Max";
    }
    if (sinkScale && f.home.Sunk()) {
        home = "< Us > Max";
    }
    if (melee && f.enemy.Maxed()) {
        enemy = "Max < Them >";
    }
    if (sinkScale && f.enemy.Sunk()) {
        enemy = "Max < Them >";
    }
    // The empty test keeps a "Max" set above. Moving this block up would let the ball caption show
    // and then be replaced.
    if (s.Has(Option::ShowBalls) && home.empty()) {
        home = "< Us > " + captions[0];
    }
    if (s.Has(Option::ShowBalls) && enemy.empty()) {
        enemy = captions[1] + " < Them >";
    }
    // Percent replaces "Max" with the number: a home damage of 70 out of 100 on the melee scale
    // reads "< Us > 116", not "< Us > Max". With both scales set, the melee figure is written last
    // and stays.
    if (percent && sinkScale) {
        home = "< Us > " + f.home.Sink();
    }
    if (percent && melee) {
        home = "< Us > " + f.home.Melee();
    }
    if (percent && sinkScale) {
        enemy = f.enemy.Sink() + " < Them >";
    }
    if (percent && melee) {
        enemy = f.enemy.Melee() + " < Them >";
    }
    // Last, so the gauge count wins over whatever the other options wrote.
    if (s.Has(Option::ShowBlocks)) {
        home = "< Us > " + f.home.GaugeCount();
        enemy = f.enemy.GaugeCount() + " < Them >";
    }
    return std::string(kCommand) + home + " : " + enemy;
}

// The caption of a scale figure after its three-character prefix.
std::string AfterPrefix(const std::string& caption) {
    // substr(3) throws on a text shorter than three characters, so a short or empty caption gives
    // an empty string instead.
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
    // The mark is set whatever the scale, and is then wrapped into the ship's label by the blocks
    // below. At 65 of 100 on the sinking scale the parts become "< Maxed - Us > 65" and "65 < Them
    // - Maxed >".
    if (f.home.Maxed()) {
        home = "Maxed - ";
    }
    if (f.enemy.Maxed()) {
        enemy = " - Maxed";
    }
    // Unlike in ShortForm, a block here builds around the text so far instead of replacing it, so
    // each further block that runs nests the earlier text once more.
    if (balls) {
        home = "< " + home + "Us > " + captions[0] + "/" + AfterPrefix(captions[2]);
        enemy = captions[1] + "/" + AfterPrefix(captions[3]) + " < Them" + enemy + " >";
    }
    if (percent && sinkScale) {
        home = "< " + home + "Us > " + f.home.Sink();
    }
    if (percent && melee) {
        home = "< " + home + "Us > " + f.home.Melee();
    }
    if (percent && sinkScale) {
        enemy = f.enemy.Sink() + " < Them" + enemy + " >";
    }
    if (percent && melee) {
        enemy = f.enemy.Melee() + " < Them" + enemy + " >";
    }
    if (blocks) {
        const std::string of = s.SwordFightMode ? "/36" : "/6";
        home = "< " + home + "Us > " + f.home.GaugeCount() + of;
        enemy = f.enemy.GaugeCount() + of + " < Them" + enemy + " >";
    }
    // The heading follows the same tests in the same order as the parts, and the last that holds
    // wins. ShowPercent without a scale matches none of them and leaves the message empty.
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

// Reads the table TemplateForm replaces from, so a placeholder added there shows up in the hint
// too.
std::string TemplatePlaceholderList() {
    std::string list;
    for (const auto& [placeholder, value] : kPlaceholders) {
        list += (list.empty() ? "" : " ") + std::string(placeholder);
    }
    return list;
}

}  // namespace brine

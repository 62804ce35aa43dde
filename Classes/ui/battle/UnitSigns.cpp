/*
 * Makes the signs that appear over a unit, and the action that floats them away. The functions in
 * `sign` return nodes without a parent, which the caller adds and places. Numbers are set from
 * picture strips, whose colour and sign character tell heals, wounds and bonuses apart.
 * keep_on_screen measures in world coordinates, so a sign must be added and placed before it is
 * called.
 */
#include "Classes/ui/battle/UnitSigns.h"

#include "Classes/data/MetaRows.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/scene/PictureCache.h"

namespace {

constexpr int hp_bar_tag = 1000;
constexpr float number_scale = 0.6f;

// A strip of digits. The characters after '9' stand for its signs.
struct Strip {
    const char* picture;
    Size cell;
};
constexpr Strip health_strip{"fight/health_number.png", {28, 40}};
constexpr Strip hurt_strip{"fight/hurt_number.png", {28, 40}};
constexpr Strip critical_strip{"fight/Crit_number.png", {33, 48}};
// In ASCII ':' follows '9' directly and ';' comes next, so these two pick the first and second
// cell behind the digits.
constexpr char own_sign = ':';
constexpr char hurt_strip_plus = ';';

std::shared_ptr<DigitLabel> digits(const Strip& strip, Color color, std::string text) {
    auto label = make<DigitLabel>(strip.picture, strip.cell);
    label->set_text(std::move(text)).set_color(color);
    return label;
}

constexpr const char* skill_plaque = "skill_button.png";

}  // namespace

// 50 of 200 gives 25. A whole of 0 or less gives 0 instead of a division by zero. The result is
// not clamped, so a part above the whole reads more than 100.
float percent_of(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? 100.f * static_cast<float>(part) / static_cast<float>(whole) : 0;
}

UnitHpBar::UnitHpBar() : Image("life_bottom.png") {
    // Transparent and of no width, the bar is ready for show() to unfold it. Cascading opacity
    // makes the fill fade together with its frame.
    set_tag(hp_bar_tag).set_cascade_opacity(true).set_opacity(0).set_scale({0, 1});
    _fill.set_tag(hp_bar_tag).set_position(center());
}

void UnitHpBar::show() {
    run(act::together(act::scale_to(0.5f, 1), act::fade_in(0.1f)));
}

void UnitHpBar::run_between(float from_percent, float to_percent) {
    // A change still under way is stopped, so that two actions do not set the fill at once. The
    // new one starts at `from_percent`, wherever the old one had got to.
    _fill.stop_actions();
    _fill.run(act::progress(0.2f, from_percent, to_percent));
}

// The steps run one after the other, so the sign lives for `seconds` + 0.3 s. Removal has to come
// last.
engine::ActionPtr sign::float_away(float seconds, Vec2 offset) {
    return act::sequence(act::move_by(seconds, offset, ease::elastic_out), act::fade_out(0.3f),
                         act::remove_self());
}

std::shared_ptr<Node> sign::hp_number(int delta, bool critical) {
    // llabs widens to long long first, so that even the lowest int has a magnitude.
    const std::string amount = std::to_string(std::llabs(delta));
    // A delta of -250 reads ":250" on the hurt strip, or "250" without a sign on the critical
    // strip. `critical` does not matter for a heal, and a delta of 0 is drawn as a wound.
    const auto label = delta > 0  ? digits(health_strip, {0, 255, 0}, own_sign + amount)
                       : critical ? digits(critical_strip, {255, 225, 15}, amount)
                                  : digits(hurt_strip, {255, 30, 30}, own_sign + amount);
    label->set_name("hp_number").set_scale(number_scale);
    return label;
}

std::shared_ptr<Node> sign::bonus(int attribute, int points) {
    struct Look {
        int attribute;
        const char* picture;
        Color color;
    };
    static constexpr Look looks[] = {{attribute::hp, "fight_health.png", {100, 255, 0}},
                                     {attribute::attack, "fight_attack.png", {255, 255, 0}},
                                     {attribute::defense, "fight_defence.png", {0, 255, 255}}};
    const Look* const look = std::ranges::find(looks, attribute, &Look::attribute);
    // The caller has to expect null here.
    if (look == std::end(looks)) {
        engine::log::error("_show_candi_buff_text:no this attr type");
        return nullptr;
    }
    auto text = make<Node>();
    // Cascading opacity lets a fade of this node reach both the icon and the digits.
    text->set_name("bonus").set_cascade_opacity(true).set_scale(number_scale);
    Image& icon = text->add<Image>(look->picture);
    icon.set_x(icon.center().x);
    // Anchored at their left edge, the digits start 40 to the right of the icon's centre and grow
    // to the right, however many there are.
    text->add_child(digits(hurt_strip, look->color, concat(hurt_strip_plus, points)))
        .set_anchor({0, 0.5f})
        .set_x(icon.center().x + 40);
    return text;
}

std::shared_ptr<Node> sign::skill_name(const MetaSkillBase& skill) {
    constexpr float margin = 24;
    const auto name = make<Text>(
        skill.name,
        engine::TextStyle{.font = font::display, .size = 30, .outline = engine::TextStyle::Outline{}});
    // The name is fitted to the plaque less a margin on both sides: a plaque 200 wide leaves 152.
    // The size comes from the picture, so it also holds for a name shown without a plaque.
    name->set_fit(engine::PictureCache::instance().get(skill_plaque).size.width - 2 * margin);
    return name;
}

std::shared_ptr<Node> sign::skill_tag(const MetaSkillBase& skill) {
    const auto tag = make<Image>(skill_plaque);
    // Hung by its plaque, it leaves the hero's face free.
    tag->set_name("skill_tag").set_anchor({0.5f, 0.15f});
    tag->add<Image>(icon_picture(skill.iconId)).set_position(tag->center());
    tag->add_child(skill_name(skill)).set_position({tag->center().x, 30});
    return tag;
}

std::shared_ptr<Node> sign::speech(const std::string& words) {
    const auto text = make<Text>(words, engine::TextStyle{.font = font::plain, .size = 18});
    text->set_wrap(325).set_align(engine::Align::center).set_color(colors::black);
    return text;
}

std::shared_ptr<Node> sign::speech_bubble(const std::string& words) {
    const auto bubble = make<Image>("duihua3.png");
    bubble->set_flip({.x = true}).set_name("speech_bubble").set_anchor({0.5f, 0});
    bubble->add<Image>("duihua_tail.png").set_name("tail").set_position({bubble->center().x, 8});
    bubble->add_child(speech(words)).set_position({183, 40});
    return bubble;
}

void sign::keep_on_screen(Node& sign) {
    const Rect box = sign.world_box();
    // A left edge at -30 shifts the sign 30 to the right, a right edge 20 beyond the screen shifts
    // it 20 to the left. Overhang at the top lowers it; the bottom edge is not looked at.
    const float shift = std::max(0.f, -box.left()) - std::max(0.f, box.right() - design_size.width);
    sign.set_position(sign.position() + Vec2{shift, -std::max(0.f, box.top() - design_size.height)});
    // The tail is moved back by the same amount, so that it stays where it was while the bubble
    // moves.
    if (Node* const tail = sign.find("tail")) tail->set_x(tail->position().x - shift);
}

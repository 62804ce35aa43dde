/*
 * Plays the game against a sandbox server and lets a test steer and compare both ends. Requests
 * pass through _intercept, which notes them and may hand back an answer that the test has queued,
 * while _cut tells whether to cut the link at a command. The notes, queues and cuts are shared
 * with these hooks under _mutex. The test's side lets the server settle before it takes that lock,
 * because the hooks need the same lock to finish.
 */
#include "tests/support/HubTest.h"

#include "Classes/model/Player.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Shared/Frame.h"
#include "tools/driver/Stage.h"

namespace {

using engine::concat;
using engine::design_size;
using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::TouchDispatcher;
using engine::Vec2;
// What the client knows, by a name for each thing, so that a difference says where it is.
using Facts = std::map<std::string, std::string>;

// Equipment adds its levels and its gems in their order, so two pieces that differ only in the
// order of their gems are told apart.
std::string describe(const Item& item) {
    std::string text = concat(item.count, " of ", item.meta->id, " (", item.uuid, ")");
    if (const auto* const piece = dynamic_cast<const Equipment*>(&item)) {
        text += concat(" level ", piece->lv, " gained ", piece->dv, " growth ", piece->gv, " gems");
        for (const GemVo& gem : piece->gems()) text += concat(" ", gem.meta_id);
    }
    return text;
}

template <int N>
void add_facts(Facts& facts, const std::string& owner, const Bag<N>& bag) {
    // Empty slots give no fact. An item that one side lacks then shows up as a fact missing there,
    // under the number of its slot.
    for (std::size_t slot = 0; slot < bag.slots.size(); ++slot) {
        if (bag.slots[slot]) facts[concat(owner, " slot ", slot)] = describe(*bag.slots[slot]);
    }
}

void add_facts(Facts& facts, const Chess& hero) {
    const std::string name = concat("hero ", hero.id());
    facts[name] = concat("level ", hero.level, " xp ", hero.xp, " quality ", hero.quality, " skill ",
                         hero.power_skill_id);
    // The first += creates the entry as an empty string, so the attributes end up in one fact, in
    // their order.
    for (const int value : hero.attr) facts[name + " attributes"] += concat(" ", value);
    add_facts(facts, name, hero.bag);
}

// Turns a player into comparable text. Counts of zero are left out of the maps of souls, buffs and
// fights, so that an entry of 0 on one side equals no entry on the other.
Facts facts_of(const Player& player) {
    Facts facts{{"money", concat(player.money)}, {"gold", concat(player.gold)},
                {"honor", concat(player.honor)}, {"energy", concat(player.energy)},
                {"vigor", concat(player.vigor)}, {"medal", concat(player.medal)}};
    for (const auto& [id, hero] : player.chesses) add_facts(facts, *hero);
    for (const auto& [id, count] : player.chess_souls) {
        if (count != 0) facts[concat("souls of ", id)] = concat(count);
    }
    add_facts(facts, "bag", *player.bag);

    facts["trial"] = concat("stars ", player.star, " floor ", player.rank_pve_scene_id, " attempts ",
                            player.rank_pve_times);
    for (const auto& [attribute, value] : player.rank_pve_buffs) {
        if (value != 0) facts[concat("trial buff ", attribute)] = concat(value);
    }
    for (const auto& [stage, fights] : player.pve_times) {
        if (fights != 0) facts[concat("fights today at ", stage)] = concat(fights);
    }
    facts["stage resets"] = concat(player.pve_reset_times);
    // One letter for a day: gifts taken on the first two of three days read "xx-".
    for (std::size_t day = 0; day < player.sign_in_reward.size(); ++day)
        facts["sign-in gifts taken"] += player.sign_in_reward[day] ? "x" : "-";
    facts["active spirit"] = concat(player.actived_tactics_id());
    // Without tactics there is no formation fact, which differs from a formation of empty cells.
    if (player.tactics) {
        facts["formation"] = concat("level ", player.tactics->level());
        for (int cell = 0; cell < ChessTactics::cell_count; ++cell)
            facts["formation"] += concat(" ", player.tactics->get_chess(cell));
    }
    facts["hired out"] = concat(player.hire_chess_id);
    for (std::size_t level = 0; level < player.viplv_gift_taken.size(); ++level)
        facts["VIP gifts taken"] += player.viplv_gift_taken[level] ? "x" : "-";
    facts["guild"] = player.guild_id;
    facts["tutorial step"] = concat(player.guide_step);
    return facts;
}

// The names that the layouts give the buttons that close a screen or a popup.
bool is_way_out(const Node& node) {
    static const std::set<std::string, std::less<>> names = {
        "Button_back", "Button_pre", "Button_quite", "Button_cancal", "Button_continue",
        "Button_ok",   "button_ok",  "Button_35",    "Button",  // the arena's
    };
    const std::string& name = node.name();
    return name.ends_with("close") || names.contains(name);
}

// In drawing order, so that what lies on top comes last.
void collect_ways_out(Node& node, std::vector<Node*>& found) {
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node.is_visible()) return;
    if (node.is_touchable() && is_way_out(node)) found.push_back(&node);
    for (Node* child : node.children_by_z()) collect_ways_out(*child, found);
}

// Whether a touch there would go to the node or to a part of it.
bool takes_touch_at_center(Node& node) {
    // Asks the dispatcher itself by starting a touch there, which also accounts for whatever lies
    // on top. The touch is cancelled before the answer is worked out, so nothing is left pressed.
    // The holder may be a child, hence the walk up through the parents.
    const Vec2 point = node.world_box().center();
    if (!Rect{{}, design_size}.contains(point) || !node.hit_test(point)) return false;
    TouchDispatcher& touches = Director::instance().touches();
    touches.begin(point);
    const Node* holder = touches.holder();
    touches.cancel();
    while (holder && holder != &node) holder = holder->parent();
    return holder != nullptr;
}

void collect_touch_targets(Node& node, std::vector<Node*>& found) {
    if (!node.is_visible()) return;
    const Vec2 center = node.world_box().center();
    if (node.is_touchable() && Rect{{}, design_size}.contains(center) && node.hit_test(center)) {
        // A touchable node as large as the design area covers what was found before it, so the
        // list starts again with that node. With a full-size popup over the hub, only the popup
        // and what comes after it remain.
        if (node.size() == design_size) found.clear();
        found.push_back(&node);
    }
    for (Node* child : node.children_by_z()) collect_touch_targets(*child, found);
}

}  // namespace

// Lists the targets from the bottom up, and gives an empty list if no scene is running.
std::vector<Node*> touch_targets() {
    std::vector<Node*> found;
    if (Scene* const scene = Director::instance().running_scene()) collect_touch_targets(*scene, found);
    return found;
}

void SandboxTest::leave_to_hub(Place place) {
    // Long enough for a battle to be fought out.
    constexpr int most_steps = 80;
    // Each step looks at the stage afresh and takes the first case that fits, since one tap may
    // bring up another screen. The lost link comes first.
    for (int step = 0; step < most_steps; ++step) {
        if (shows("ReconnectLayer")) {
            reconnect();
        } else if (shows("TipsQuit")) {
            tap("TipsQuit/no");
        } else if (shows("Dialog")) {
            // A battle's dialogue goes on at a tap anywhere.
            tap_at({design_size.width / 2, design_size.height / 2});
        } else if (shows("MainUI") && GuideLayer::guide_layer() && GuideLayer::guide_layer()->is_showing()) {
            // The tutorial holds the hub until it is followed: a tap in its hole, or anywhere.
            tap_at(shows("YDSZ") ? node("YDSZ").position()
                                 : Vec2{design_size.width / 2, design_size.height / 2});
            wait(1);
        } else if (shows("MainUI/button_hide") && takes_touch_at_center(node("MainUI/button_hide"))) {
            // Seeing the menu button is not enough: the hub counts as reached only once a touch
            // would get through to the button.
            return;
        } else {
            std::vector<Node*> ways_out;
            if (Scene* const scene = Director::instance().running_scene()) collect_ways_out(*scene, ways_out);
            // Searched from the end, because the topmost way out comes last; one that is covered
            // is passed over.
            const auto open = std::ranges::find_if(ways_out.rbegin(), ways_out.rend(),
                                                   [](Node* way) { return takes_touch_at_center(*way); });
            if (open != ways_out.rend()) tap_at((*open)->world_box().center());
            // Half a second lets a screen close after the tap. With nothing to tap, the game may
            // still be playing something out, so the wait is longer: 80 such steps make 400
            // seconds.
            wait(open != ways_out.rend() ? 0.5f : 5.0f);
        }
    }
    // For the message only: finds what holds a touch on the menu button, again without completing
    // a tap.
    std::string taker = "nothing";
    if (shows("MainUI/button_hide")) {
        TouchDispatcher& touches = Director::instance().touches();
        touches.begin(center_of("MainUI/button_hide"));
        if (touches.holder()) taker = driver::path_of(*touches.holder());
        touches.cancel();
    }
    fail(concat("no way back to the hub (a touch on the menu button goes to ", taker, ") from\n",
                driver::stage_outline()),
         place);
}

SandboxTest::SandboxTest(bool test_commands, const ProfileFiles& files)
    : GameTest(files),
      server(*this, profile.path(), std::bind_front(&SandboxTest::_intercept, this),
             std::bind_front(&SandboxTest::_cut, this), test_commands) {}

// The role is found by the name of the current player, so a player must have entered first.
void SandboxTest::edit_role(const std::function<void(sandbox::Role&)>& change) {
    server->edit_role(Player::instance()->name, change);
    frame();
}

// Starts and ends in the hub. The requests made on the way are thrown away, so that take_requests
// afterwards gives only what the test itself brings about.
void SandboxTest::log_on_again() {
    driver::return_to_hub(*this);
    drop_link();
    reconnect();
    driver::return_to_hub(*this);
    take_requests();
}

// Reads the server's role through the same Player::init that the client uses, then compares the
// two as facts. The one Player instance is borrowed for this and gets its former state back before
// anything is reported.
void SandboxTest::expect_state_equals_server(Place place) {
    frame();
    Player& player = *Player::instance();
    const Player kept = player;
    player.init(server->role_info(kept.name));
    Facts on_server = facts_of(player);
    player = kept;

    Facts on_client = facts_of(kept);
    // Gives the client an empty value for facts that only the server has, so that the loop below
    // meets the names of both sides. If only the server has "bag slot 3", the report shows an
    // empty client line.
    for (const auto& [name, value] : on_server) on_client.try_emplace(name);
    for (const auto& [name, value] : on_client) {
        if (value == on_server[name]) continue;
        // Does not end the test, so one call reports every difference.
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line()))
            << name << "\n  client: " << value << "\n  server: " << on_server[name];
    }
}

// Answers the next request of this kind in place of the server. Several answers for one command
// are used up in the order they were queued. Required fields of the reply may be left out.
void SandboxTest::answer_next(GameCommand request, GameCommand reply_command, const Message& reply) {
    _script(request, encode_frame(reply_command, reply.SerializePartialAsString()));
}

void SandboxTest::refuse_next(GameCommand request, common::Fail::Reason reason) {
    common::Fail refusal;
    // The refusal names the request it is for by its command number.
    refusal.set_opcode(CommandNumber(request).value());
    refusal.set_reason(reason);
    answer_next(request, GameCommand::fail, refusal);
}

// Settling first keeps a request that is still under way from being the one cut. Asking twice
// before the request comes still cuts only once, as the commands are kept in a set.
void SandboxTest::cut_before_answer(GameCommand request) {
    server->settle();
    const std::scoped_lock lock(_mutex);
    _to_cut.insert(request);
}

bool SandboxTest::_cut(GameCommand command) {
    const std::scoped_lock lock(_mutex);
    // Erasing tells whether a cut was due and uses it up in the same step.
    return _to_cut.erase(command) != 0;
}

void SandboxTest::_script(GameCommand request, std::string frames) {
    server->settle();
    const std::scoped_lock lock(_mutex);
    _scripted[request].push_back(std::move(frames));
}

void SandboxTest::push(GameCommand command, const Message& message) {
    _push(encode_frame(command, message.SerializePartialAsString()));
}

void SandboxTest::push(GameCommand command) {
    _push(encode_frame(command));
}

void SandboxTest::_push(const std::string& frames) {
    server->push(Player::instance()->name, frames);
    frame();
}

// Empties the list, so a request is reported by one call only. The bodies kept for _last_body
// stay.
std::vector<GameCommand> SandboxTest::take_requests() {
    server->settle();
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

// Gives the body of the latest request of this kind, even if take_requests has already handed out
// its command.
std::string SandboxTest::_last_body(GameCommand command, Place place) {
    server->settle();
    const std::scoped_lock lock(_mutex);
    if (!_last_bodies.contains(command)) fail(concat("no request ", CommandNumber(command).value()), place);
    return _last_bodies[command];
}

// Notes the request even when a queued answer replaces the server's. An empty result leaves the
// request to the server.
std::optional<std::string> SandboxTest::_intercept(GameCommand command, std::string_view body) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(command);
    _last_bodies[command] = body;
    auto& answers = _scripted[command];
    if (answers.empty()) return std::nullopt;
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

void SandboxTest::drop_link() {
    server->drop_connections();
    frame();
}

void SandboxTest::reconnect() {
    tap("ReconnectLayer/Button_reconnect");
    until_gone("ReconnectLayer");
}

// What the way into the hub produced in sounds, host calls and requests is dropped, so the test
// starts with empty records.
void HubTest::enter_as(const std::string& account) {
    driver::enter_hub(*this, account);
    frame();
    take_sounds();
    take_host_calls();
    take_requests();
}

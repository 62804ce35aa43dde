#include "tests/support/HubTest.h"

#include "Classes/model/Player.h"
#include "Shared/Frame.h"

namespace {

using engine::concat;
// What the client knows, by a name for each thing, so that a difference says where it is.
using Facts = std::map<std::string, std::string>;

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
    for (std::size_t slot = 0; slot < bag.slots.size(); ++slot) {
        if (bag.slots[slot]) facts[concat(owner, " slot ", slot)] = describe(*bag.slots[slot]);
    }
}

void add_facts(Facts& facts, const Chess& hero) {
    const std::string name = concat("hero ", hero.id());
    facts[name] = concat("level ", hero.level, " xp ", hero.xp, " quality ", hero.quality, " skill ",
                         hero.power_skill_id);
    for (const int value : hero.attr) facts[name + " attributes"] += concat(" ", value);
    add_facts(facts, name, hero.bag);
}

Facts facts_of(const Player& player) {
    Facts facts{{"money", concat(player.money)}, {"gold", concat(player.gold)},
                {"honor", concat(player.honor)}, {"energy", concat(player.energy)},
                {"vigor", concat(player.vigor)}, {"medal", concat(player.medal)}};
    for (const auto& [id, hero] : player.chesses) add_facts(facts, *hero);
    for (const auto& [id, count] : player.chess_souls) {
        if (count != 0) facts[concat("souls of ", id)] = concat(count);
    }
    add_facts(facts, "bag", *player.bag);
    return facts;
}

}  // namespace

SandboxTest::SandboxTest(bool test_commands)
    : server(*this, profile.path(), std::bind_front(&SandboxTest::_intercept, this), test_commands) {}

void SandboxTest::edit_role(const std::function<void(sandbox::Role&)>& change) {
    server->edit_role(Player::instance()->name, change);
    frame();
}

void SandboxTest::log_on_again() {
    driver::return_to_hub(*this);
    drop_link();
    reconnect();
    driver::return_to_hub(*this);
    take_requests();
}

void SandboxTest::expect_state_equals_server(Place place) {
    frame();
    Player& player = *Player::instance();
    const Player kept = player;
    player.init(server->role_info(kept.name));
    Facts on_server = facts_of(player);
    player = kept;

    Facts on_client = facts_of(kept);
    for (const auto& [name, value] : on_server) on_client.try_emplace(name);
    for (const auto& [name, value] : on_client) {
        if (value == on_server[name]) continue;
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line()))
            << name << "\n  client: " << value << "\n  server: " << on_server[name];
    }
}

void SandboxTest::answer_next(GameCommand request, GameCommand reply_command, const Message& reply) {
    _script(request, encode_frame(reply_command, reply.SerializePartialAsString()));
}

void SandboxTest::refuse_next(GameCommand request, common::Fail::Reason reason) {
    common::Fail refusal;
    refusal.set_opcode(CommandNumber(request).value());
    refusal.set_reason(reason);
    answer_next(request, GameCommand::fail, refusal);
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

std::vector<GameCommand> SandboxTest::take_requests() {
    server->settle();
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

std::string SandboxTest::_last_body(GameCommand command, Place place) {
    server->settle();
    const std::scoped_lock lock(_mutex);
    if (!_last_bodies.contains(command)) fail(concat("no request ", CommandNumber(command).value()), place);
    return _last_bodies[command];
}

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

void HubTest::enter_as(const std::string& account) {
    driver::enter_hub(*this, account);
    frame();
    take_sounds();
    take_host_calls();
    take_requests();
}

// The game server's command table. Each family of commands is one file that adds its handlers to it.
#pragma once

#include "Sandbox/net/FrameSession.h"
#include "Sandbox/rules/Reporter.h"

namespace sandbox {

// The role whose request is being served. A handler changes it by the rules and may answer; whatever it has
// changed is reported ahead of each answer, and at the end.
class Player : public Role {
public:
    Player(World& world, const std::string& role_id, GameCommand command)
        : Role(world, role_id), reporter(world, info), _command(command) {}

    void push(GameCommand command, const auto&... message) {
        reporter.report();
        world.send(id(), command, message...);
    }
    // Under the number of the request.
    void reply(const auto&... message) { push(_command, message...); }

    Reporter reporter;

private:
    GameCommand _command;
};

class Commands {
public:
    using Handler = std::function<void(Player&, std::string_view body)>;

    explicit Commands(bool with_test_commands);

    template <class Message>
    void on(GameCommand command, void (*handler)(Player&, const Message&)) {
        _handlers[command] = [=](Player& player, std::string_view body) {
            handler(player, parsed<Message>(body));
        };
    }
    void on(GameCommand command, void (*handler)(Player&)) {
        _handlers[command] = [=](Player& player, std::string_view) { handler(player); };
    }

    // As one transaction.
    void serve(World& world, const std::string& role_id, GameCommand command, std::string_view body) const;

private:
    std::map<GameCommand, Handler> _handlers;
};

void add_activity_commands(Commands& commands);
void add_arena_commands(Commands& commands);
void add_bag_commands(Commands& commands);
void add_campaign_commands(Commands& commands);
void add_chat_commands(Commands& commands);
void add_equipment_commands(Commands& commands);
void add_formation_commands(Commands& commands);
void add_friend_commands(Commands& commands);
void add_guild_commands(Commands& commands);
void add_hero_commands(Commands& commands);
void add_plunder_commands(Commands& commands);
void add_recruit_commands(Commands& commands);
void add_reward_commands(Commands& commands);
void add_shop_commands(Commands& commands);
void add_test_commands(Commands& commands);
void add_training_commands(Commands& commands);
void add_trial_commands(Commands& commands);

}  // namespace sandbox

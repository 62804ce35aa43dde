// The battle record that the server computed, and the replies that carry one.
#pragma once

#include <client_game.pb.h>

#include <variant>

using FightRecord = client_game::FightProcess;

// A bare record is the opening battle.
using FightReply =
    std::variant<FightRecord, client_game::PveACK, client_game::RobPvpACK, client_game::RankPvpACK,
                 client_game::RankPveACK, client_game::WorldBossFightACK>;

inline const FightRecord& record_of(const FightReply& reply) {
    const auto record = []<class Reply>(const Reply& carrier) -> const FightRecord& {
        if constexpr (std::is_same_v<Reply, FightRecord>) {
            return carrier;
        } else {
            return carrier.process();
        }
    };
    return std::visit(record, reply);
}

// Where a battle leads back to, which is also what kind of battle it is.
enum class ReturnTo { stage, plunder, arena, plunder_record, trial, arena_record, world_boss };

// What the screen that asks for a fight tells the battle screen.
struct FightHandOver {
    ReturnTo return_to;
    std::string opp_name = {};
    int opp_lv = 0;
};

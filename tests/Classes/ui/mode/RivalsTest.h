// What the tests of plunder, the arena and the trial share.
#pragma once

#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUI.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

class RivalsTest : public HubTest {
protected:
    enum class Odds { sure_win, sure_loss };

    static void leave_the_leader_helpless(sandbox::Role& role) {
        sandbox::Hero& leader = role.leader();
        leader.set_level(1);
        leader.set_quality(quality::white);
        for (int slot = 0; slot < slot_type::count; ++slot)
            sandbox::empty_slot(*leader.mutable_equiped(), slot);
        client_game::TacticsInfo& formation = *role.info.mutable_tacinfo();
        formation.set_tacticslevel(1);
        formation.clear_info();
        *formation.add_info() = whole_message<client_game::GridInfo>(concat("chessId: ", leader.id()));
    }

    void set_odds(Odds odds) {
        edit_role([odds](sandbox::Role& role) {
            if (odds == Odds::sure_loss) return leave_the_leader_helpless(role);
            for (sandbox::Hero& hero : *role.info.mutable_chesses()) hero.set_level(100);
        });
        log_on_again();
    }

    // Watches the battle that is about to begin, and waits for `screen` in the next hub.
    void watch_battle(const char* screen) {
        until("FightUI");
        Director::instance().set_time_scale(20);
        until("Button_continue");
        wait(0.6f);
        tap("Button_continue");
        until(screen);
        frame();
    }

    // The cover takes every touch while the fight is asked for, and goes with a refusal.
    void expect_one_request_until_refused(const char* button, GameCommand command) {
        take_requests();
        ignore_next(command);
        const Vec2 point = center_of(button);
        tap_at(point);
        tap_at(point);
        frame();
        EXPECT_TRUE(shows("ToFightUILoading"));
        EXPECT_THAT(take_requests(), testing::ElementsAre(command));
        push(GameCommand::fail, whole_message<common::Fail>());
        EXPECT_FALSE(shows("ToFightUILoading"));
    }

    // The link breaks before the fight's reply. `outcome` is what the server made of the request.
    void lose_the_reply(const char* button, GameCommand command,
                        const std::function<void(sandbox::Role&)>& outcome) {
        ignore_next(command);
        tap(button);
        drop_link();
        edit_role(outcome);
        reconnect();
        frame();
        EXPECT_FALSE(shows("ToFightUILoading"));
    }

    Player& player = *Player::instance();
};

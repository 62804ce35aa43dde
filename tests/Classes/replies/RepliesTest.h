// The fixture of the reply tests: small tables, a role logged on, and an open link to a scripted game server.
#pragma once

#include <gmock/gmock.h>

#include "Classes/data/BroadcastData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Text.h"
#include "tests/support/BakedFonts.h"
#include "tests/support/ScriptedNetwork.h"
#include "tests/support/WholeMessage.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

class RepliesTest : public DataTest {
protected:
    RepliesTest() {
        write_tables(tables);
        write_texts(texts);
        use_baked_fonts();  // which also finds the broadcasts' wording

        player.init(whole_message<client_game::RoleInfo>(role));
        // On the first step the hub would open the stage map, and these tables have no stages.
        Player::instance()->guide_step = 2;
        _hub = MainUI::scene();

        TipsMsg::instance()->set_host_layer(*_scene);
        engine::Director::instance().replace_scene(_scene);
        engine::Director::instance().run_frame(0);
        network.connect_game();
    }

    ~RepliesTest() override { engine::Director::instance().shut_down(); }

    template <class Reply>
    void push(GameCommand command, const std::string& text) {
        network.push(command, whole_message<Reply>(text));
    }

    // Counts the firings of a signal until the test ends.
    template <class Signal>
    const int& count(Signal& signal) {
        const auto firings = std::make_shared<int>();
        _slots.emplace_back(signal.connect([firings](const auto&...) { ++*firings; }));
        return *firings;
    }

    template <class Signal, class Slot>
    void listen(Signal& signal, Slot slot) {
        _slots.emplace_back(signal.connect(std::move(slot)));
    }

    // The tips on the screen a second from now, oldest first.
    std::vector<std::string> tips() {
        for (int frame = 0; frame < 10; ++frame) engine::Director::instance().run_frame(0.1f);
        std::vector<std::string> shown;
        for (const auto& bubble : _scene->children())
            for (const auto& label : bubble->children())
                shown.push_back(dynamic_cast<engine::Text&>(*label).text());
        return shown;
    }

    // Empties the ticker's queue into (type, id) pairs. What it makes up after that is never the player's.
    std::vector<std::pair<int, int>> broadcasts() {
        BroadcastData& ticker = *BroadcastData::instance();
        std::vector<std::pair<int, int>> queued;
        for (auto show = ticker.get_broadcast(); show.role_name == player.name; show = ticker.get_broadcast())
            queued.emplace_back(show.type, show.id);
        return queued;
    }

    static constexpr const char* tables = R"(
        chess { id: 1900 } chess { id: 1001 } chess { id: 1002 } chess { id: 1003 }
        item { id: 100 type: 1 quality: 1 vs: [0, 0, 30, 3] }
        item { id: 101 type: 1 quality: 2 vs: [0, 0, 50, 3] }
        item { id: 200 type: 2 quality: 2 vs: [1, 7] }
        item { id: 201 type: 2 quality: 3 vs: [1, 9] }
        item { id: 300 type: 10 quality: 2 }
        item { id: 301 type: 10 quality: 3 }
        item { id: 70018 type: 7 quality: 4 name: "Ore" }
        tactics { id: 10 lv: 9 } tactics { id: 11 lv: 9 } tactics { id: 11 lv: 10 } tactics { id: 12 lv: 11 }
        activities { id: 903 }
        initStars: 6
        funcTimes { id: 0 viplv: 1 t: 3 } funcTimes { id: 1 viplv: 1 t: 4 }
        funcTimes { id: 2 viplv: 1 t: 5 } funcTimes { id: 4 viplv: 1 t: 7 })";

    static constexpr const char* texts = R"(
        <error_msg><1>Banned</1><6>Offline</6><11>No gold</11><21007>Nobody</21007></error_msg>
        <common>
            <add>+</add><colon>:</colon>
            <money_name>Coins</money_name><energy_name>Energy</energy_name><vigor_name>Vigor</vigor_name>
        </common>)";

    static constexpr const char* role = R"(
        id: "me" name: "Mei" mainChessId: 1900 vipLv: 1
        chesses { id: 1900 level: 5 attr { attack: 100 } equiped { size: 6 } }
        chesses { id: 1001 level: 3 attr { attack: 40 } equiped { size: 6 } }
        tacInfo { activedTacticsId: 10 tacticsLevel: 8 allTacticIds: 10 }
        bag { size: 200 content { idx: 0 itemInfo { id: "ore" metaId: 70018 count: 5 } } }
        quest { id: 1 lv: 1 cv: 2 } quest { id: 2 lv: 3 cv: 4 })";

    ScriptedNetwork network;
    Player& player = *Player::instance();

private:
    // Handlers look for a hub. This one stays off stage, so that its ticker leaves the broadcasts alone.
    std::shared_ptr<engine::Scene> _hub;
    std::shared_ptr<engine::Scene> _scene = engine::make<engine::Scene>();
    std::vector<engine::Subscription> _slots;
};

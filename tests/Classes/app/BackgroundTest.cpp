/*
 * Checks that a trip to the background and back sends exactly one keep-alive frame.
 */
#include <gmock/gmock.h>

#include "Classes/app/GameApplication.h"
#include "Engine/io/Clock.h"
#include "tests/support/ScriptedNetwork.h"

TEST(Background, SendsOneKeepAliveOnLeavingAndNoneOnReturning) {
    engine::Clock::take_over({});
    ScriptedNetwork network;
    GameApplication game;
    engine::Application& application = game;
    network.connect_game();
    // Discards the frames sent while connecting, so that the check below sees only later ones.
    network.game_frames();

    application.onBackground();
    application.onForeground();
    EXPECT_THAT(network.game_frames(),
                testing::ElementsAre(testing::Field(&Request::command, KEEP_ALIVE_CMD)));
}

// The replies that only screens care about.
#include "tests/Classes/replies/RepliesTest.h"

namespace {

// Sends a reply through the scripted server and expects its signal to fire exactly once with the
// same content. Messages are compared by their serialized bytes, which works for each reply type
// without naming its fields.
class PassedOnReplies : public RepliesTest {
protected:
    template <class Argument>
    void expect_passed_on(GameCommand command, Signal<Argument>& signal, const std::string& text) {
        // A signal's argument may be a const reference, so the qualifiers are stripped to get the
        // message type to build.
        const auto sent = whole_message<std::remove_cvref_t<Argument>>(text);
        std::vector<std::string> received;
        // Taking the Message base lets one slot serve all reply types. The subscription ends with
        // this call, so later uses of the same signal start with an empty list.
        const engine::Subscription slot =
            signal.connect([&](const Message& reply) { received.push_back(reply.SerializeAsString()); });
        // The result is checked straight after this, so the push has to deliver the reply before
        // it returns.
        network.push(command, sent);
        EXPECT_THAT(received, ElementsAre(sent.SerializeAsString())) << sent.GetTypeName();
    }
};

TEST_F(PassedOnReplies, ReachTheirSignalsUnchanged) {
    using Command = GameCommand;
    using Session = GameSession;
    // Each text sets at least one field, even if it is an empty "rec", because a reply without a
    // body would not be parsed.
    expect_passed_on(Command::chat_history, Session::chat_history_sig, "rec {}");
    expect_passed_on(Command::random_bag_opened, Session::open_random_bag_sig, "items { num: 2 }");
    expect_passed_on(Command::recruit_chess_cd, Session::query_recruit_chess_cd_sig, "gold: 60");
    expect_passed_on(Command::players_for_rob, Session::query_player_for_rob_sig, "info { money: 5 }");
    expect_passed_on(Command::rank_info, Session::rank_info_sig, "selfRank: 3");
    expect_passed_on(Command::pve_rank, Session::get_pve_rank_info_sig, "info { star: 9 }");
    expect_passed_on(Command::pve_rapid_pass, Session::pve_rapid_pass_sig, "pveSceneId: 1001");
    expect_passed_on(Command::chess_to_hire, Session::hire_chess_sig, "chess { chessId: 1001 }");
    expect_passed_on(Command::sales, Session::shop_data_sig, "sale { price: 5 }");
    expect_passed_on(Command::market_sales, Session::get_market_sales_info_sig, "leftSeconds: 5");
    expect_passed_on(Command::query_train, Session::query_train_sig, "s { cd: 5 }");
    expect_passed_on(Command::complete_train, Session::complete_train_sig, "idx: 2");
    expect_passed_on(Command::world_boss_dps_rank, Session::get_world_boss_dps_rank_sig, "selfDps: 5");
    expect_passed_on(Command::loot_daily, Session::loot_daily_sig, "items { num: 2 }");
    expect_passed_on(Command::get_gift, Session::get_gift_sig, "info { n: 2 }");
    // Three different searches answer through one signal.
    for (const Command search :
         {Command::list_guilds, Command::search_guild_name, Command::search_guild_label})
        expect_passed_on(search, Session::search_guild_sig, "info { memberCount: 2 }");

    // This signal hands over a bare number and not the message, so the helper above cannot check
    // it.
    int price = 0;
    listen(Session::query_price_sig, [&](int quoted) { price = quoted; });
    push<client_game::QueryPriceACK>(Command::query_price, "itemId: 80101 price: 40");
    EXPECT_EQ(price, 40);
}

}  // namespace

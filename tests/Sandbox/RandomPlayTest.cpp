/*
 * Sends 30 rounds of requests with random arguments for a veteran and checks two promises. A
 * refused request leaves the role's state as it was, byte for byte. And a client that starts from
 * its log-on data and applies only pushes and answers, as Mirror does, ends up with the same facts
 * as one that logs on afresh. Mirror keeps the facts as text under a key of kind, id and detail,
 * so that two mirrors can be compared whole.
 */
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// What the client makes of the pushes and answers about its numbers, items and heroes.
class Mirror {
public:
    // Fills facts through the same setters that follow() uses, so a mirror kept current and one
    // made from a new log-on agree in keys and text.
    explicit Mirror(const RoleInfo& info) {
        for (const Number number : all_numbers)
            _set_number(static_cast<int>(number), 0, amount_of(info, number));
        for (const ChessSoul& souls : info.chesssoul())
            _set_number(NumericalChangeInform::COMMON_CHESS_SOUL, souls.chessid(), souls.soulnum());
        _set_slots(0, info.bag().content());
        for (const Hero& hero : info.chesses()) _add(hero);
        // Level and progress share one number: level 2 with 37 done gives 200037. The two stay
        // apart while the progress is below 100000.
        for (const Quest& quest : info.quest())
            _set("quest", quest.id(), 0, quest.lv() * 100000 + quest.cv());
    }

    // Goes through the answer by kind of news, not by order of arrival. Within one kind the later
    // value replaces the earlier.
    void follow(const Answer& answer) {
        for (const auto& news : answer.all<NumericalChangeInform>(numerical_change))
            _set_number(news.type(), news.subid(), news.value());
        for (const auto& news : answer.all<BagContentChangeInform>(bag_change)) _apply(news);
        // Arming and disarming report changed slots inside their own answers, so these are read
        // besides bag_change.
        for (const GameCommand command : {arm_chess, disarm_chess})
            for (const auto& news : answer.all<ArmChessAck>(command)) _apply(news.info());
        for (const auto& news : answer.all<ChessAddInform>(chess_add))
            if (news.has_c()) _add(news.c());
        // A rank-up tells only the attributes here; level and xp stay as they were.
        for (const auto& news : answer.all<ChessRankUpACK>(chess_rank_up))
            facts[{"attributes", news.chessid(), 0}] = news.att().ShortDebugString();
        for (const auto& news : answer.all<ChessXpLevelInform>(chess_xp_level))
            for (const auto& hero : news.info())
                _set_growth(hero.chessid(), hero.lv(), hero.xp(), hero.att());
        for (const auto& news : answer.all<QuestChangeInform>(quest_change))
            for (const auto& quest : news.info())
                _set("quest", quest.id(), 0, quest.lv() * 100000 + quest.cv());
    }

    std::map<std::tuple<std::string, int, int>, std::string> facts;

private:
    void _set(const char* what, int id, int detail, int value) {
        facts[{what, id, detail}] = std::to_string(value);
    }
    void _set_number(int type, int hero_id, int value) {
        EXPECT_GE(value, 0);
        _set("number", type, hero_id, value);
    }
    // Owner 0 is the bag, other owners are hero ids.
    void _set_slots(int owner, const google::protobuf::RepeatedPtrField<SlotInfo>& slots) {
        for (const SlotInfo& slot : slots) {
            // An emptied slot comes without an item. Its fact is removed instead of stored as
            // empty, so it equals a slot that a new log-on does not list.
            facts.erase({"slot", owner, slot.idx()});
            if (slot.has_iteminfo()) facts[{"slot", owner, slot.idx()}] = slot.iteminfo().ShortDebugString();
        }
    }
    void _set_growth(int id, int level, int xp, const MetaData::Chess::Attr& attributes) {
        _set("level", id, 0, level);
        _set("xp", id, 0, xp);
        facts[{"attributes", id, 0}] = attributes.ShortDebugString();
    }
    void _add(const Hero& hero) {
        _set_growth(hero.id(), hero.level(), hero.xp(), hero.attr());
        _set_slots(hero.id(), hero.equiped().content());
    }
    void _apply(const BagContentChangeInform& change) {
        _set_slots(0, change.pinfo());
        for (const auto& hero : change.cinfo()) _set_slots(hero.chessid(), hero.info());
    }
};

using RandomPlay = SandboxTest;

// Requests with plausible and with absurd arguments, in any order.
TEST_F(RandomPlay, RefusalsChangeNothingAndThePushesKeepTheClientCurrent) {
    const auto client = veteran();
    const RoleInfo& start = client->at_log_on;
    Random random(7);
    const auto any = [&](int low, int high) {
        // Now and then a value ignores the range: adding to INT_MAX would overflow, and -1 is no
        // index.
        return random.chance(50) ? random.pick(std::array{INT_MIN, -1, INT_MAX}) : random.between(low, high);
    };
    const auto field = [&](const char* name, int low, int high) {
        return std::string(name) + ": " + std::to_string(any(low, high)) + " ";
    };
    std::map<int, std::vector<int>> slots_by_type;
    for (const SlotInfo& each : start.bag().content())
        slots_by_type[box->tables().item(each.iteminfo().metaid())->type()].push_back(each.idx());
    const auto slot = [&](const char* name, int type = item_type::equipment) {
        // Slots are remembered from the log-on, so the item may have been used or moved by now.
        // at() throws if the veteran had no item of the type.
        const int fitting = random.pick(slots_by_type.at(type));
        return random.chance(700) ? field(name, fitting, fitting) : field(name, 0, bag_slots);
    };
    const auto hero = [&](const char* name = "chessId") { return field(name, first_hero, first_hero + 24); };
    // A piece without a chessId lies in the bag; with one it is worn by that hero.
    const auto piece = [&] { return random.chance(500) ? slot("bagIdx") : hero() + field("bagIdx", 0, 4); };
    // Functions rather than ready messages, so that each call draws its arguments anew.
    const std::vector<std::function<Answer()>> requests = {
        [&] {
            return client->ask<UseItemForPlayer>(use_item_for_player, slot("idx", item_type::random_bag));
        },
        [&] {
            return client->ask<UseItemForChess>(use_item_for_chess, slot("idx", item_type::xp_book), hero());
        },
        [&] {
            return client->ask<EquipIdx>(
                random.pick(std::array{sell, enhance_equip, enhance_equip_to_max, recast_equip}), piece());
        },
        [&] { return client->ask<ArmChess>(arm_chess, hero(), slot("bagIdx")); },
        [&] { return client->ask<DisarmChess>(disarm_chess, hero(), field("bagIdx", 0, 5)); },
        [&] {
            return client->ask<Inlay>(inlay, slot("gemIdx", item_type::gem), "eqpIdx {", piece(), "}",
                                      field("slotIdx", 0, 3));
        },
        [&] {
            return client->ask<Outlay>(outlay, "eqpIdx { chessId: 1901 ", field("bagIdx", 0, 4), "}",
                                       field("slotIdx", 0, 3));
        },
        [&] { return client->ask<ComposeGem>(compose_gem, field("gemMetaId", 20000, 20006)); },
        [&] { return client->ask<MakeEquip>(make_equip, slot("formulaIdx", item_type::formula)); },
        [&] { return client->ask<SoulToChess>(random.chance(500) ? soul_to_chess : chess_rank_up, hero()); },
        [&] { return client->ask<RecruitChess>(recruit_chess, field("type", 0, 2)); },
        [&] {
            return client->ask<TransXp>(trans_xp, hero("fromChessId"), hero("toChessId"), "useItem: false");
        },
        [&] { return client->ask<ChessTrain>(chess_train, field("idx", 0, 4), hero()); },
        [&] { return client->ask<CompleteTrain>(complete_train, field("idx", 0, 4)); },
        [&] { return client->ask<Pve>(pve, field("id", 1000, 1030), field("diff", 0, 3)); },
        [&] {
            return client->ask<PveRapidPass>(pve_rapid_pass, field("id", 1000, 1040), "diff: 0 ",
                                             field("n", 0, 3));
        },
        [&] { return client->ask<GetQuestReward>(get_quest_reward, field("id", 200, 209)); },
        [&] {
            return client->ask<JoinActivity>(join_activity, id_field(random.pick(start.activities()).id()),
                                             field("vs", 0, 1));
        },
        [&] {
            return client->ask<GetMailAttachment>(get_mail_attachment,
                                                  id_field(random.pick(start.mails()).id()));
        },
    };

    Mirror mirror(start);
    std::set<std::size_t> ever_granted;
    std::string saved = state(*client).SerializeAsString();
    // The kinds take turns: with 19 of them, step 20 is 20 % 19 = 1, the second kind, and 570
    // steps give each 30 tries.
    for (std::size_t step = 0; step < 30 * requests.size(); ++step) {
        const Answer answer = requests[step % requests.size()]();
        mirror.follow(answer);
        const std::string before = std::exchange(saved, state(*client).SerializeAsString());
        if (contains(answer.commands(), fail)) {
            // A Fail must come alone and change nothing. ASSERT stops at the first breach, since
            // later steps would build on a wrong state.
            ASSERT_TRUE(answer.refusal() && saved == before) << "step " << step;
        } else {
            ever_granted.insert(step % requests.size());
        }
    }
    // Without this the test would pass even if a kind of request were refused every time.
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_TRUE(ever_granted.contains(i)) << "request " << i;
    // The new log-on tells the role as the server has it, while mirror has heard only the news, so
    // a push left out shows up here.
    EXPECT_THAT(mirror.facts, testing::ContainerEq(Mirror(veteran()->at_log_on).facts));
}

}  // namespace
}  // namespace sandbox

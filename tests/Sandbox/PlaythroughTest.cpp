/*
 * Plays a new role from stage 1001 towards the last gate with nothing but a client's requests.
 * Each round fights one stage; after a loss, and after some of the wins, the role claims rewards,
 * fields a team and improves its heroes. The helpers work from a copy of the role, so a request
 * may be out of date when it is sent, and claim_everything() and improve() let refusals pass.
 */
#include "Sandbox/rules/Stages.h"
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// A plain player: it claims what is offered, wears and enhances what it finds, and fights the next stage.
class Playthrough : public SandboxTest {
protected:
    void claim_everything() {
        const RoleInfo info = state(*client);
        for (const Quest& quest : info.quest()) {
            const QuestRow* row = box->tables().quest(quest.id(), quest.lv());
            if (row && quest.cv() >= row->value())
                client->ask<GetQuestReward>(get_quest_reward, "id: ", quest.id());
        }
        for (const Mail& mail : info.mails())
            client->ask<GetMailAttachment>(get_mail_attachment, id_field(mail.id()));
        for (const SlotInfo& slot : info.bag().content())
            if (row_of(slot).type() == item_type::fixed_bag)
                client->ask<UseItemForPlayer>(use_item_for_player, "idx: ", slot.idx());
        if (info.gold() >= 300) client->ask<RecruitChess>(recruit_chess, "type: 0");
        for (const ChessSoul& souls : info.chesssoul())
            if (souls.soulnum() >= 10)
                client->ask<SoulToChess>(find_hero(info, souls.chessid()) ? chess_rank_up : soul_to_chess,
                                         "chessId: ", souls.chessid());
    }

    // The heroes who have fought longest, and of newcomers the best.
    std::vector<Hero> field_team() {
        const RoleInfo info = state(*client);
        const FormationLimits limits = formation_limits(level_of(info));
        std::vector<Hero> team(info.chesses().begin(), info.chesses().end());
        // The lowest tuples stay. false sorts before true, so leaders come first, and the minus
        // signs put high levels and qualities ahead: level 12 gives -12, before -5 for level 5.
        keep_lowest(team, limits.field + limits.reserve, [](const Hero& hero) {
            return std::tuple(!is_leader(hero.id()), -hero.level(), -hero.quality());
        });
        std::ostringstream cells;
        for (int i = 0; i < std::ssize(team); ++i) {
            // Reserves start at cell 6 however many are in the field. With a field limit of 5, the
            // sixth hero (i = 5) gets 6 + 5 - 5 = 6, which is row 0, col 2.
            const int cell = i < limits.field ? i : 6 + i - limits.field;
            cells << "info { row: " << cell % 3 << " col: " << cell / 3 << " chessId: " << team[i].id()
                  << "}";
        }
        EXPECT_FALSE(client->ask<SetTactics>(set_tactics, cells.str()).refusal());
        return team;
    }

    void improve(const Hero& hero) {
        const std::string who = "chessId: " + std::to_string(hero.id());
        // The loop itself holds the copy, because a range taken from a temporary role would
        // dangle.
        for (const RoleInfo info = state(*client); const SlotInfo& slot : info.bag().content()) {
            const ItemRow& row = row_of(slot);
            // At level_of(info) 20, heroes up to level 16 get books, since 16 + 3 < 20 and 17 + 3
            // is not.
            if (row.type() == item_type::xp_book && hero.level() + 3 < level_of(info))
                client->ask<UseItemForChess>(use_item_for_chess, who, " idx: ", slot.idx());
            if (row.type() != item_type::equipment) continue;
            const Item* worn = item_at(hero.equiped(), row.vs(equipment_vs::slot_type));
            if (!worn || box->tables().item(worn->metaid())->quality() < row.quality())
                client->ask<ArmChess>(arm_chess, who, " bagIdx: ", slot.idx());
        }
        for (const SlotInfo& slot : hero.equiped().content())
            client->ask<EquipIdx>(enhance_equip, who, " bagIdx: ", slot.idx());
        client->ask<ChessSkillInfo>(upgrade_skill, who, " skillId: ", hero.powerskillid());
    }

    bool wins(int stage_id) {
        const Answer answer = client->ask<Pve>(pve, "diff: 0 id: ", stage_id);
        // A refused fight has no PveACK and one() would throw, so the refusal is looked at first.
        // A loss is answered with no stars.
        return !answer.refusal() && answer.one<PveACK>(pve).star() > 0;
    }

    const ItemRow& row_of(const SlotInfo& slot) { return *box->tables().item(slot.iteminfo().metaid()); }

    std::unique_ptr<Client> client = sign_in("mei");
};

TEST_F(Playthrough, ANewRoleReachesTheLastGateByPlaying) {
    constexpr int patience = 100;
    int setbacks = 0;
    for (int stage_id = 1001; stage_id != 0 && setbacks < patience;) {
        now += 15 * minute;
        if (wins(stage_id)) {
            stage_id = box->tables().stage(stage_id)->nextid();
            // The chores wait for an id divisible by 3: before 1002 they are done, before 1003
            // not. After the last stage nextid is 0, which is divisible too, and the loop then
            // stops.
            if (stage_id % 3 != 0) continue;
        } else {
            ++setbacks;
            // An odd setback repeats the stage two back, an even one the stage just before: stuck
            // at 1010, the role fights 1008 and then 1009.
            wins(stage_id - 1 - setbacks % 2);
        }
        claim_everything();
        for (const Hero& hero : field_team()) improve(hero);
        client->ask(upgrade_tactics);
    }
    EXPECT_TRUE(has_cleared(state(*client), gate::casting))
        << "stuck after " << state(*client).pverec_size() << " stages";
    RecordProperty("setbacks", setbacks);
}

}  // namespace
}  // namespace sandbox

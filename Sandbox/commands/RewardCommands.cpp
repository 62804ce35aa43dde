// What is claimed once: quests, sign-in days, VIP gifts, gift codes and mail. Also the tutorial's progress.
#include "Sandbox/Text.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Calendar.h"
#include "Sandbox/rules/Quests.h"

namespace sandbox {
namespace {

// The lists behind those of the seven days: the bonus of a full week, and of the very first.
constexpr int full_week_list = sign_in_days, first_week_list = sign_in_days + 1;

// The keys must be in lower case, because redeem_code lowers what the player typed before looking
// it up.
const std::map<std::string, GoodsList> gift_codes = {
    {"ninefold", {{item_id::gold, 300}, {item_id::money, 10000}, {item_id::energy_potion, 2}}},
    {"lantern", {{item_id::xp_book, 3}, {item_id::tactics_upgrade, 10}, {ware::quiet_incense, 3}}},
    {"cloudsea", {{item_id::gem_box, 2}, {ware::sealed_reliquary, 1}, {ware::cloud_key, 1}}},
};

void claim_quest_reward(Player& player, const client_game::GetQuestReward& request) {
    claim_quest(player, request.id());
}

void award_sign_in_list(Player& player, int list) {
    const auto& lists = player.tables.all().signinrewards();
    // The list may be a day or one of the two bonus lists behind the days, so the table must be
    // long enough for those as well.
    require(list < lists.size());
    for (const auto& reward : lists[list].i())
        if (reward.itemid() != 0) player.award_or_mail({{reward.itemid(), reward.n()}});
}

void claim_sign_in(Player& player, const client_game::GetSignInReward& request) {
    RoleInfo& info = player.info;
    const int day = request.idx();
    // The day must be one the player signed in on and has not claimed yet. Days count from 0.
    require(day >= 0 && day < sign_in_days && info.signinrecord(day) && !info.signinreward(day));
    info.set_signinreward(day, true);
    award_sign_in_list(player, day);
    // The bonus comes along with the last day's reward and needs all days signed in. With one day
    // missed, the last day gives only its own list. Whether earlier rewards were claimed does not
    // matter.
    if (day == sign_in_days - 1 && !contains(info.signinrecord(), false))
        award_sign_in_list(player, info.first7() ? first_week_list : full_week_list);
}

void claim_vip_gift(Player& player, const client_game::GetVipLvGift& request) {
    const int level = request.lv();
    // Levels count from 1 and their marks from 0, so level 1 uses mark 0. At VIP level 3 the gifts
    // 1 to 3 can be taken, each once and in any order.
    require(level >= 1 && level <= player.info.viplv() && !player.info.viplvgifttaken(level - 1));
    player.info.set_viplvgifttaken(level - 1, true);
    player.award_or_mail({{item_id::vip_gift(level), 1}});
}

void redeem_code(Player& player, const client_game::Id& request) {
    const auto gift = gift_codes.find(lower_case(request.id()));
    // An unknown code and one already used get the same reason.
    require(gift != gift_codes.end() && !contains(player.saved.redeemed_codes(), gift->first),
            Fail::gift_code_incorrect);
    // The key of the table is recorded, not the text typed, so "Lantern" and "LANTERN" count as
    // one code.
    player.saved.add_redeemed_codes(gift->first);
    player.award(gift->second);

    client_game::Gift answer;
    for (const Goods& goods : gift->second) {
        auto& entry = *answer.add_info();
        entry.set_id(goods.item_id);
        entry.set_n(goods.count);
    }
    player.reply(answer);
}

void take_mail(Player& player, const client_game::GetMailAttachment& request) {
    const client_game::Mail& mail =
        required(find_by(player.info.mails(), &client_game::Mail::id, request.id()));
    // The attachments are awarded before the mail is erased, because mail refers into the list it
    // is erased from. For the same reason the erasing and the answer go by the id in the request.
    for (const auto& attachment : mail.attachments()) player.award({attachment.itemid(), attachment.num()});
    erase_where(*player.info.mutable_mails(), [&](const auto& each) { return each.id() == request.id(); });

    client_game::Id answer;
    answer.set_id(request.id());
    player.reply(answer);
}

void save_guide_step(Player& player, const client_game::GuideStep& request) {
    // Progress only moves forward: step 3 arriving after step 5 leaves 5.
    player.info.set_guidestep(std::max(player.info.guidestep(), request.s()));
}

}  // namespace

void add_reward_commands(Commands& commands) {
    commands.on(GameCommand::get_quest_reward, claim_quest_reward);
    commands.on(GameCommand::get_sign_in_reward, claim_sign_in);
    commands.on(GameCommand::get_vip_gift, claim_vip_gift);
    commands.on(GameCommand::get_gift, redeem_code);
    commands.on(GameCommand::get_mail_attachment, take_mail);
    commands.on(GameCommand::guide_step, save_guide_step);
}

}  // namespace sandbox

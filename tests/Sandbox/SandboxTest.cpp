/*
 * Takes an account through the channel and the account server to a game link with a role, and
 * reads that role's state for the tests. admit() collects the password, the code and any role id,
 * and sign_in() spends them on the game port. The helpers below it find the role by the name kept
 * in at_log_on, so they need a client that has signed in.
 */
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {

// The id that the channel returns serves as the password. Creating the account is repeated on
// every call, which works because the same password is accepted for an existing account. An empty
// role_id means that the account has no role yet.
SandboxTest::Admission SandboxTest::admit(const std::string& account) {
    using namespace client_account;
    Admission admission;
    Peer channel(_embedded(), _ports().channel);
    admission.password = channel.ask<client_gate::Login>(GateCommand::login, id_field("desktop:" + account))
                             .one<client_gate::AccountInfo>(GateCommand::login)
                             .id();

    Peer server(_embedded(), _ports().account);
    const std::string credentials = "account_name: '" + account + "' password: '" + admission.password + "'";
    EXPECT_FALSE(server.ask<CreateAccount>(AccountCommand::create_account, credentials).refusal());
    EXPECT_FALSE(server.ask<AccountLogOn>(AccountCommand::log_on, credentials).refusal());
    const auto list =
        server.ask(AccountCommand::server_list).one<AllGameServerInfo>(AccountCommand::server_list);
    EXPECT_EQ(list.infos(0).port(), _ports().game);
    if (!list.infos(0).infos().empty()) admission.role_id = list.infos(0).infos(0).id();
    admission.code = server.ask<ChoseGameServer>(AccountCommand::choose_server, "serverId: 1")
                         .one<ChoseCameServerACK>(AccountCommand::choose_server)
                         .code();
    return admission;
}

std::unique_ptr<Client> SandboxTest::sign_in(const std::string& account) {
    const Admission admission = admit(account);
    auto client = std::make_unique<Client>(_embedded(), _ports().game);
    // The code must be accepted before a role can be created or entered on this link.
    client->ask<LogOn>(log_on, "accountName: '", account, "' validateCode: '", admission.code, "'");
    client->at_log_on = admission.role_id.empty()
                            ? client->ask<CreateRole>(create_role, "mainChessId: 1900 name: '", account, "'")
                                  .one<RoleInfo>(create_role)
                            : client->ask<RoleLogOn>(role_log_on, "roleId: '", admission.role_id, "'")
                                  .one<RoleInfo>(role_log_on);
    return client;
}

void SandboxTest::edit(Client& client, const std::function<void(Role&)>& change) {
    box->edit_role(client.at_log_on.name(), change);
    // Takes the pushes off the link, or the next ask() would return them in front of its own
    // answer.
    client.take();
}

int SandboxTest::count_of(const Client& client, int item_id) {
    const RoleInfo info = state(client);
    int count = 0;
    // One item may fill several slots, so their counts are added up.
    for (const SlotInfo& slot : info.bag().content())
        if (slot.iteminfo().metaid() == item_id) count += slot.iteminfo().count();
    return count;
}

int SandboxTest::slot_of(const Client& client, int item_id) {
    const RoleInfo info = state(client);
    for (const SlotInfo& slot : info.bag().content())
        if (slot.iteminfo().metaid() == item_id) return slot.idx();
    // No slot holds the item.
    return -1;
}

}  // namespace sandbox

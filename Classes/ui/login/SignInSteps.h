// The steps of signing in that the log-in scene, role creation and the reconnect dialog have in common. They
// work from AccountInfo.
#pragma once

#include <string>

namespace sign_in {

// To the account server.
void create_account(const std::string& name, const std::string& password);
void log_on_account();
void choose_server();

// Opens the link to the chosen game server.
bool connect_chosen_server();
void log_on_game(const std::string& validate_code);

// Tells the channel which role the player has entered, if the account is known to have one.
void report_role();

}  // namespace sign_in

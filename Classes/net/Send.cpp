/*
 * Packs a command, with its message if it has one, and passes it to the link that the command's
 * type selects, so that screens need not deal with NetEngine or packages.
 */
#include "Classes/net/Send.h"

#include "Classes/net/NetEngine.h"

void send(GameCommand command) {
    NetEngine::instance()->send(PackageGen::create(command));
}

void send(GameCommand command, const Message& message) {
    NetEngine::instance()->send(PackageGen::create(command, message));
}

void send(AccountCommand command) {
    NetEngine::instance()->send_to_acc(PackageGen::create(command));
}

void send(AccountCommand command, const Message& message) {
    NetEngine::instance()->send_to_acc(PackageGen::create(command, message));
}

// Gate commands have no overload without a message.
void send(GateCommand command, const Message& message) {
    NetEngine::instance()->send_to_acc_py(PackageGen::create(command, message));
}

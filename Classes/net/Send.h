// How a screen sends a request: send(GameCommand::chat, request). The command's type picks the server.
// A request is dropped when its link is not open, or when its message serializes to nothing.
#pragma once

#include "Classes/net/Package.h"

void send(GameCommand command);
void send(GameCommand command, const Message& message);

void send(AccountCommand command);
void send(AccountCommand command, const Message& message);

void send(GateCommand command, const Message& message);

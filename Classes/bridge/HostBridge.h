// The game's calls into the host application. A call whose method the host lacks is skipped.
#pragma once

#include "Engine/io/Subscription.h"

extern "C" {

void java_push(const char* text, int seconds, int id);
void java_removePush();
void java_setScreenSleepOpen(bool open);
// True when the host cannot tell.
bool java_getWifiConnected();
void showTipDialog(const char* title, const char* message);
}

// Lets the host end the game, for as long as the handle lives.
engine::Subscription bind_native_exit();

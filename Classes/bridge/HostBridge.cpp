/*
 * Carries calls between the game and the host application. Each call looks its method up in the
 * host by key and goes ahead only if one is found, so a host may offer just some of them.
 * bind_native_exit works the other way round and gives the host a function to call.
 */
#include "Classes/bridge/HostBridge.h"

#include "Engine/io/Log.h"
#include "Engine/scene/Director.h"
#include "Platform/host/Host.h"

using namespace platform;

void java_push(const char* text, int seconds, int id) {
    engine::log::debug("java_push0!");
    const auto push_message = Host::instance().find(HostActivity::pushMessage);
    if (!push_message) return;
    // The first log line appears for each request, this one only when the host has the method.
    engine::log::debug("java_push!", seconds, " ", id);
    push_message(text, seconds, id);
}

void java_removePush() {
    if (const auto remove_notification = Host::instance().find(HostActivity::removeNotification)) {
        remove_notification();
    } else {
        engine::log::debug("jni:此函数不存在");
    }
}

void java_setScreenSleepOpen(bool open) {
    engine::log::debug("setScreenSleepOpen!");
    if (const auto set_open = Host::instance().find(HostActivity::setScreenSleepOpen)) set_open(open);
}

bool java_getWifiConnected() {
    engine::log::debug("java_getWifiConnected!");
    const auto connected_type = Host::instance().find(HostActivity::getConnectedType);
    // Without an answer the connection counts as Wi-Fi.
    if (!connected_type) return true;
    const int type = connected_type();
    engine::log::debug("java_getWifiConnected:", type);
    // The cast makes a negative type a very large number, -1 becoming 4294967295, so it also
    // counts as connected by Wi-Fi.
    return static_cast<unsigned>(type) > HostActivity::mobile;
}

void showTipDialog(const char* title, const char* message) {
    if (const auto show = Host::instance().find(HostHelper::showTipDialog)) show(title, message);
}

engine::Subscription bind_native_exit() {
    return Host::instance().provide(HostHelper::exitApp, [] { engine::Director::instance().end(); });
}

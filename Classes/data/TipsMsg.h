// Short messages over the running screen: notices by number, and gains that rise one after another.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "Classes/data/Tips.h"
#include "Engine/scene/Node.h"

class TipsMsg {
public:
    static TipsMsg* instance();

    // Each main screen registers itself in its init(). While no host is alive notices are dropped, and gains
    // wait for the next host.
    void set_host_layer(engine::Node& host);

    // `key` is a tip or a server's reason, and `arg` takes the place of the text's first "#".
    void show(int key, const std::string& arg = {});
    // As in "Coins: +50".
    void show_add(std::string text, int n);

    // One such gain or loss over `host`, outside the queue.
    static void float_gain(engine::Node& host, const std::string& name, int amount, float delay = 0);

private:
    TipsMsg() = default;

    // Shows the oldest waiting gain, and comes back for the next after a pause.
    void tip_animation();
    void _pause_gains(float seconds);

    engine::NodeRef<engine::Node> host_layer;
    std::deque<std::pair<std::string, int>> _queue;  // gains not yet shown, oldest first
    bool _pausing = false;
};

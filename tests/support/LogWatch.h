// Collects warnings and errors, and fails the test on any that it did not ask for.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "Engine/io/Log.h"

class LogWatch {
public:
    ~LogWatch() {
        _sink.reset();
        for (const std::string& line : _lines) ADD_FAILURE() << "unexpected log line: " << line;
    }

    // Takes away the lines so far that hold `fragment`, and tells whether there was one:
    // EXPECT_TRUE(log.take("missing.png"));
    bool take(std::string_view fragment) {
        const std::scoped_lock lock(_mutex);
        return std::erase_if(_lines,
                             [&](const std::string& line) { return line.find(fragment) != line.npos; }) > 0;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    engine::Subscription _sink =
        engine::log::add_sink(engine::log::Level::warning, [this](engine::log::Level, std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _lines.emplace_back(line);
        });
};

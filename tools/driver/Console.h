// The harness as a language of one-line commands, each answered by one line.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "tools/driver/Harness.h"

namespace driver {

class Console {
public:
    // Gets the rest of the line, and gives a value or nothing for "ok". It fails by throwing.
    using Command = std::function<std::optional<std::string>(const std::string& arguments)>;

    explicit Console(Harness& game);

    void add(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

    // Answers every line that is not blank. Tells whether all of them succeeded.
    bool run(std::istream& lines, std::ostream& answers) const;

private:
    std::string _answer(const std::string& line) const;

    std::map<std::string, Command> _commands;
};

}  // namespace driver

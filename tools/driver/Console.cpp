/*
 * Reads commands line by line, looks up the first word in a map of functions and writes one answer
 * line for each. The functions drive the harness, and one that returns no value is answered with
 * "ok". A command fails by throwing; run() turns that into an error line and goes on, so a bad
 * command does not end the session. The stored functions refer to the harness, which must outlive
 * the console.
 */
#include "tools/driver/Console.h"

#include <array>
#include <iostream>
#include <sstream>

#include "tools/driver/Stage.h"

namespace driver {
namespace {

constexpr float longest_wait_seconds = 24 * 60 * 60;
constexpr int longest_shot_side = 8192;
// The carriage return is here so that input with CRLF line ends is trimmed too.
constexpr const char* blanks = " \t\r";

// Nothing unless the text is exactly that many numbers.
template <std::size_t count>
std::optional<std::array<float, count>> numbers(const std::string& text) {
    std::istringstream stream(text);
    std::array<float, count> values;
    // A failed read makes the later ones fail too, so one check after the loop covers them all.
    // For two numbers, "3 4" passes, "3" fails on the second read, and "3 4 x" leaves a rest.
    for (float& value : values) stream >> value;
    std::string rest;
    return stream && !(stream >> rest) ? std::optional(values) : std::nullopt;
}

std::string on_one_line(std::string_view text) {
    std::string line;
    for (const char character : text) {
        // Texts and error messages can hold line breaks, and a raw one would look like a second
        // answer.
        line += character == '\n' ? "\\n" : character == '\r' ? "\\r" : std::string(1, character);
    }
    return line;
}

void tap(Harness& game, const std::string& arguments) {
    const auto point = numbers<2>(arguments);
    // Exactly two numbers, as in "120 80", are a point. Anything else, such as
    // "MainUI/button_shop", is a path.
    point ? game.tap_at({(*point)[0], (*point)[1]}) : game.tap(arguments);
}

void drag(Harness& game, const std::string& arguments) {
    const auto values = numbers<4>(arguments);
    if (!values) throw DriveError("usage: drag X1 Y1 X2 Y2");
    const auto [x1, y1, x2, y2] = *values;
    game.drag({x1, y1}, {x2, y2});
}

void type(Harness& game, const std::string& text) {
    game.type(text);
}

void key(Harness& game, const std::string& name) {
    if (name == "back") return game.back();
    if (name == "enter") return game.press(engine::EditKey::enter);
    if (name == "backspace") return game.press(engine::EditKey::backspace);
    throw DriveError("usage: key back|enter|backspace");
}

void wait(Harness& game, const std::string& arguments) {
    // Text that is not one number becomes -1 and so fails the same check as a negative wait.
    const float seconds = numbers<1>(arguments).value_or(std::array{-1.f})[0];
    if (seconds < 0 || seconds > longest_wait_seconds) throw DriveError("usage: wait SECONDS, up to a day");
    game.wait(seconds);
}

void until(Harness& game, const std::string& path) {
    game.until(path);
}

// FILE, or FILE WIDTH HEIGHT.
void shot(Harness& game, const std::string& arguments) {
    // Finds the last blank but one, where a size would start: "a.png 640 480" splits into "a.png"
    // and " 640 480". If what follows is not two numbers, the whole text is the file name, so
    // names may hold blanks.
    const auto blank = arguments.find_last_of(' ', arguments.find_last_of(' ') - 1);
    const auto size = blank == arguments.npos ? std::nullopt : numbers<2>(arguments.substr(blank));
    if (!size) return game.save_shot(arguments);
    const auto [shorter, longer] = std::ranges::minmax(*size);
    if (shorter < 1 || longer > longest_shot_side) throw DriveError("no window has that size");
    game.save_shot(arguments.substr(0, blank), {(*size)[0], (*size)[1]});
}

}  // namespace

Console::Console(Harness& game) {
    for (const auto& [name, action] : {std::pair{"tap", &tap},
                                       {"drag", &drag},
                                       {"type", &type},
                                       {"key", &key},
                                       {"wait", &wait},
                                       {"until", &until},
                                       {"shot", &shot}}) {
        // The function pointer is copied into the closure, because the list of pairs is gone after
        // the loop.
        add(name, [&game, action = action](const std::string& arguments) {
            action(game, arguments);
            return std::nullopt;
        });
    }
    add("text", [&game](const std::string& path) { return game.text(path); });
    add("tree", [](const std::string&) { return stage_as_json(); });
}

std::string Console::_answer(const std::string& line) const {
    const auto blank = line.find_first_of(blanks);
    const std::string name = line.substr(0, blank);
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw DriveError("unknown command " + name);
    // The line arrives trimmed, so something that is not blank follows any blank in it: "wait   2"
    // passes on "2".
    return command->second(blank == line.npos ? "" : line.substr(line.find_first_not_of(blanks, blank)))
        .value_or("ok");
}

bool Console::run(std::istream& lines, std::ostream& answers) const {
    bool succeeded = true;
    for (std::string line; std::getline(lines, line);) {
        // In a line of blanks alone the search gives npos, and npos + 1 is 0, so the first erase
        // empties the line.
        line.erase(line.find_last_not_of(blanks) + 1).erase(0, line.find_first_not_of(blanks));
        if (line.empty()) continue;
        std::string answer;
        try {
            answer = _answer(line);
        } catch (const std::exception& failure) {
            answer = std::string("error: ") + failure.what();
            succeeded = false;
        }
        // std::endl also flushes, so a program at the other end of a pipe gets each answer before
        // it has to send the next command.
        answers << on_one_line(answer) << std::endl;
    }
    return succeeded;
}

}  // namespace driver

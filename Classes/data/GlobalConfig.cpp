/*
 * Turns the configuration's XML into a filled GlobalConfig or a single described failure. Every
 * check below ends in give_up, whose exception leaves `parse` as Broken, so that `parse` can be
 * used without ending the program. Only read_config, which `instance` runs on first use, turns
 * that exception into a log line and an exit.
 */
#include "Classes/data/GlobalConfig.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "Classes/data/Xml.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace {

constexpr std::string_view config_file = "data/config.xml";

// Being noreturn, it lets a caller go on after its check with a value that is known to be present.
template <class... Parts>
[[noreturn]] void give_up(const Parts&... problem) {
    std::ostringstream text;
    (text << ... << problem);
    throw GlobalConfig::Broken(text.str());
}

XmlElement child_of(XmlElement parent, std::string_view name) {
    const XmlElement child = parent[name];
    if (!child) give_up("<", name, "> is missing");
    return child;
}

std::string text_of(XmlElement parent, std::string_view name) {
    std::string text = child_of(parent, name).text();
    if (text.empty()) give_up("<", name, "> is empty");
    return text;
}

std::uint32_t port_of(XmlElement parent, std::string_view name) {
    const std::string text = text_of(parent, name);
    const char* const end = text.data() + text.size();
    std::uint32_t port = 0;
    // Takes decimal digits alone: from_chars skips no leading space and reads no sign for an
    // unsigned type, and `rest != end` turns down a tail as in "80a". In sixteen bits 70000 would
    // become 4464.
    const auto [rest, error] = std::from_chars(text.data(), end, port);
    // A port of TCP has sixteen bits; a larger number would be cut down to some other port.
    if (error != std::errc() || rest != end || port > 0xffff)
        give_up("<", name, "> is not a port number: \"", text, "\"");
    return port;
}

GlobalConfig read_config() {
    try {
        const std::optional<std::string> text = engine::Files::instance().read(config_file);
        if (!text) give_up("cannot be read");
        return GlobalConfig::parse(*text);
    } catch (const GlobalConfig::Broken& problem) {
        // With two copies about, the full path tells which one to mend.
        const auto path = engine::Files::instance().find(config_file).value_or(config_file);
        engine::log::error(path.string(), ": ", problem.what());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

GlobalConfig GlobalConfig::parse(std::string_view text) {
    const XmlDocument document(text);
    if (!document.error().empty()) give_up(document.error());

    const XmlElement network = child_of(document.root(), "network");
    // Braced initializers run in order, so of several broken elements the first one in this list
    // is reported.
    return {.account_server_ip = text_of(network, "account_server_ip"),
            .account_server_port = port_of(network, "account_server_port"),
            .account_py_server_ip = text_of(network, "account_py_server_ip"),
            .account_py_server_port = port_of(network, "account_py_server_port"),
            .update_url = text_of(network, "update_url")};
}

const GlobalConfig* GlobalConfig::instance() {
    static const GlobalConfig config = read_config();
    return &config;
}

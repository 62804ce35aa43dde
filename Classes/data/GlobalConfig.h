// The deployment's addresses, from "data/config.xml". A copy in the writable folder replaces the packaged
// one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct GlobalConfig {
    // Reads the file on first use. A broken one ends the program, with the file and the element in the log.
    static const GlobalConfig* instance();

    struct Broken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The values of a file's text. Throws Broken, which tells what is wrong with it.
    static GlobalConfig parse(std::string_view text);

    std::string account_server_ip;
    std::uint32_t account_server_port = 0;
    std::string account_py_server_ip;
    std::uint32_t account_py_server_port = 0;
    // File names are appended to it as it stands.
    std::string update_url;
};

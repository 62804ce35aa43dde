// The deployment's addresses, from "data/config.xml". A copy in the writable folder replaces the packaged
// one.
#pragma once

#include <cstdint>
#include <string>

struct GlobalConfig {
    // Reads the file on first use. A broken one ends the program, with the file and the element in the log.
    static const GlobalConfig* instance();

    std::string account_server_ip;
    std::uint32_t account_server_port = 0;
    std::string account_py_server_ip;
    std::uint32_t account_py_server_port = 0;
    // File names are appended to it as it stands.
    std::string update_url;
};

/*
 * Builds password hashes, password checks and channel ids on one crypt call, in which the settings
 * string picks the method, the cost and the salt. Tokens come from the random device and also
 * serve as salts.
 */
#include "Sandbox/services/Secrets.h"

#include <crypt.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace sandbox {
namespace {

// SHA-512 crypt at its lowest cost: the passwords are long channel ids, not words that people chose.
std::string settings_with(const std::string& salt) {
    return "$6$rounds=1000$" + salt;
}

std::string hashed(const std::string& secret, const std::string& settings) {
    const auto scratch = std::make_unique<crypt_data>();
    // The result points into `scratch`, so it is copied into the returned string before that
    // buffer goes.
    const char* hash = crypt_rn(secret.c_str(), settings.c_str(), scratch.get(), sizeof(crypt_data));
    if (!hash) throw std::runtime_error("the crypt library cannot hash");
    return hash;
}

}  // namespace

std::string hash_password(const std::string& password) {
    return hashed(password, settings_with(random_token()));
}

bool password_matches(const std::string& password, const std::string& hash) {
    // A stored hash begins with its own settings and salt, so passing it as the settings repeats
    // the original computation.
    return hashed(password, hash) == hash;
}

std::string random_token() {
    std::random_device source;
    std::string token;
    while (token.size() < 32) {
        // With 32 bits to a draw, each gives eight digits of four bits, and four draws fill the
        // token.
        auto bits = source();
        for (int digit = 0; digit < 8; ++digit, bits /= 16) token += "0123456789abcdef"[bits % 16];
    }
    return token;
}

std::string channel_account_id(const std::string& name, const std::string& channel_key) {
    const std::string hash = hashed(name, settings_with(channel_key));
    // The salt ends at the last '$'. Of the 86 characters that follow it, the first 32 become the
    // id.
    return hash.substr(hash.rfind('$') + 1, 32);
}

}  // namespace sandbox

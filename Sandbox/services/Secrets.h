// Password hashes and unguessable tokens, from the system's crypt library and random source.
#pragma once

#include <string>

namespace sandbox {

// A salted hash, different at every call.
std::string hash_password(const std::string& password);
bool password_matches(const std::string& password, const std::string& hash);

// 32 hexadecimal digits.
std::string random_token();

// The id that the channel knows an account by, which the client uses as its password. It follows from the
// name and the realm's key, so it need not be stored.
std::string channel_account_id(const std::string& name, const std::string& channel_key);

}  // namespace sandbox

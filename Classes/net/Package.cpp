#include "Classes/net/Package.h"

PackagePtr PackageGen::create(CommandNumber command) {
    return std::make_shared<Package>(command);
}

PackagePtr PackageGen::create(CommandNumber command, const Message& message) {
    auto package = std::make_shared<Package>(command, message);
    return package->has_body() ? package : nullptr;
}

bool PackageGen::parse(Message& message, std::string_view body) {
    // In two steps, because the library's own check for required fields writes to stderr, past our log.
    return !body.empty() && message.ParsePartialFromArray(body.data(), static_cast<int>(body.size())) &&
           message.IsInitialized();
}

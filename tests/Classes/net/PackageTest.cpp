/*
 * Checks that PackageGen::parse accepts only complete protobuf messages.
 */
#include "Classes/net/Package.h"

#include <client_game.pb.h>
#include <gmock/gmock.h>

TEST(Package, ParsesOnlyWholeMessages) {
    client_game::Chat sent;
    sent.set_str("hello");
    const std::string without_name = sent.SerializePartialAsString();
    sent.set_name("Mei");
    const std::string whole = sent.SerializeAsString();

    client_game::Chat read;
    EXPECT_FALSE(PackageGen::parse(read, without_name));
    EXPECT_FALSE(PackageGen::parse(read, whole.substr(0, whole.size() - 1)));
    ASSERT_TRUE(PackageGen::parse(read, whole));
    EXPECT_EQ(read.name(), "Mei");

    client_game::ChatHistory all_optional;
    // An empty body is refused even where protobuf itself would accept it, as no field is
    // required.
    EXPECT_FALSE(PackageGen::parse(all_optional, ""));
}

// The game on a profile whose files were damaged while it was not running: a download cut short, a full disk.
#include <client_game.pb.h>

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/RandomName.h"
#include "Classes/ui/battle/LoadDialogCsv.h"
#include "Classes/ui/login/LoginUI.h"
#include "Engine/io/Files.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

using engine::concat;
using engine::read_file;
using testing::HasSubstr;

class DamagedSettings : public SandboxTest {
protected:
    // Cut short in the middle of the name that the player signs in with.
    static constexpr std::string_view cut = R"({"sdk_account": "pilgr)";

    DamagedSettings() : SandboxTest(true, {{"settings.json", std::string(cut)}}) {}

    const std::string path = profile.path() / "settings.json";
};

TEST_F(DamagedSettings, AreKeptAsideAndTheLogInSaysSoOnce) {
    EXPECT_TRUE(log.take(concat(path, " cannot be read; it is kept as ", path, ".unreadable,")));
    until("sdk_account");
    EXPECT_EQ(text("host_tip_message"), Localization::instance()->settings_lost_message);
    shot("login_settings_lost");
    tap("host_tip_ok");

    driver::sign_in(*this, "pilgrim");
    EXPECT_EQ(read_file(path + ".unreadable"), cut);
    EXPECT_THAT(read_file(path).value_or(""), HasSubstr(R"("sdk_account": "pilgrim")"));

    show(LoginUI::scene());
    until("sdk_account");
    EXPECT_FALSE(shows("host_tip_message"));
}

std::string cut_short(const std::string& whole) {
    return whole.substr(0, whole.size() / 2);
}

// As a crash leaves a file whose blocks were not yet written.
std::string zeroed(const std::string& whole) {
    return std::string(whole.size(), '\0');
}

// Damaged writable copies of packaged files.
GameTest::ProfileFiles damaged(GameTest::ProfileFiles files, std::initializer_list<const char*> names,
                               std::string (*damage)(const std::string&)) {
    for (const std::string name : names)
        files[name] = damage(read_file(engine::Files::instance().package_root() / "assets" / name).value());
    return files;
}

class DamagedCopies : public HubTest {
protected:
    static constexpr const char* tables = "data/MetaData";
    static constexpr const char* texts = "data/string_define.xml";
    static constexpr const char* layout = "scene/login_ui/login_ui.ExportJson";
    static constexpr const char* names = "data/name.csv";
    static constexpr const char* dialogue = "data/dialog.csv";
    static constexpr int crane_gate = 1001;  // the first stage, where the first lines are spoken

    DamagedCopies()
        : HubTest(true, damaged(damaged({}, {tables, texts, layout}, cut_short), {names, dialogue}, zeroed)) {
    }
};

TEST_F(DamagedCopies, GiveWayToThePackagedOnes) {
    EXPECT_NE(MetaData::instance()->get_chess(1001), nullptr);
    driver::open_sample(*this, "ChessList");
    driver::open_sample(*this, "BagLayer");
    EXPECT_THAT(RandomName::instance()->name(true), testing::MatchesRegex("[A-Z][a-z]+"));
    EXPECT_THAT(LoadDialogCsv::instance()->get_dialog_befor(crane_gate), testing::Not(testing::IsEmpty()));
    for (const char* name : {tables, texts, layout, names, dialogue})
        EXPECT_TRUE(log.take(concat(profile.path().string(), "/", name, " cannot be used"))) << name;
}

client_game::MetaData packaged_tables() {
    client_game::MetaData tables;
    tables.ParseFromString(
        read_file(engine::Files::instance().package_root() / "assets/data/MetaData").value());
    return tables;
}

// A file cut between two rows still parses, but lacks the rows and numbers after the cut.
GameTest::ProfileFiles tables_cut_after_the_heroes() {
    client_game::MetaData heroes;
    *heroes.mutable_chess() = packaged_tables().chess();
    return {{"data/MetaData", heroes.SerializePartialAsString()}};
}

class TablesCutBetweenRows : public HubTest {
protected:
    TablesCutBetweenRows() : HubTest(true, tables_cut_after_the_heroes()) {}
};

TEST_F(TablesCutBetweenRows, GiveWayToThePackagedOnes) {
    EXPECT_TRUE(log.take(concat(profile.path().string(), "/data/MetaData cannot be used (incomplete)")));
    EXPECT_NE(MetaData::instance()->get_item(packaged_tables().item(0).id()), nullptr);
}

}  // namespace

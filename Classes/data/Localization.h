// The texts that the code itself shows, from "data/string_define.xml". Layouts carry their own.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/data/Tips.h"
#include "Shared/GameIds.h"

class Equipment;
class Gem;
class XmlDocument;
class XmlElement;
struct MetaItem;

// ui_des(ui_group::friends, friends_text::accept)
namespace ui_group {
enum : int { bag, chess, tactics, friends };
}
namespace bag_text {
enum : int { empty_gem_slot = 8, growth = 13 };
}
namespace friends_text {
enum : int { remove, message, apply, level, last_login, refuse, accept };
}
// guild_des(guild_text::joined). The first two follow a name; the last is a format_text of two names.
namespace guild_text {
enum : int { joined = 1, left, rank_changed };
}
// other_things[other_text::tap_to_continue]
namespace other_text {
enum : int { unranked, tap_to_continue, passive_skill, power_skill, tactics_skill };
}

class Localization {
public:
    static Localization* instance();
    // The texts of a document of the file's form.
    explicit Localization(const XmlDocument& document);

    // Texts by number. One that is missing is logged once, and reads as empty.
    const std::string& error_des(int tip);
    const std::string& ui_des(int group, int key);
    const std::string& guild_des(int key);

    // Names by an index that comes from a table; empty for an unknown one.
    std::string attr_des(int attribute) const;
    std::string slot_type_des(int slot_type) const;
    std::string attack_type_des(int attack_type) const;

    // What an item adds, as in "Attack+120", and the label alone, as in "Attack: ".
    std::string attr_des(const MetaItem* gem) const;
    std::string attr_des(const Gem& gem) const;
    std::string attr_des(const Equipment& piece) const;
    std::string next_level_attr_des(const Equipment& piece) const;
    std::string attr_des_colon(const Gem& gem) const;
    std::string attr_des_colon(const Equipment& piece) const;

    // As in "Coins: +50" and "Growth: -3".
    std::string gain_des(const std::string& name, int amount) const;
    std::string maintain_message(int hours, int minutes) const;

    const std::string& pve_win_first_text() const { return _pve_win_first_text; }
    const std::string& pve_win_second_text() const { return _pve_win_second_text; }
    const std::string& rob_win_first_text() const { return _rob_win_first_text; }
    const std::string& rank_win_first_text() const { return _rank_win_first_text; }

    using Numbered = std::map<int, std::string>;
    Numbered error_msg;
    Numbered guild;
    std::map<int, Numbered> ui_texts;
    std::vector<std::string> help_tips;
    std::vector<std::string> mail_content;

    std::array<std::string, attribute::count> attributes;
    std::array<std::string, slot_type::count> equipment;
    std::array<std::string, 3> attacktype;
    std::array<std::string, 4> quit_dialog;
    std::array<std::string, 5> other_things;

    std::string with, tongshi, wear, add, dec, colon, comma, chess_soul_suffix;
    std::string energy_name, money_name, vigor_name, gold_name, honor_name, system_name;
    std::string sec, min, hour, day, ago;
    std::string account_name_placeholder, account_pw_placeholder;
    std::string network_error_title, network_error_message, maintain_title;
    // Told at the log-in when this device's settings could not be read, and the account name with them.
    std::string settings_lost_title, settings_lost_message;

private:
    void _read_common(XmlElement common);
    void _read_ui(XmlElement ui);
    void _read_dialogs(XmlElement dialogs);
    std::string _bonus_des(int attribute, int value) const;

    std::string _pve_win_first_text, _pve_win_second_text, _rob_win_first_text, _rank_win_first_text;
    std::string _maintain_message;
};

/*
 * Copies the document's texts into members once, then answers lookups from them. Sections of many
 * texts are stored by number in a map, by position in a list, or by number in an array of fixed
 * size. Lookups in the maps go through text_of, which logs a miss and adds an entry; those in the
 * arrays give an empty string without a trace. Labels with an amount are joined with `add` and
 * `colon`, which come from the file too.
 */
#include "Classes/data/Localization.h"

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaRows.h"
#include "Classes/data/Parse.h"
#include "Classes/data/Xml.h"
#include "Engine/io/Log.h"

namespace {

constexpr const char* file_name = "data/string_define.xml";

// A child whose name is no number is passed over, and of two with the same number the later one
// wins.
Localization::Numbered numbered(XmlElement section) {
    Localization::Numbered texts;
    for (const XmlElement child : section.children())
        if (const std::optional<int> key = child.number()) texts[*key] = child.text();
    return texts;
}

// Names are ignored here: the position in the file is the index, so taking out one child shifts
// those after it.
std::vector<std::string> listed(XmlElement section) {
    std::vector<std::string> texts;
    for (const XmlElement child : section.children()) texts.push_back(child.text());
    return texts;
}

// Numbers outside the array are dropped, and slots that the file leaves out stay as they were.
// `attacktype` has 3 slots, so 0 to 2 are kept and 3 is not.
template <std::size_t Size>
void fill_slots(std::array<std::string, Size>& slots, XmlElement section) {
    for (const auto& [key, text] : numbered(section))
        if (has_index(slots, key)) slots[key] = text;
}

// The empty entry put in on a miss keeps the warning to one for each key, as the next call finds
// it. It also gives the returned reference something to refer to, and that stays valid because the
// nodes of a std::map do not move when others are added.
const std::string& text_of(Localization::Numbered& texts, int key, std::string_view section) {
    const auto [entry, missing] = texts.try_emplace(key);
    if (missing) engine::log::warning(file_name, ": no text ", key, " in ", section);
    return entry->second;
}

}  // namespace

// Not const, since a lookup that misses inserts an entry.
Localization* Localization::instance() {
    static Localization texts(XmlDocument::load(file_name));
    return &texts;
}

Localization::Localization(const XmlDocument& document) {
    const XmlElement root = document.root();
    error_msg = numbered(root["error_msg"]);
    help_tips = listed(root["help_tips"]);
    mail_content = listed(root["mail_content"]);
    _read_common(root["common"]);
    _read_ui(root["ui"]);
    _read_dialogs(root["sys_dialog"]);
    guild = numbered(root["guild"]);
}

void Localization::_read_common(XmlElement common) {
    fill_slots(equipment, common["equipment"]);
    fill_slots(attacktype, common["attacktype"]);
    fill_slots(attributes, common["attributes"]);
    fill_slots(quit_dialog, common["quit_dialog"]);
    fill_slots(other_things, common["other_things"]);

    with = common["with"].text();
    tongshi = common["tongshi"].text();
    wear = common["wear"].text();
    add = common["add"].text();
    dec = common["dec"].text();
    colon = common["colon"].text();
    comma = common["comma"].text();
    chess_soul_suffix = common["chess_soul_suffix"].text();
    energy_name = common["energy_name"].text();
    money_name = common["money_name"].text();
    vigor_name = common["vigor_name"].text();
    gold_name = common["gold_name"].text();
    honor_name = common["honor_name"].text();
    system_name = common["system_name"].text();
    sec = common["sec"].text();
    min = common["min"].text();
    hour = common["hour"].text();
    day = common["day"].text();
    ago = common["ago"].text();
}

void Localization::_read_ui(XmlElement ui) {
    account_name_placeholder = ui["login"]["account_name_placeholder"].text();
    account_pw_placeholder = ui["login"]["account_pw_placeholder"].text();
    _pve_win_first_text = ui["fight"]["pve_win_first_text"].text();
    _pve_win_second_text = ui["fight"]["pve_win_second_text"].text();
    _rob_win_first_text = ui["fight"]["rob_win_first_text"].text();
    _rank_win_first_text = ui["fight"]["rank_win_first_text"].text();
    ui_texts[ui_group::bag] = numbered(ui["bag"]);
    ui_texts[ui_group::chess] = numbered(ui["chess"]);
    ui_texts[ui_group::tactics] = numbered(ui["tactics"]);
    ui_texts[ui_group::friends] = numbered(ui["friends"]);
}

void Localization::_read_dialogs(XmlElement dialogs) {
    network_error_title = dialogs["network_error_title"].text();
    network_error_message = dialogs["network_error_message"].text();
    maintain_title = dialogs["maintain_title"].text();
    _maintain_message = dialogs["maintain_message"].text();
    settings_lost_title = dialogs["settings_lost_title"].text();
    settings_lost_message = dialogs["settings_lost_message"].text();
}

const std::string& Localization::error_des(int tip) {
    return text_of(error_msg, tip, "error_msg");
}

// The outer [] adds an empty group for an unknown one, so that text_of has a map to put the key
// in.
const std::string& Localization::ui_des(int group, int key) {
    return text_of(ui_texts[group], key, "ui");
}

const std::string& Localization::guild_des(int key) {
    return text_of(guild, key, "guild");
}

std::string Localization::attr_des(int attribute) const {
    return element_or_empty(attributes, attribute);
}

std::string Localization::slot_type_des(int slot_type) const {
    return element_or_empty(equipment, slot_type);
}

std::string Localization::attack_type_des(int attack_type) const {
    return element_or_empty(attacktype, attack_type);
}

// Takes attribute and amount from their places in `vs`; no item gives an empty text.
std::string Localization::attr_des(const MetaItem* gem) const {
    return gem ? _bonus_des(gem->vs[gem_vs::attribute], gem->vs[gem_vs::value]) : std::string();
}

// An attribute outside the table loses only its label: with `add` as "+", a value of 120 still
// reads "+120".
std::string Localization::_bonus_des(int attribute, int value) const {
    return attr_des(attribute) + add + std::to_string(value);
}

// A negative amount brings its own minus sign from to_string, so `add` is put only before 0 and
// up.
std::string Localization::gain_des(const std::string& name, int amount) const {
    return name + colon + (amount >= 0 ? add : "") + std::to_string(amount);
}

// The hours go in first and the minutes second, without padding: 5 minutes read "5", not "05".
std::string Localization::maintain_message(int hours, int minutes) const {
    return format_text(_maintain_message, {std::to_string(hours), std::to_string(minutes)});
}

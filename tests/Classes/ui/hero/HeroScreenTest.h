// The fixture of the tests that go through the hero list's cards.
#pragma once

#include "Classes/model/Player.h"
#include "Classes/ui/kit/Ui.h"
#include "tests/support/HubTest.h"

class HeroScreenTest : public HubTest {
protected:
    PageView& pages() { return node<PageView>("ChessList/PageView_list"); }

    // Turns the pages until one of its cards has that button for the hero.
    Widget& card_button(const std::string& name, int chess_id) {
        for (int index = 0; index < pages().page_count(); ++index) {
            pages().jump_to_page(index);
            for (const auto& card : pages().page(index)->children())
                if (auto* button = card->find<Widget>(name); button && button->tag() == chess_id)
                    return *button;
        }
        throw std::runtime_error(concat("no ", name, " for hero ", chess_id));
    }

    void tap_card(const std::string& name, int chess_id) {
        tap_at(card_button(name, chess_id).world_box().center());
    }

    bool says(const std::string& notice) { return std::ranges::count(texts("MainUI"), notice) > 0; }

    Player& player = *Player::instance();
};

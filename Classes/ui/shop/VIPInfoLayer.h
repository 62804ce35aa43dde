// The VIP page: the way to the next level, and a page for each level with its privileges and its gift.
#pragma once

#include "Classes/data/HelpData.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

class VIPInfoLayer : public Popup {
public:
    bool init() override;

private:
    void _draw_header(const Node& header);
    void _draw_page(Widget& page, int level, const HelpData::Section& section);
    void _bind_arrows(PageView& pages);

    void item_btn_click(Widget& icon);
    void get_btn_click(Widget& button);

    // The claim has no answer, so it stays pending until it is refused or its link is replaced.
    PendingRequest _claim{*this};
};

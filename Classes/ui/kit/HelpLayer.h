// The help popup: chapters on the left, the chosen one's sections on the right. See Screen::bind_help.
#pragma once

#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

class HelpLayer : public Popup {
public:
    // The help alone, for a scene that has nothing else to show.
    static std::shared_ptr<Scene> scene() { return scene_with<HelpLayer>({}); }

    bool init() override;

private:
    void draw_ui();
    void draw_section_content(int chapter);
    void chapter_btn_click(Widget& title) { draw_section_content(title.tag()); }

    ListView* _chapters = nullptr;
    ListView* _sections = nullptr;
    RowTemplate _chapter_row;
    RowTemplate _section_row;
};

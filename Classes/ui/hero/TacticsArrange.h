// The formation editor: heroes are picked for the nine cells and dragged between them. Closing it saves.
#pragma once

#include "Classes/model/ChessTactics.h"
#include "Classes/ui/kit/Screen.h"

class TacticsArrange : public Screen {
public:
    bool init() override;
    void close() override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { onTouchLost(); }
    void onTouchLost() override;

private:
    // An occupant stays with its image. A drop exchanges the cells and homes of two slots.
    struct Slot {
        bool has_hero() const { return chess_id > 0; }
        bool is_empty() const { return chess_id < 0; }
        bool is_substitute() const { return cell >= ChessTactics::first_substitute_cell; }

        Image* image = nullptr;
        int chess_id = ChessTactics::none;
        int cell = 0;
        Vec2 home;
        bool locked = false;
    };

    // ---- Drawing
    void set_limit_num();
    void draw_operation_panel();
    void draw_infor_panel();
    static void _draw_slot(const Slot& slot);
    void set_img_state(Slot* selected);
    void _float_notice(std::string_view name);

    // ---- Picking and taking out
    void open_judge(Slot& empty);
    void open_chess_list(Slot& slot);
    void change_chess_arv(int chess_id);
    void change_chess_click();
    void remove_chess();
    void equip_btn_click();
    // Whether a slot is selected and may be given up. For the leader's a notice says no.
    bool _may_vacate_selected();

    // ---- Dragging
    void chess_img_click(Slot& slot);
    void _drop(Slot& dragged);
    static void move_to_record_pos(const Slot& slot);

    // ---- The slots
    Slot* _slot_at(Vec2 point, const Slot* except = nullptr);
    Slot* _leader_slot();
    int _count_heroes(bool substitutes) const;
    // Says so if there is none.
    bool _has_room_for_substitute() const;
    void _write_formation() const;

    std::array<Slot, ChessTactics::cell_count> _slots;
    int onfight_num = 0;
    int substitution_num = 0;
    Slot* _selected = nullptr;
    Slot* _dragged = nullptr;
    bool _moved = false;
};

// Small helpers that many screens share.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Touch.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class Chess;
struct ChessConnection;
struct ChessEquipRelation;

class CommFunction {
public:
    CommFunction() = delete;

    // ---- Press feedback and popup animations

    // Shrinks the sender while it is held. True for the release.
    static bool scale(engine::Node& sender, engine::TouchPhase phase);
    // One bounce.
    static void scale(engine::Node& sender);
    // `backdrop` may be null.
    static void layer_enter_animation(engine::Node& layer, engine::Node* backdrop);
    // Removes the layer at its end.
    static void layer_exit_animation(engine::Node& layer, engine::Node* backdrop);

    // ---- Time

    // Since the epoch.
    static std::int64_t current_seconds();
    // "01:30:00"; a countdown that has run out shows zeros.
    static std::string time_text(int secs);
    // "45s", "12m", "1h30m", "2d5h".
    static std::string to_time_duration(int secs);
    // How long ago a time stamp lies.
    static std::string secs_from_epoch_to_time_duration(int epoch_secs);

    // ---- Pictures and colours

    // The icon of an attribute, from either set; empty for an unknown one.
    static std::string get_img_name(int attr);
    static std::string get_img_name_type2(int attr);
    static engine::Color get_clor_with_quality(int quality);
    // The grade picture of a value within its range. Callers hide the picture when they get `no_grade`.
    static std::string get_pinji_png(int min, int max, int value);
    static constexpr std::string_view no_grade = "no such a file";

    // ---- Heroes, bonds and new-item marks

    static bool chess_is_on_fight(int chess_id);
    // Whether all of the bond's heroes stand in the formation.
    static bool fate_is_active(const ChessConnection* bond);
    // Whether the bond's hero wears the bond's piece.
    static bool fate_is_active(const ChessEquipRelation* bond);
    // Counts the unseen items of an item_type or, with `by_slot`, of a slot_type.
    static int get_items_uncheck_num(int value, bool by_slot);
    // The leader, then heroes in the formation (in as many of its cells as the list is long), then by
    // quality.
    static void sort_chess(std::vector<std::shared_ptr<Chess>>& heroes);
    // "120(+30)" in green, or "120" in black without a bonus.
    static void set_chess_attr(engine::Text& label, int value, int bonus);

    // ---- Releasing large pictures when a screen closes

    static void removeYindaoTextures();  // the tutorial's portraits
    static void removeTacticsTextures();
    static void removeChessMoveTextures();
    static void removeChessTextures();
    static void removeChessTexture(int id);
};

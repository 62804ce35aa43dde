/*
 * Fills and adds hero attributes by position, so the constructor's list must keep the order of the
 * `attribute` indices.
 */
#include "Classes/data/MetaRows.h"

#include <client_game.pb.h>

MetaChess::Attr::Attr(const client_game::MetaData_Chess_Attr& message)
    : array{message.hp(),    message.attack(), message.defense(), 0,
            message.criti(), message.dodge(),  message.speed()} {}

MetaChess::Attr& MetaChess::Attr::operator+=(const Attr& other) {
    for (const int index : attribute::of_heroes) (*this)[index] += other[index];
    return *this;
}

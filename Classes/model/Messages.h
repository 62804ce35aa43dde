// The messages that the model is built from, declared so that its headers need not include the schema.
#pragma once

namespace client_game {
class Activity;
class Bag;
class Chess;  // NOLINT(bugprone-forward-declaration-namespace): the model's ::Chess is made from it
class ChessSoul;
class EquipIdx;
class Guild;
class Guild_Member;
class Guild_Msg;
class Item;
class Mail;
class MetaData_Chess_Attr;
class PlayerInfo;
class RankPvpRecord;
class RobRecord;
class RoleInfo;
class SetTactics;
class SlotInfo;
class TacticsInfo;
}  // namespace client_game

#pragma once
// The Tag bits of the tool sheets: the low byte numbers a group box (its
// page) or a control (its component number); bit 31 marks what the loaded
// description names, bit 30 what is active.
#include <cstdint>

#include "platform/vcl/Components.h"

inline constexpr std::uint32_t TagDescribed = 0x80000000u;
inline constexpr std::uint32_t TagActive = 0x40000000u;
// Follows its option box by name; no description names it.
inline constexpr int TagFollower = 254;
// The wad.cfg group editor: usable only with a group chosen.
inline constexpr int TagWadGroupEditor = 253;

inline int TagLowByte(std::int32_t tag) {
  return static_cast<int>(static_cast<std::uint32_t>(tag) & 0xFFu);
}
inline int TagLowByte(const TComponent* c) { return TagLowByte(c->Tag()); }

inline bool HasTagBit(const TComponent* c, std::uint32_t bit) {
  return (static_cast<std::uint32_t>(c->Tag()) & bit) != 0;
}

inline void SetTagBit(TComponent* c, std::uint32_t bit, bool on) {
  const std::uint32_t tag = static_cast<std::uint32_t>(c->Tag());
  c->SetTag(static_cast<std::int32_t>(on ? tag | bit : tag & ~bit));
}

// A control that takes part in SetPageEnabled although no description
// names it.
inline bool IsSpecialTag(const TComponent* c) {
  const int low = TagLowByte(c);
  return low == TagFollower || low == TagWadGroupEditor;
}

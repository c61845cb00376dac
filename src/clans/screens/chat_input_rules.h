#pragma once

// What the clan chat's input accepts: every character except non-spacing marks, surrogates
// (every character beyond the basic plane, emoji among them, arrives as a surrogate pair),
// modifier symbols and other symbols, unless it is one of the pieces of text emoticons that
// the chat lets through (arms, eyes, mouths, hearts, notes, table-flip lines).

#include <array>

namespace Game::Clans {

inline constexpr std::array<char32_t, 30> kChatBypassedChars = {
    U'\u005E', U'\u266D', U'\uFF40', U'\u00B4', U'\u2312', U'\u25BD', U'\u25CF', U'\u252C',
    U'\uFF3E', U'\u256C', U'\u00B0', U'\u309C', U'\u2609', U'\u02D8', U'\u2323', U'\u2661',
    U'\u2661', U'\u253B', U'\u2501', U'\u25D5', U'\u0361', U'\u2310', U'\u25A0', U'\u266A',
    U'\uFFE3', U'\u25A1', U'\u256F', U'\u266B', U'\u266C', U'\u266E'};

// The character is a non-spacing mark, a surrogate, a modifier symbol or an other symbol; the
// clan form's name and description refuse these too, with no exceptions.
[[nodiscard]] bool IsBlockedChatCharacterCategory(char32_t codePoint);

[[nodiscard]] bool IsAcceptedInChat(char32_t codePoint);

}  // namespace Game::Clans

/*
 * Checks IsAcceptedInChat against a table that sets plain text and the listed emoticon pieces
 * beside close neighbours that are refused.
 */
#include "clans/screens/chat_input_rules.h"

#include <gtest/gtest.h>

namespace Game::Clans {
namespace {

TEST(ChatInputRulesTest, EmojiAndSymbolsAreRefusedButTheEmoticonPiecesPass) {
    struct Case {
        char32_t codePoint;
        bool accepted;
    };

    // The caret passes because the bypass list names it, while the backtick, also a modifier
    // symbol, is not listed and is refused. The lone surrogate 0xD83D and 0x110000, one past the
    // last code point, are written as numbers because no character literal can hold them.
    const Case cases[] = {
        {U'a', true},           {U'Z', true},
        {U'7', true},           {U'!', true},
        {U'?', true},           {U' ', true},
        {U'\u00E9', true},      {U'\u0416', true},
        {U'\u4E2D', true},      {U'+', true},
        {U'\u2661', true},      {U'\u256F', true},
        {U'\u00B0', true},      {U'\u25A1', true},
        {U'^', true},           {U'\u0361', true},
        {U'\U0001F600', false}, {U'\U0001F44D', false},
        {U'\u2764', false},     {U'\u2600', false},
        {U'\u00A9', false},     {U'\u0301', false},
        {U'`', false},          {char32_t{0xD83D}, false},
        {U'\uFE0F', false},     {char32_t{0x110000}, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(IsAcceptedInChat(each.codePoint), each.accepted)
            << "U+" << std::hex << static_cast<unsigned>(each.codePoint);
    }
}

}  // namespace
}  // namespace Game::Clans

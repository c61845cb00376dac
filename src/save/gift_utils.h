#pragma once

// The small fixed catalogue of gifts the result screens show: each gift's title and the paths of
// its item and box pictures in the built-in resources.

#include <cstdint>
#include <string>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class GiftType : std::int32_t {
    TempGift1 = 0,
    TempGift2 = 1,
};

RUNTIME_TYPE_NAME(GiftType, "Game.GiftType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GiftType);

enum class GiftViewType : std::int32_t {
    GiftItem = 0,
    GiftBox = 1,
};

RUNTIME_TYPE_NAME(GiftViewType, "Game.GiftViewType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(GiftViewType);

class GiftAssetData {
public:
    // The item picture is "Gift/GiftItem_" and the box picture "Gift/GiftBox_" followed by
    // `assetSuffix`.
    static GiftAssetData Create(GiftType giftType, std::string title,
                                const std::string& assetSuffix);

    Game::GiftType GiftType() const { return _giftType; }

    const std::string& Title() const { return _title; }

    const std::string& GiftItemResourcePath() const { return _giftItemResourcePath; }

    const std::string& GiftBoxResourcePath() const { return _giftBoxResourcePath; }

private:
    Game::GiftType _giftType = Game::GiftType::TempGift1;
    std::string _title;
    std::string _giftItemResourcePath;
    std::string _giftBoxResourcePath;
};

class GiftUtils {
public:
    // A type without an entry is a key-not-found error.
    static const GiftAssetData& GetGiftAssetData(GiftType giftType);
    // A view other than the item or the box is a not-implemented error.
    static const std::string& GetGiftResourcePath(GiftType giftType, GiftViewType giftViewType);
};

}  // namespace Game

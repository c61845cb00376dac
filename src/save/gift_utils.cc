/*
 * Finds a gift by type in a two-row table and picks one of the two picture paths stored with it.
 * The paths are composed once, when the table is first built, so lookups return references into
 * static storage instead of new strings.
 */
#include "save/gift_utils.h"

#include <array>
#include <utility>

#include "platform/runtime/exception.h"

namespace Game {

namespace {

// A fixed table, built on first use and never changed.
const std::array<GiftAssetData, 2>& Gifts() {
    static const std::array<GiftAssetData, 2> gifts = {
        GiftAssetData::Create(GiftType::TempGift1, "First Gift", "TempGift1"),
        GiftAssetData::Create(GiftType::TempGift2, "Second Gift", "TempGift2")};
    return gifts;
}

}  // namespace

GiftAssetData GiftAssetData::Create(Game::GiftType giftType, std::string title,
                                    const std::string& assetSuffix) {
    GiftAssetData data;
    data._giftType = giftType;
    data._title = std::move(title);
    // The suffix "TempGift1" gives "Gift/GiftItem_TempGift1" here and "Gift/GiftBox_TempGift1" for
    // the box.
    data._giftItemResourcePath = "Gift/GiftItem_" + assetSuffix;
    data._giftBoxResourcePath = "Gift/GiftBox_" + assetSuffix;
    return data;
}

const GiftAssetData& GiftUtils::GetGiftAssetData(GiftType giftType) {
    // Matches by type, not by position, so the order of the rows is free, but a gift type without
    // a row ends in the throw below.
    for (const GiftAssetData& gift : Gifts()) {
        if (gift.GiftType() == giftType) {
            return gift;
        }
    }
    throw Runtime::KeyNotFoundException("Gift type '" + Runtime::EnumName(giftType)
                                        + "' not found.");
}

const std::string& GiftUtils::GetGiftResourcePath(GiftType giftType, GiftViewType giftViewType) {
    const GiftAssetData& gift = GetGiftAssetData(giftType);
    switch (giftViewType) {
    case GiftViewType::GiftBox:
        return gift.GiftBoxResourcePath();
    case GiftViewType::GiftItem:
        return gift.GiftItemResourcePath();
    }
    // Both enumerators return above, so only a value outside them, such as one cast from an
    // integer, gets here.
    throw Runtime::NotImplementedException("Not implemented for gift type view '"
                                           + Runtime::EnumName(giftViewType) + "'.");
}

RUNTIME_ENUM_MEMBERS(GiftType, TempGift1, TempGift2)

RUNTIME_ENUM_MEMBERS(GiftViewType, GiftItem, GiftBox)

}  // namespace Game

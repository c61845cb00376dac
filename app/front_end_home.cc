/*
 * Polls the home's live scene objects once a frame, turns what they show into short sentences and
 * passes a sentence to FrontEnd::Show when it differs from the one remembered. The helpers in the
 * unnamed namespace read objects and build text without keeping anything; the Watch functions
 * register the callbacks and own the memory. That memory sits in shared pointers, or inside the
 * closure itself, because the callbacks run after the Watch function has returned. They hold the
 * FrontEnd by reference, so it has to outlive them. Entering a room is the exception to polling:
 * it arrives through a subscription to the current room set.
 */
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/upgrade_element.h"
#include "cosmetics/home/farm_house_screen.h"
#include "cosmetics/home/home_door.h"
#include "cosmetics/home/home_level_controller.h"
#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/home_products.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_door.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/home_screen.h"
#include "cosmetics/home/home_shop_place.h"
#include "cosmetics/home/interior_drag_controller.h"
#include "cosmetics/home/interior_object.h"
#include "cosmetics/home/room_object_select.h"
#include "cosmetics/home/switch_home_editor_button.h"
#include "hud/resource_button_module.h"
#include "level/objects/trash_resource_emitter.h"
#include "level/offers/offer_resource.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/location.h"

namespace Game {

namespace {

// Any type without a case of its own reads as "fluffies", so a further factory kind needs a case
// here to be told apart in the tab's heading.
std::string Kind(UpgradeType type) {
    switch (type) {
    case UpgradeType::MilkFactoryCapacity:
        return "cows";
    case UpgradeType::HoneyFactoryCapacity:
        return "bees";
    default:
        return "fluffies";
    }
}

// The open tab's rows as the player reads them: the factory's name and its price, or its
// upgrade's level once bought. Empty while the rows are let go, as the screen closes.
std::string FarmHouseRows(const FarmHouseScreen& screen) {
    std::string text;
    for (const FarmHouseScreen::Row& row : screen.Rows()) {
        // A single uninitialized upgrade drops the whole text, including rows already gathered.
        // WatchFarmHouse ignores an empty result, so a half-built list is never compared or shown.
        if (!row.upgrade->IsInitialized()) {
            return {};
        }
        const FarmHousePurchaseView& view = *row.purchase;
        // Each row has two scene objects, one for the purchase and one for the upgrade. The
        // upgrade's own active flag decides which one stands for the row, and that object must
        // then also be active in the hierarchy to be listed.
        const bool bought = row.upgrade->SceneObject()->ActiveSelf();
        const Engine::SceneObject& shownRow =
            bought ? *row.upgrade->SceneObject() : *row.purchase->SceneObject();
        if (!shownRow.ActiveInHierarchy()) {
            continue;
        }
        // The name comes from the purchase view even for a bought row, although the object checked
        // above is then the upgrade's.
        const auto label = view.NameText()->SceneObject()->GetComponent<Engine::UI::UIText>();
        std::string shown = label->Text();
        if (bought) {
            shown += " bought, upgrade level " + std::to_string(row.upgrade->CurrentLevel());
        } else {
            shown += (view.IsUnlocked() ? "" : " (locked)") + std::string(" for ")
                     + std::to_string(view.PriceButton()->Amount()) + " "
                     + Runtime::EnumName(view.PriceButton()->ResourceType());
        }
        // The first listed row supplies the heading and later ones are joined with a semicolon, as
        // in "cows tab: A bought, upgrade level 2; B (locked) for 50 ...". If no row is visible
        // the text stays empty, without a heading.
        text += (text.empty() ? Kind(view.Descriptor().UpgradeType()) + " tab: " : "; ") + shown;
    }
    return text;
}

// The first material a room's surface shows; "nothing" before its covering has arrived.
std::string Shown(const std::vector<Engine::Ref<HomePlaceholder>>& placeholders) {
    for (const Engine::Ref<HomePlaceholder>& placeholder : placeholders) {
        // The first placeholder that has both a renderer and a material answers for the whole
        // surface; null or still bare ones before it are passed over.
        if (placeholder && placeholder->MeshRenderer()
            && placeholder->MeshRenderer()->SharedMaterial()) {
            return "'" + placeholder->MeshRenderer()->SharedMaterial()->Name() + "'";
        }
    }
    // WatchHomeRooms searches the finished room text for this very word to hold a room back, so
    // the two must change together.
    return "nothing";
}

// A room as the player sees it: open or closed (and whether its door sells it), its floor and
// walls, the trash still lying about, and its stair's look.
std::string RoomText(HomeRoom& room) {
    std::string text = Runtime::EnumName(room.Type());
    bool forSale = false;
    // One door is enough: it must be active itself and have an enabled trigger. Null doors count
    // as not selling.
    for (const Engine::Ref<HomeRoomDoor>& door : room.Doors()) {
        forSale = forSale
                  || (door && door->SceneObject()->ActiveSelf() && door->Trigger()
                      && door->Trigger()->Enabled());
    }
    // Availability is tested first, so an open room reads as open whatever its doors' triggers
    // say.
    text += room.IsAvailable() ? " is open"
            : forSale          ? " is closed, its door sells it"
                               : " is closed";
    text += ": the floor shows " + Shown(room.FloorPlaceholders()) + ", the walls "
            + Shown(room.WallPlaceholders());
    int trash = 0;
    for (const Engine::Ref<TrashResourceEmitter>& pile : room.TrashEmitters()) {
        trash += pile && pile->SceneObject()->ActiveSelf() ? 1 : 0;
    }
    // A room that has no emitters at all says nothing about trash, while one whose emitters are
    // all inactive says that no trash is left.
    if (!room.TrashEmitters().empty()) {
        text += trash == 0   ? "; no trash is left"
                : trash == 1 ? "; 1 trash pile lies about"
                             : "; " + std::to_string(trash) + " trash piles lie about";
    }
    // A stair without a renderer or material is left out rather than called "nothing", so it does
    // not hold back the room's text in WatchHomeRooms.
    if (room.Stair()) {
        const auto renderer = room.Stair()->SceneObject()->GetComponent<Engine::MeshRenderer>();
        if (renderer && renderer->SharedMaterial()) {
            text += "; the stair shows '" + renderer->SharedMaterial()->Name() + "'";
        }
    }
    return text;
}

// A shop place as the player sees it: the product on show and its price, the countdown to the
// next one, or that nothing is left.
std::string PlaceText(const HomeShopPlace& place) {
    const std::string name = place.SceneObject()->Name();
    // The order of the three tests is a priority: a product with a visible price wins over the
    // countdown, and the countdown over being out of stock.
    if (place.HasInteriorObject() && place.PriceLabel()
        && place.PriceLabel()->SceneObject()->ActiveSelf()) {
        return name + " shows '" + place.Product()->Type() + "' for "
               + std::to_string(place.PriceLabel()->Count()) + " Money";
    }
    if (place.NewItem() && place.NewItem()->ActiveSelf()) {
        return name + " waits for its next product";
    }
    if (place.OutOfStock() && place.OutOfStock()->ActiveSelf()) {
        return name + " is out of stock";
    }
    // None of the three states is visible. WatchHomeShop skips the empty text and keeps what it
    // last remembered for this place.
    return {};
}

// A position on the floor as the player reads it, to half a unit.
std::string Spot(const Engine::Vector3& at) {
    const auto half = [](float v) {
        char text[16];
        // Doubling, rounding and halving snaps to steps of 0.5: 2.3 becomes 4.6, then 5, then
        // "2.5". Smaller movements within a step leave the text unchanged, so they cause no new
        // message. snprintf cuts off anything longer than the buffer and still terminates it.
        std::snprintf(text, sizeof text, "%.1f", std::round(v * 2) / 2);
        return std::string(text);
    };
    // Height is left out; x and z are the floor's two axes.
    return "(" + half(at.x) + ", " + half(at.z) + ")";
}

// Where a piece stands: its spot, the piece carrying it and its turn, as the player sees them.
std::string PieceSpot(const InteriorObject& piece) {
    std::string text = Spot(piece.Transform().Position());
    if (const InteriorObject* carrier = piece.Parent()) {
        text += " on '" + carrier->Type() + "'";
    }
    const float yaw = piece.Transform().Rotation().EulerAngles().y;
    // Rounding a NaN or infinite angle to an integer has no defined value, so such a turn is left
    // out.
    if (std::isfinite(yaw)) {
        // The remainder in C++ keeps the sign, hence the added 360: -90 gives -90, then 270. An
        // angle of 359.7 rounds to 360 and wraps to 0, which reads as not turned.
        const int degrees = (static_cast<int>(std::lround(yaw)) % 360 + 360) % 360;
        if (degrees != 0) {
            text += ", turned " + std::to_string(degrees) + " degrees";
        }
    }
    return text;
}

// The editor's open tab and its buttons, the ticked ones marked.
std::string HomePageText(const HomeScreen& screen) {
    for (const Engine::Ref<RoomObjectSelectTab>& page : screen.Pages()) {
        // The first page of the current type supplies the text; if none matches, the result is
        // empty, which the caller treats like a closed editor.
        if (!page || page->Type() != screen.CurrentType()) {
            continue;
        }
        std::string text = "the " + Runtime::EnumName(page->Type()) + " tab lists ";
        if (page->Buttons().empty()) {
            return text + "nothing";
        }
        for (std::size_t i = 0; i < page->Buttons().size(); ++i) {
            const Engine::Ref<RoomObjectSelectButton>& button = page->Buttons()[i];
            // An icon counts when both the image and its sprite are present. A missing one is
            // spelled out, so a sprite arriving later changes the text and the tab is shown again.
            const bool icon = button->Icon() && button->Icon()->Sprite();
            text += (i == 0 ? "'" : ", '") + button->Id() + "'"
                    + (button->Selected() ? (icon ? " (ticked)" : " (ticked, no icon)")
                                          : (icon ? "" : " (no icon)"));
        }
        return text;
    }
    return {};
}

}  // namespace

// The home editor while it is open: its tab's buttons and the piece it has selected; and the
// pieces standing in the home's rooms each time one stands somewhere else.
void WatchHomeEditor(FrontEnd& frontEnd) {
    auto page = std::make_shared<std::string>();
    auto selected = std::make_shared<std::string>();
    auto pieces = std::make_shared<std::map<std::string, std::string>>();
    auto heroAway = std::make_shared<bool>(false);
    frontEnd.EachFrame([&frontEnd, page, selected, pieces, heroAway] {
        const auto screens = Engine::FindObjectsByType<HomeScreen>();
        const HomeScreen* screen = screens.empty() ? nullptr : screens.front().Get();
        std::string nowPage = screen ? HomePageText(*screen) : std::string();
        // The empty text of a closed editor is remembered too, though not shown. Opening the same
        // tab again therefore counts as a change.
        if (nowPage != *page) {
            *page = nowPage;
            if (!nowPage.empty()) {
                frontEnd.Show("Home editor", nowPage + ".");
            }
        }
        const InteriorObject* piece = screen ? screen->Selected() : nullptr;
        const std::string nowSelected = piece ? "'" + piece->Type() + "' is selected" : "";
        if (nowSelected != *selected) {
            // Losing the selection is told while the editor is still open; when the screen itself
            // has gone, the selection is forgotten silently.
            if (!nowSelected.empty() || screen) {
                frontEnd.Show("Home editor",
                              (nowSelected.empty() ? "nothing is selected" : nowSelected) + ".");
            }
            *selected = nowSelected;
        }
        const auto set = HomeRoomSet::Instance();
        // Without a room set the memory is wiped before any comparison, so leaving the home does
        // not report every piece as taken away, and coming back reports them all afresh. The page
        // and selection steps come before this return so that a closing editor is still noticed.
        if (!set) {
            pieces->clear();
            *heroAway = false;
            return;
        }
        const Engine::Ref<Location>& location = Location::Instance();
        const bool away = location && location->PlayerCharacter()
                          && !location->PlayerCharacter()->SceneObject()->ActiveSelf();
        if (away != *heroAway) {
            *heroAway = away;
            frontEnd.Show("Home",
                          away ? "the hero steps aside for the editor." : "the hero is back.");
        }
        std::map<std::string, std::string> now;
        {
            for (const Engine::Ref<HomeRoom>& room : set->Rooms()) {
                // A null room is treated as having no pieces; the temporary vector lives until the
                // loop ends.
                for (const Engine::Ref<InteriorObject>& each :
                     room ? room->InteriorObjects() : std::vector<Engine::Ref<InteriorObject>>{}) {
                    if (each && !each->IsDestroyed()) {
                        // Pieces are keyed by Type(), so if two share one, the later in room order
                        // supplies the entry.
                        now[each->Type()] =
                            Runtime::EnumName(room->Type()) + " at " + PieceSpot(*each);
                    }
                }
            }
        }
        for (const auto& [id, where] : now) {
            // Indexing adds an empty entry for a piece not seen before, which differs from any
            // real spot, so a new piece is shown the same way as a moved one.
            if ((*pieces)[id] != where) {
                frontEnd.Show("Home", "'" + id + "' stands in " + where + ".");
            }
        }
        for (const auto& [id, where] : *pieces) {
            // Entries added by the loop above are also in the new map, so what remains here are
            // pieces known from an earlier frame that no longer stand anywhere.
            if (!where.empty() && !now.contains(id)) {
                frontEnd.Show("Home", "'" + id + "' is taken away.");
            }
        }
        *pieces = std::move(now);
    });
    // The home HUD's editor button lights its badge while bought pieces wait to be seen in the
    // editor (the island's HUD holds the button too, but it serves only the home).
    frontEnd.EachFrame([&frontEnd, badge = false]() mutable {
        // One visible button with a lit badge is enough. Outside the home this stays false, so
        // leaving while the badge is lit reports it as gone.
        bool now = false;
        if (HomeRoomSet::Instance()) {
            for (const auto& button : Engine::FindObjectsByType<SwitchHomeEditorButton>()) {
                now = now || (button->SceneObject()->ActiveInHierarchy() && button->ShowBadge());
            }
        }
        if (now != badge) {
            badge = now;
            frontEnd.Show("Home editor",
                          now ? "the button's badge shows." : "the button's badge goes.");
        }
    });
}

// The home shop's places each time one shows something else, and the packs of home products
// and the home-product chests lying about, as they appear and as they go.
void WatchHomeShop(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::map<std::string, std::string>>();
    // Packs and chests are told apart by address, which is compared but never dereferenced. The
    // product's name is stored beside the pack because the pack may no longer exist when its
    // pickup is told.
    auto packs = std::make_shared<std::map<const void*, std::string>>();
    auto chests = std::make_shared<std::set<const void*>>();
    frontEnd.EachFrame([&frontEnd, shown, packs, chests] {
        std::set<const void*> chestsNow;
        for (const auto& chest : Engine::FindObjectsByType<OfferResource>()) {
            if (chest->SceneObject()->ActiveInHierarchy()
                && chest->Type() == OfferResourceType::HomeProductChest) {
                chestsNow.insert(chest.Get());
                // The set still holds the previous frame's chests here, so a chest missing from it
                // has just appeared. It must not be replaced until the pickup loop below has also
                // used it.
                if (!chests->contains(chest.Get())) {
                    const Engine::Vector3 at = chest->Transform().Position();
                    frontEnd.Show("Home", "a home-product chest lies at ("
                                              + std::to_string(int(std::lround(at.x))) + ", "
                                              + std::to_string(int(std::lround(at.z))) + ").");
                }
            }
        }
        for (const void* chest : *chests) {
            // A chest that was destroyed and one that merely became inactive both end up missing
            // from the new set, and both read as picked up.
            if (!chestsNow.contains(chest)) {
                frontEnd.Show("Home", "the home-product chest is picked up.");
            }
        }
        *chests = std::move(chestsNow);
        for (const Engine::Ref<HomeShopPlace>& place : Engine::FindObjectsByType<HomeShopPlace>()) {
            const std::string text = PlaceText(*place);
            // The record is keyed by the place's name, not its address, so a place recreated under
            // the same name with the same content is not reported twice.
            std::string& before = (*shown)[place->SceneObject()->Name()];
            if (!text.empty() && text != before) {
                before = text;
                frontEnd.Show("Home", text + ".");
            }
        }
        std::map<const void*, std::string> now;
        for (const auto& pack : Engine::FindObjectsByType<HomeProductPackResource>()) {
            // A pack without a product yet is not recorded, so it is announced in the first frame
            // in which its product can be named.
            if (pack->SceneObject()->ActiveInHierarchy() && pack->Product()) {
                now[pack.Get()] = pack->Product()->Type();
                if (!packs->contains(pack.Get())) {
                    const Engine::Vector3 at = pack->Transform().Position();
                    frontEnd.Show("Home", "a pack with '" + pack->Product()->Type() + "' lies at ("
                                              + std::to_string(int(std::lround(at.x))) + ", "
                                              + std::to_string(int(std::lround(at.z))) + ").");
                }
            }
        }
        for (const auto& [pack, product] : *packs) {
            if (!now.contains(pack)) {
                frontEnd.Show("Home", "the pack with '" + product + "' is picked up.");
            }
        }
        *packs = std::move(now);
    });
}

// The island's house label, each time it shows another text, and the building of the home's
// level once it stands alone (an upgrade shows two while the old one shrinks away).
void WatchHome(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::string>();
    auto building = std::make_shared<std::string>();
    frontEnd.EachFrame([&frontEnd, shown, building] {
        for (const Engine::Ref<Home>& home : Engine::FindObjectsByType<Home>()) {
            // The remembered text starts empty, so a label that has not been filled in yet causes
            // no message.
            if (home->LevelLabel() && home->LevelLabel()->Text() != *shown) {
                *shown = home->LevelLabel()->Text();
                frontEnd.Show("Home", "the house shows \"" + *shown + "\".");
            }
        }
        for (const auto& controller : Engine::FindObjectsByType<HomeLevelController>()) {
            std::vector<std::string> standing;
            for (const Engine::Ref<Engine::SceneObject>& part : controller->Parts()) {
                if (part && part->ActiveSelf()) {
                    standing.push_back(part->Name());
                }
            }
            // With the old and new buildings both active there are two names and nothing is
            // reported; once the old one is switched off, the new name stands alone and differs
            // from the remembered one. No active part at all is passed over as well.
            if (standing.size() == 1 && standing.front() != *building) {
                *building = standing.front();
                frontEnd.Show("Home", "the house stands as '" + *building + "' (home level "
                                          + std::to_string(controller->UpgradeLevel()) + ").");
            }
        }
    });
}

// The home's rooms each time one looks different, and the room the hero walks into.
void WatchHomeRooms(FrontEnd& frontEnd) {
    auto shown = std::make_shared<std::map<HomeRoomType, std::string>>();
    auto set = std::make_shared<Engine::Ref<HomeRoomSet>>();
    auto entered = std::make_shared<Runtime::ScopedSubscription>();
    frontEnd.EachFrame([&frontEnd, shown, set, entered] {
        const auto now = HomeRoomSet::Instance();
        if (!now) {
            // Forgetting the texts makes every room count as new on the next visit, and the
            // subscription is dropped together with the set it belonged to.
            shown->clear();
            entered->Reset();
            *set = {};
            return;
        }
        // Subscribing is tied to a change of set; doing it on every frame would keep renewing the
        // subscription. A replaced set needs a new one, since the event belongs to the set object.
        if (now != *set) {
            *set = now;
            *entered = now->CurrentRoomChanged.Subscribe([&frontEnd](HomeRoom& room) {
                frontEnd.Show("Home", "the hero is in " + Runtime::EnumName(room.Type()) + ".");
            });
        }
        for (const Engine::Ref<HomeRoom>& room : now->Rooms()) {
            if (!room) {
                continue;
            }
            // A room shows once its coverings have arrived.
            std::string text = RoomText(*room);
            // The word can come from the floor or the walls, and either holds the room back. The
            // held text is not remembered, so a covering that is briefly missing and returns
            // unchanged causes no second message.
            if (text.find("nothing") == std::string::npos && (*shown)[room->Type()] != text) {
                (*shown)[room->Type()] = text;
                frontEnd.Show("Home", text + ".");
            }
        }
    });
}

// The farm house's open tab as its screen opens and each time it changes while it is open.
void WatchFarmHouse(FrontEnd& frontEnd) {
    using Loomwork::UI::UIScreenLayout;
    auto shown = std::make_shared<std::string>();
    frontEnd.EachFrame([&frontEnd, shown] {
        const auto screen = UIScreenLayout::FindScreen<FarmHouseScreen>();
        if (!screen) {
            // Forgetting the rows when the screen is gone lets the same tab be shown again the
            // next time it opens.
            shown->clear();
            return;
        }
        const std::string rows = FarmHouseRows(*screen);
        // Empty rows neither show nor overwrite the memory, so a screen that lets its rows go
        // while closing stays quiet.
        if (!rows.empty() && rows != *shown) {
            *shown = rows;
            frontEnd.Show("Farm house", rows + ".");
        }
    });
}

}  // namespace Game

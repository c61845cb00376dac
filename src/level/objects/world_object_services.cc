/*
 * Holds the one registered set of world object services and the two base answers that do real work
 * instead of nothing.
 */
#include "level/objects/world_object_services.h"

#include <utility>

#include "buildings/trade_port_info_screen.h"
#include "production/hole_drop_controllers.h"

namespace Game {

namespace {

std::shared_ptr<WorldObjectServices>& RegisteredWorldObjectServices() {
    // Built on first use, so registering does not depend on the initialization order of other
    // files.
    static std::shared_ptr<WorldObjectServices> services;
    return services;
}

}  // namespace

WorldObjectServices& WorldObjectServices::Current() {
    // Shared fallback, also reached after SetCurrent(nullptr). A reference to registered services
    // is good only while something still owns them, so fetch it anew after a change.
    static WorldObjectServices none;
    return RegisteredWorldObjectServices() ? *RegisteredWorldObjectServices() : none;
}

void WorldObjectServices::SetCurrent(std::shared_ptr<WorldObjectServices> services) {
    RegisteredWorldObjectServices() = std::move(services);
}

std::vector<Engine::Ref<IBaseResource>>
WorldObjectServices::DropHoleContents(const Engine::Vector3& position,
                                      const std::string& placement) {
    // The qualifier picks the free function; the bare name would call this method again without
    // end.
    return Game::DropHoleContents(position, placement);
}

void WorldObjectServices::OpenTradePortInfoScreen(std::function<void()> closed) {
    TradePortInfoScreen::Show(
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
            // An empty callback is allowed, and calling an empty std::function would throw.
            if (closed) {
                closed();
            }
        });
}

}  // namespace Game

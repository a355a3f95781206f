// The shortcuts that build a popup's parameter map and queue it with the hub's template.

#include "engine/log.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace ui {

namespace {

// Takes the template as a pointer to a member, so the shortcuts can name it without having a hub.
// It is resolved only once the hub is known to exist; without one the popup is dropped with a log
// line and `onClose` is not called.
void addFromHub(engine::Template PopupTemplates::*field, PopupParamsRef parameters,
                Popups::CloseCallback onClose) {
    Hub* hub = Hub::current();
    if (hub == nullptr) {
        engine::logError("Popups.Add, no hub holds the popup templates");
        return;
    }
    Popups::Add(hub->templates().*field, std::move(parameters), std::move(onClose));
}

}  // namespace

void Popups::showInfoPopup(std::optional<std::string> title, std::optional<std::string> message,
                           std::optional<std::string> chipsMessage,
                           std::optional<std::string> brMessage, CloseCallback onClose,
                           bool skipQueue) {
    // Every key is set even when its text is missing, so an absent text arrives as an empty value
    // under its key.
    auto p = std::make_shared<PopupParams>();
    (*p)["title"] = std::move(title);
    (*p)["message"] = std::move(message);
    (*p)["chipsMessage"] = std::move(chipsMessage);
    (*p)["brMessage"] = std::move(brMessage);
    (*p)["skipQueue"] = skipQueue;
    addFromHub(&PopupTemplates::infoPopupTemplate, std::move(p), std::move(onClose));
}

void Popups::ShowSeasonRewardsPopup(CloseCallback onClose) {
    // Passes an empty map, not a null pointer, for a popup without parameters.
    addFromHub(&PopupTemplates::seasonRewardsPopupTemplate, std::make_shared<PopupParams>(),
               std::move(onClose));
}

void Popups::ShowSeasonPassPromoPopup(CloseCallback onClose, bool skipQueue) {
    // The wish to skip the queue travels inside the map like any other parameter; Add has no
    // argument for it here.
    auto p = std::make_shared<PopupParams>();
    (*p)["skipQueue"] = skipQueue;
    addFromHub(&PopupTemplates::seasonPassPromoPopupTemplate, std::move(p), std::move(onClose));
}

void Popups::ShowVipOfferPopup(engine::Json item, CloseCallback onShopButton,
                               CloseCallback onClose) {
    // The two callbacks take different ways: the shop button's goes into the map for the popup to
    // find, the closing one goes to Add.
    auto p = std::make_shared<PopupParams>();
    (*p)["item"] = std::move(item);
    (*p)["onShopButton"] = std::move(onShopButton);
    addFromHub(&PopupTemplates::vipPopupTemplate, std::move(p), std::move(onClose));
}

void Popups::ShowStarterPack(engine::Json item, CloseCallback onClose) {
    auto p = std::make_shared<PopupParams>();
    (*p)["item"] = std::move(item);
    addFromHub(&PopupTemplates::starterPackTemplate, std::move(p), std::move(onClose));
}

void Popups::ShowDebugConsole(CloseCallback onClose) {
    // The console is queued with the skip set for good, so its callers have no say in it.
    auto p = std::make_shared<PopupParams>();
    (*p)["skipQueue"] = true;
    addFromHub(&PopupTemplates::debugConsoleTemplate, std::move(p), std::move(onClose));
}

}  // namespace ui

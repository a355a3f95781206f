#pragma once
// The popup manager: the one place through which the client's modal popups are shown and
// removed. Popups wait in a first-in-first-out queue and come up one at a time under
// "Canvas/Popups Layer", inside the click-catching container "Popup Rect"; a popup whose
// parameters hold "skipQueue" = true comes up at once over everything. The loading overlay on
// "Loading Layer" holds the queue back until it is hidden. Popups fade in over 0.5 s and out over
// 0.3 s (elements named "Checkmark" keep their own alpha).
//
// A popup closes itself by raising IPopup::OnClose on its root or through a button named
// "Close Button". A close request closes the popup that made it, once: further requests while it
// fades out, or from a popup that is gone, do nothing. Its close callback runs once, after the
// fade and before the instance is destroyed; a popup destroyed by someone else leaves the shown
// list at the next frame, with its close callback, so the queue never stalls behind it.
//
// The alerts of "Topmost Layer" (social sign-in, network, forced update) and the waiting and
// confirm dialogs on "Canvas" stand outside the queue: they never hold it back. Each alert and
// dialog leaves the screen by its own button, also when a second one came up meanwhile.
//
// All state belongs to the run (App::classState); main thread only. Templates come from the run's
// ui::Hub.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content.h"
#include "engine/json.h"
#include "ui/ipopup.h"

namespace engine {
class Node;
}

namespace ui {

class Popups {
public:
    using CloseCallback = std::function<void()>;
    using ShowWaitingDelegate = std::function<void()>;
    using ButtonClick = std::function<void()>;
    using BoolCallback = std::function<void(bool)>;

    Popups() = delete;

    // Queues the popup, or shows it at once when the map holds "skipQueue" = true. No map: an
    // empty one. The map is handed to the popup's Init as it is.
    static void Add(const engine::Template& templ, PopupParamsRef parameters = nullptr,
                    CloseCallback onClose = {});

    // The loading overlay: one, not counted; hiding it releases the queue. Both log the location.
    static void ShowLoading(std::string_view location);
    static void HideLoading(std::string_view location);

    static void ShowFacebookAlert(ButtonClick onYesClick, ButtonClick onNoClick);
    static void ShowNetworkAlert(ButtonClick onRetryClick);
    // Blocks the client for the rest of the run.
    static void ShowUpdateAlert(ButtonClick onUpdateClick);
    // The waiting dialog stays until HideWaiting; its Cancel only runs `onCancel`. A second
    // ShowWaiting replaces the dialog on screen.
    static void ShowWaiting(std::optional<std::string> message, ShowWaitingDelegate onCancel);
    static void HideWaiting();
    // The yes/no dialog: it is gone when `callback` receives the answer.
    static void ShowConfirmPopup(const std::string& message, BoolCallback callback);
    // Sets the popup's anchored position to (0, 0).
    static void AjustPosition(engine::Node* popup);

    // Shortcuts over Add with the hub's templates.
    static void showInfoPopup(std::optional<std::string> title, std::optional<std::string> message,
                              std::optional<std::string> chipsMessage,
                              std::optional<std::string> brMessage, CloseCallback onClose = {},
                              bool skipQueue = false);
    static void ShowSeasonRewardsPopup(CloseCallback onClose);
    static void ShowSeasonPassPromoPopup(CloseCallback onClose, bool skipQueue);
    static void ShowVipOfferPopup(engine::Json item, CloseCallback onShopButton,
                                  CloseCallback onClose);
    static void ShowStarterPack(engine::Json item, CloseCallback onClose);
    static void ShowDebugConsole(CloseCallback onClose);

    // What is on screen, for the screens that need to know and for tests.
    static std::size_t shownCount();
    static std::size_t queuedCount();
    // The top shown popup, or nullptr.
    static engine::Node* top();
    static bool loadingShown();

    // Drops shown popups whose instance someone else destroyed (the container calls it each
    // frame).
    static void prune();
};

}  // namespace ui

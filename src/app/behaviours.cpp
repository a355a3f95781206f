/*
 * Ties the names used in content to the code behind them: a component name gets a function that
 * adds a behaviour to a node, a handler name one that runs with the source node and a text.
 * Several modules add their own names through a call that takes the same registry. Content is
 * matched by these strings, so renaming one here means changing the content as well.
 */
#include "app/behaviours.h"

#include "core/main.h"
#include "devscenes/devscenes_content.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "engine/world.h"
#include "lobby/lobby_content.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "tournaments/tournaments_content.h"
#include "ui/button_click.h"
#include "ui/popup_bkg.h"
#include "ui/popup_content.h"
#include "ui/rays.h"
#include "ui/result_popup.h"
#include "ui/sound_manager.h"
#include "ui/sound_source.h"

namespace app {

void registerBehaviours(engine::ContentRegistry& registry) {
    registry.component("Main",
                       [](engine::Node& node, engine::Attributes&) { node.add<core::Main>(); });
    registry.component("ButtonClick", ui::ButtonClick::fromContent);
    registry.component("SoundSource", ui::SoundSource::fromContent);
    registry.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
    registry.component("RaysScript", ui::RaysScript::fromContent);
    ui::registerPopupContent(registry);
    ui::registerResultContent(registry);
    tournaments::registerTournamentsContent(registry);
    lobby::registerLobbyContent(registry);
    match::GameField::registerContent(registry);
    registry.component("AdsHelper", services::AdsHelper::fromContent);
    devscenes::registerContent(registry);
    // "Sound.Play(roll)": plays a sound of the content folder, unless the player switched
    // sound off.
    registry.handler("Sound.Play", [](engine::Node& source, const std::string& name) {
        engine::World* w = source.world();
        // The switch is read at each call, so a change takes effect without registering again; a
        // node outside a world, or a world without an app, plays nothing.
        if (w == nullptr || w->app() == nullptr || !ui::SoundManager::inst().soundIsOn) return;
        w->app()->sound().play(name);
    });
}

}  // namespace app

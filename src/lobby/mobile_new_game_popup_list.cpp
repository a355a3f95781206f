// The phone lobby's games list: merging the rows with the games, the rows themselves, a tap on a
// row, and the content registration of the lobby.

#include <algorithm>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "lobby/game_item_script.h"
#include "lobby/list_row_tap.h"
#include "lobby/mobile_new_game_popup.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::GameData;

// Without a hub or its games the rows stay as they are, and the profile link and the badge are
// still refreshed.
void MobileNewGamePopupScript::UpdateUIElements() {
    engine::Node* main = _mainPanel.get();
    if (!node().activeInHierarchy() || main == nullptr || !main->activeSelf()) return;
    if (ui::Hub* hub = ui::Hub::current())
        if (auto* games = hub->games()) updateGameList(*games);
    UpdateProfileLink();
    UpdateProgress();
}

// Searches _gameItemList only, which a merge replaces at its end, so a row made during the merge
// is not found here.
GameItemScript* MobileNewGamePopupScript::findGameItem(int id) const {
    for (const auto& h : _gameItemList)
        if (GameItemScript* item = h.get(); item != nullptr && item->data && item->data->id == id)
            return item;
    return nullptr;
}

// Works by mark and sweep: every present row is marked needDelete, each game that earns a place
// clears the mark on its row or gets a new row, and the rows still marked are destroyed. Rows of
// games that stay are thus reused, not rebuilt.
void MobileNewGamePopupScript::updateGameList(const std::vector<std::shared_ptr<GameData>>& games) {
    engine::logInfo("MobileNewGamePopupScript updateGameList");
    // The lobby order, on a copy: the list belongs to the match screen.
    std::vector<std::shared_ptr<GameData>> sorted = games;
    std::erase(sorted, nullptr);
    GameData::Sort(sorted);
    for (auto& h : _gameItemList)
        if (GameItemScript* item = h.get()) item->needDelete = true;

    std::vector<engine::Handle<GameItemScript>> shown;
    std::vector<GameItemScript*> made;
    for (const auto& game : sorted) {
        // The limit counts rows taken, not games looked at, so a game skipped below uses up no
        // place. With 11 games, a limit of 8 and one skipped among the first, the ninth still gets
        // a row. At a limit of 0 the loop ends at once and all rows go.
        if (static_cast<int>(shown.size()) >= _maxGamesToShow) break;
        GameItemScript* item = findGameItem(game->id);
        // A second game of the same id gets no second row.
        if (item != nullptr && !item->needDelete) continue;
        // Rows made in this pass are not in _gameItemList yet, so findGameItem misses them; this
        // catches a repeated id among those.
        if (std::any_of(made.begin(), made.end(),
                        [&](GameItemScript* m) { return m->data && m->data->id == game->id; }))
            continue;
        // A game in STATE_MATCHING gets no new row but keeps one it already has. A tutorial game
        // gets none either way: its existing row stays marked and is destroyed below.
        if (item != nullptr) {
            item->updateFields(*game);
        } else if (game->state != GameData::STATE_MATCHING && !game->isTutorial) {
            item = AddGameItem(*game);
            if (item != nullptr) made.push_back(item);
        }
        if (item == nullptr || game->isTutorial) continue;
        item->needDelete = false;
        shown.emplace_back(item);
    }

    for (auto& h : _gameItemList)
        if (GameItemScript* item = h.get(); item != nullptr && item->needDelete)
            destroyGameItem(*item);

    // The rows are ordered once more by their own Compare; the stable sort leaves rows that
    // compare equal in the order GameData::Sort gave them. The handles are dereferenced unchecked,
    // which holds because no row in shown was marked for the sweep.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return GameItemScript::Compare(*a.get(), *b.get()) < 0;
    });
    const float y0 = firstRowY();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        GameItemScript& item = *shown[i].get();
        // Positions count downwards from the container's top: with y0 at 880 the third row, i = 2,
        // stands at -(880 + 320) = -1200.
        const float y = -(y0 + kRowHeight * static_cast<float>(i));
        // A row that moved (a game sorted above it came or went) is looked at again too, so
        // that one put to sleep far away does not leave a gap where it now stands.
        const bool moved = !item.isNew && item.y != y;
        item.node().rect().setAnchoredPosition({0, y});
        item.y = y;
        if (moved) updateItemVisibility(static_cast<int>(i), item, true);
        if (item.isNew) {
            updateItemVisibility(static_cast<int>(i), item, true);
            item.isNew = false;
        }
    }
    _gameItemList = std::move(shown);

    // Three rows below a first row at 880 give 880 + 480 + 20 = 1380. Without a scroll panel the
    // window counts as 0 and sets no minimum.
    float height = y0 + kRowHeight * static_cast<float>(_gameItemList.size()) + 20;
    const float window = _scrollPanel ? _scrollPanel->rect().size().y : 0;
    // A short list stays one unit taller than its window, so that it can always be pulled.
    if (height < window) height = window + 1;
    setListHeight(height);
    gameListHeight = height;
}

// Returns nullptr without a container, when the template yields no node, or when that node has no
// GameItemScript; the node is then destroyed, so no dead row is left in the list. The merge skips
// such a game and tries it again the next time.
GameItemScript* MobileNewGamePopupScript::AddGameItem(const GameData& game) {
    engine::Node* items = _gameItems.get();
    if (items == nullptr) return nullptr;
    engine::Node* made =
        U::AddFromTemplate(items, gameItemTemplate, "Game " + std::to_string(game.id));
    if (made == nullptr) return nullptr;
    auto* item = made->get<GameItemScript>();
    if (item == nullptr) {
        engine::logError("MobileNewGamePopupScript: the row template {} has no GameItemScript",
                         gameItemTemplate.file());
        U::DestroyObject(made);
        return nullptr;
    }
    // Rows span the list's width, 160 high, hanging from their top edge.
    engine::RectTransform& r = made->rect();
    r.setAnchors({0, 1}, {1, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta({0, kRowHeight});
    item->Init(true, game);
    item->needAlignStatus = true;
    item->updateGameData();
    auto* button = made->get<engine::Button>();
    if (button == nullptr) button = made->add<engine::Button>();
    // The callback holds a handle, since the row can be destroyed before the lobby, and reads the
    // row's data at the tap, not the game it was made with.
    button->onClick.add(*this, [this, tapped = engine::Handle<GameItemScript>(item)] {
        GameItemScript* it = tapped.get();
        if (it == nullptr) return;
        ui::Snd::click();
        OnClickGame(it->data);
    });
    return item;
}

// Leaves the row's handle in _gameItemList, which the merge replaces right afterwards. The new
// name takes the node out of the "Game " names that debugLogGameList collects, should it still be
// among the children.
void MobileNewGamePopupScript::destroyGameItem(GameItemScript& item) {
    engine::logInfo("destroyGameItem id = {}", item.data ? item.data->id : 0);
    engine::Node& row = item.node();
    row.setName("no name");
    U::DestroyObject(&row);
}

// --- A tap on a row.

void MobileNewGamePopupScript::OnClickGame(const std::shared_ptr<GameData>& data) {
    if (data) OnListRowTap(*data, *this);
}

// Logs the ids twice, from _gameItemList and from the names of the child nodes; an id in only one
// of the two lines points to a row that the list and the scene disagree on.
void MobileNewGamePopupScript::debugLogGameList(const std::string& str) const {
    std::string ids;
    for (const auto& h : _gameItemList)
        if (GameItemScript* item = h.get(); item != nullptr && item->data)
            ids += (ids.empty() ? "" : ", ") + std::to_string(item->data->id);
    engine::logInfo("{} debugLogGameList _gameItemList  = {}", str, ids);
    std::string objects;
    if (engine::Node* items = _gameItems.get())
        for (std::size_t i = 0; i < items->childCount(); ++i) {
            const std::string& name = items->child(i)->name();
            if (name.rfind("Game ", 0) == 0)
                objects += (objects.empty() ? "" : ", ") + name.substr(5);
        }
    engine::logInfo("{} debugLogGameList children GO = {}", str, objects);
}

// --- Content.

namespace {

// A handler that runs `op` on the lobby above the object that raised it, after the click.
void lobbyHandler(engine::ContentRegistry& registry, const char* name,
                  void (MobileNewGamePopupScript::*op)()) {
    // The lobby is looked up anew at each event, so handlers can be registered before one exists;
    // an event raised outside a lobby does nothing and makes no sound.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        auto* lobby = source.getInParents<MobileNewGamePopupScript>();
        if (lobby == nullptr) return;
        ui::Snd::click();
        (lobby->*op)();
    });
}

}  // namespace

// The strings are the link to the templates: a handler renamed here must be renamed in the
// template that raises it.
void MobileNewGamePopupScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("MobileNewGamePopupScript", MobileNewGamePopupScript::fromContent);
    using L = MobileNewGamePopupScript;
    lobbyHandler(registry, "NewGamePopup.OnStandardClick", &L::OnStandardClick);
    lobbyHandler(registry, "NewGamePopup.OnTournamentsClick", &L::OnTournamentsClick);
    lobbyHandler(registry, "NewGamePopup.OnChipsClick", &L::OnChipsClick);
    lobbyHandler(registry, "NewGamePopup.OnSingleClick", &L::OnSingleClick);
    lobbyHandler(registry, "NewGamePopup.OnTrainingClick", &L::OnTrainingClick);
    lobbyHandler(registry, "NewGamePopup.OnProfileClick", &L::OnProfileClick);
    lobbyHandler(registry, "NewGamePopup.ShopClick", &L::ShopClick);
    lobbyHandler(registry, "NewGamePopup.SettingsClick", &L::SettingsClick);
    lobbyHandler(registry, "NewGamePopup.hideActivePanel", &L::hideActivePanel);
}

}  // namespace lobby

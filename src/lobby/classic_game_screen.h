#pragma once
// ClassicGameScreen: the tablet's classic game setup. The tablet lobby opens it with Show, which
// slides it in over the lobby (ui::SlideInScreen). It hosts a NewGameStandardPanel as its friends
// panel ("Container/Friends Panel") and has a random-opponent button of its own; both raise
// OnMatchGame (0: a random opponent). Its close button and the back key close it once; the
// caller's callback runs after the slide-out, before the screen is destroyed. The objects listed
// in facebookStuff are hidden every frame while the configuration disables the social network.
// Main thread only.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/content.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class NewGameStandardPanel;

class ClassicGameScreen : public engine::Component {
public:
    static constexpr const char* kName = "Classic Game Screen";

    // Makes the screen "Classic Game Screen" under "Canvas/Popups Layer" and slides it in over
    // toHide; nullptr (logged) without a popup layer. callback may be empty.
    static engine::Node* Show(const engine::Template& screenTemplate, engine::Node* toHide,
                              NewGameScreen::OnMatchGameDelegate onMatchGame,
                              std::function<void()> callback);

    std::vector<engine::Handle<engine::Node>> facebookStuff;
    engine::Template friendItemTemplate;
    NewGameScreen::OnMatchGameDelegate OnMatchGame;

    // Hands the friends panel the row template and the match hand-off, fills it and writes the
    // counters.
    void Init();
    void OnRandomClick();
    NewGameStandardPanel* friendsPanel() const;

    // <ClassicGameScreen friendItemTemplate="FILE" facebookStuff="PATH, PATH"/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "ClassicGameScreen"; }

private:
    void restyle();
    void UpdateTopCounters();
    void logLoadingPanelLayout();

    // The loading panel's layout as last logged.
    engine::Vec2 _anchoredPosition;
    engine::Vec2 _offsetMin;
    engine::Vec2 _offsetMax;
    engine::Vec2 _sizeDelta;
};

}  // namespace lobby

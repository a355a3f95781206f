/*
 * Shows a full screen made from a template and takes it down again. Show builds the screen,
 * attaches a SlideInScreen, starts the slide and connects the close button and the back key; both
 * lead to Close, whose arrival callback destroys the screen. For the back key the app's state
 * holds one slot per screen name, which Show fills and update checks each time.
 */
#include "ui/slide_in_screen.h"

#include <map>

#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ui/screen_slide.h"
#include "ui/sound_manager.h"

namespace ui {

namespace U = core::QX::Utils;

namespace {

// The screen of each name that answers the back key.
struct BackKeySlots {
    std::map<std::string, engine::Handle<SlideInScreen>, std::less<>> byName;
};

BackKeySlots* slots() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<BackKeySlots>();
}

// An undetected platform counts as a phone and gets the shorter slide.
bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

}  // namespace

engine::Node* SlideInScreen::Show(const engine::Template& screenTemplate, engine::Node* toHide,
                                  Options options, std::function<void()> onClosed) {
    engine::App* app = engine::App::current();
    engine::Node* layer = app == nullptr ? nullptr : app->world().find("Canvas/Popups Layer");
    if (layer == nullptr || !screenTemplate.valid()) {
        engine::logError("SlideInScreen.Show {}: no popup layer or no template", options.name);
        return nullptr;
    }
    engine::Node* screen = U::AddFromTemplate(layer, screenTemplate, options.name);
    if (screen == nullptr) return nullptr;
    U::ScaleAndStretch(screen);

    auto* self = screen->add<SlideInScreen>();
    self->_options = std::move(options);
    self->_onClosed = std::move(onClosed);
    // With no screen to cover, the layer's width sets the distance.
    const float width = toHide != nullptr ? toHide->rect().size().x : layer->rect().size().x;
    self->_slide =
        std::make_unique<ScreenSlide>(toHide, *screen, width, isPhone() ? kPhoneSecs : kTabletSecs);
    self->_slide->in();

    // Handlers and slots hold a Handle, so neither keeps a destroyed screen in use.
    engine::Handle<SlideInScreen> handle(self);
    if (engine::Node* close = screen->find("Menu Section/Close Button"))
        if (auto* button = close->get<engine::Button>())
            button->onClick.add(*self, [handle] {
                if (handle) handle->Close();
            });
    // A later screen of the same name replaces the entry, and the earlier one does not get it
    // back.
    if (self->_options.backKeyCloses)
        if (BackKeySlots* s = slots()) s->byName[self->_options.name] = handle;
    return screen;
}

SlideInScreen* SlideInScreen::of(engine::Node* screen) {
    return screen == nullptr ? nullptr : screen->get<SlideInScreen>();
}

void SlideInScreen::Close() {
    if (_closing) return;
    _closing = true;
    SoundManager::inst().playClick();
    std::function<void()> onClosed = std::move(_onClosed);
    // Clearing the local after an early call keeps the arrival callback below from running it
    // again.
    if (_options.callbackFirst && onClosed) {
        onClosed();
        onClosed = nullptr;
    }
    engine::Handle<engine::Node> screen(&node());
    // This may run before back returns, and destroying the screen takes this component and its
    // slide along, so nothing may follow it here.
    _slide->back([screen, onClosed] {
        if (onClosed) onClosed();
        U::DestroyObject(screen.get());
    });
}

void SlideInScreen::update(float /*dt*/) {
    if (_closing || !_options.backKeyCloses) return;
    BackKeySlots* s = slots();
    if (s == nullptr) return;
    auto it = s->byName.find(_options.name);
    if (it == s->byName.end() || it->second.get() != this) return;
    engine::App* app = engine::App::current();
    // Asked last, so a screen that does not own the slot never takes the key press.
    if (app == nullptr || !app->input().takeBack()) return;
    s->byName.erase(it);
    Close();
}

}  // namespace ui

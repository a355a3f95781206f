#pragma once
// The base of the long-lived managers that exist once for the whole run. `Instance()` finds the
// one object of the type in the scene, or makes a persistent one named "(singleton) " + the type's
// full name, and yields nothing once an instance of the type has been destroyed (the run is
// quitting). The state is the run's own, one for each manager type.
//
// A manager declares `static constexpr const char* kTypeName = "Config";` (its full name) and
// derives as `class Config : public utils::Singleton<Config>`.

#include <mutex>
#include <string>

#include "engine/app.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace core::utils {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        engine::App* app = engine::App::current();
        if (app == nullptr) return nullptr;
        State& s = app->classState<State>();
        if (s.applicationIsQuitting) {
            engine::logWarning(
                "[Singleton] Instance '{}{}", T::kTypeName,
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(s._lock);
        if (T* live = s._instance.get()) return live;
        auto found = app->world().findAll<T>();
        s._instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            engine::log().error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.");
            return s._instance.get();
        }
        if (!s._instance) {
            auto node = std::make_unique<engine::Node>(std::string("(singleton) ") + T::kTypeName);
            node->setPersistent(true);
            T* made = node->template add<T>();
            s._instance = made;
            app->world().addRoot(std::move(node));
        }
        return s._instance.get();
    }

    // Any destruction of an instance ends the type's life for the run.
    void onDestroy() final {
        if (engine::App* app = engine::App::current())
            app->classState<State>().applicationIsQuitting = true;
    }

    const char* typeName() const override { return T::kTypeName; }

protected:
    Singleton() = default;

private:
    struct State {
        engine::Handle<T> _instance;
        std::recursive_mutex _lock;
        bool applicationIsQuitting = false;
    };
};

}  // namespace core::utils

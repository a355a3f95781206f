// The start of the platform's outside services: push messaging, then the social network.

#include "core/platform.h"
#include "core/routine_host.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "sdk/push_messaging.h"
#include "sdk/services.h"

namespace core {
namespace {

// The run's host, made at the top of the world when the scene has none.
QX::RoutineHost* routineHost() {
    if (QX::RoutineHost* host = QX::RoutineHost::Instance()) return host;
    auto node = std::make_unique<engine::Node>(QX::RoutineHost::kTypeName);
    node->setPersistent(true);
    auto* host = node->add<QX::RoutineHost>();
    engine::App::current()->world().addRoot(std::move(node));
    return host;
}

}  // namespace

void Platform::InitPushMessaging(BoolCallback callback) {
    auto toMainThread = routineHost()->mainThreadSender();
    std::weak_ptr<void> life = lifetime().token();
    sdk::services().push().checkDependencies(
        [toMainThread, life, callback = std::move(callback)](sdk::DependencyStatus status) {
            // On the service's worker thread: only the hand-over happens here.
            toMainThread(0, [life, callback, status] {
                if (life.expired()) return;
                bool available = status == sdk::DependencyStatus::Available;
                if (!available)
                    engine::logError("Could not resolve all push messaging dependencies: {}",
                                     sdk::toString(status));
                if (callback) callback(available);
            });
        });
}

void Platform::InitServices(SimpleCallback callback) {
    engine::logInfo("Platform InitServices");
    std::weak_ptr<void> life = lifetime().token();
    auto finish = [this, life, callback] {
        if (life.expired()) return;
        InitNotifications();
        if (callback) callback();
    };
    InitPushMessaging([this, life, finish](bool available) {
        if (life.expired()) return;
        engine::logInfo("Platform InitPushMessaging, available = {}", available ? "True" : "False");
        if (!_socialPlatform) {
            engine::logInfo("Platform InitServices, no social platform");
            finish();
            return;
        }
        _socialPlatform->InitServices([life, finish] {
            if (life.expired()) return;
            engine::logInfo("_socialPlatform.InitServices - ok");
            finish();
        });
    });
}

}  // namespace core

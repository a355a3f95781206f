// The start-up chain of the match screen: configuration, forced-update check, platform services,
// the social user's details, the server session, the social profile, the profile and the games
// list. Each step waits for the one before through its callback. A step that cannot go on (an
// unreadable configuration, a refused "sendSocialInfo" or "getProfile") takes the loading overlay
// down and offers Retry behind the network alert, which runs the whole chain again.

#include <fmt/format.h>

#include "core/config.h"
#include "core/game_ids.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_messenger_text.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/downloads.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/scheduler.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "match/game_field_tests.h"
#include "match/match_widgets.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/ads_helper.h"
#include "services/orvane_stats.h"
#include "shop/offers.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace match {

namespace {

// A handler of the scene that reaches the controller of the loaded scene.
void addHandler(engine::ContentRegistry& registry, const char* name,
                std::function<void(GameField&, engine::Node&)> op) {
    // The handler looks the controller up when the event arrives, not at registration, so it
    // follows whichever GameField is loaded at that moment and drops the event when there is none.
    // The text argument from the scene is ignored here; handlers that need it register directly
    // with the registry.
    registry.handler(name, [op = std::move(op)](engine::Node& source, const std::string&) {
        if (GameField* field = GameField::getInstance()) op(*field, source);
    });
}

// The device's own clock written in the server's date format. SendSocialInfo sends it as "time".
std::string localNowText() {
    return core::QX::Utils::FormatServerDate(core::QX::Utils::LocalNow());
}

}  // namespace

// The strings are the names by which the scene content reaches this code, so renaming one here
// breaks the content that uses it until both are changed together.
void GameField::registerContent(engine::ContentRegistry& registry) {
    registry.component("GameField", &GameField::fromContent);
    addHandler(registry, "GameField.RollButtonClick",
               [](GameField& f, engine::Node&) { f.RollButtonClick(); });
    addHandler(registry, "GameField.Submit", [](GameField& f, engine::Node&) { f.Submit(); });
    addHandler(registry, "GameField.DieClick", [](GameField& f, engine::Node& die) {
        // The toggle raises the change on the die itself.
        f.DieClick(die);
    });
    addHandler(registry, "GameField.NewGameClick",
               [](GameField& f, engine::Node&) { f.NewGameClick(false); });
    addHandler(registry, "GameField.OnSettingsButton",
               [](GameField& f, engine::Node&) { f.OnSettingsButton(); });
    addHandler(registry, "GameField.OnFullscreen",
               [](GameField& f, engine::Node&) { f.OnFullscreen(); });
    // "GameField.OnPlayerNameClick(rival)" on the rival's name; the player's name has none.
    registry.handler("GameField.OnPlayerNameClick", [](engine::Node&, const std::string& whose) {
        // Any argument other than "rival", an empty one included, counts as the player's own name:
        // "rival" passes true, "" passes false.
        if (GameField* field = GameField::getInstance()) field->OnPlayerNameClick(whose == "rival");
    });
    addHandler(registry, "GameField.OnTournamentsBtnInGameClick",
               [](GameField& f, engine::Node&) { f.OnTournamentsBtnInGameClick(); });
    addHandler(registry, "GameField.FifthRollClick",
               [](GameField& f, engine::Node&) { f.FifthRollClick(); });
    addHandler(registry, "GameField.ResetTurnClick",
               [](GameField& f, engine::Node&) { f.ResetTurnClick(); });
    addHandler(registry, "GameField.WatchVideoForBr",
               [](GameField& f, engine::Node&) { f.WatchVideoForBr(); });
    registry.handler("GameField.ShopClick", [](engine::Node&, const std::string& tab) {
        // A button with no argument opens the "bonus_rolls" tab; one with an argument passes its
        // text on unchanged as the tab name.
        if (GameField* field = GameField::getInstance())
            field->ShopClick(tab.empty() ? "bonus_rolls" : tab);
    });
    addHandler(registry, "GameField.OnPromo1Click",
               [](GameField& f, engine::Node&) { f.OnPromo1Click(); });
    addHandler(registry, "GameField.OnSeasonPassClick",
               [](GameField& f, engine::Node&) { f.OnSeasonPassClick(); });
    registerMatchWidgets(registry);
    registerTestPopupHandlers(registry);
}

void GameField::fromContent(engine::Node& node, engine::Attributes& attributes) {
    // The component is added first so that its members already hold their defaults. Each read then
    // passes the current value as the fallback, so an attribute left out of the content keeps the
    // default declared in the class.
    auto* field = node.add<GameField>();
    field->die1 = attributes.text("die1", field->die1);
    field->die2 = attributes.text("die2", field->die2);
    field->die3 = attributes.text("die3", field->die3);
    field->die4 = attributes.text("die4", field->die4);
    field->die5 = attributes.text("die5", field->die5);
    field->die6 = attributes.text("die6", field->die6);
    field->BriselFont = attributes.text("briselFont", field->BriselFont);
    field->_isVideoBotEnabled = attributes.flag("isVideoBotEnabled", field->_isVideoBotEnabled);
    field->isVideoBot_3x2 = attributes.flag("isVideoBot3x2", field->isVideoBot_3x2);
    field->videoBot_timeScale = attributes.number("videoBotTimeScale", field->videoBot_timeScale);
    field->VideoBotGameId_Vantor =
        attributes.integer("videoBotGameIdVantor", field->VideoBotGameId_Vantor);
    field->VideoBotGameId_Straight =
        attributes.integer("videoBotGameIdStraight", field->VideoBotGameId_Straight);
    field->videoBotVerticalNormalizedPosition = attributes.number(
        "videoBotVerticalNormalizedPosition", field->videoBotVerticalNormalizedPosition);
}

// --- At creation.

void GameField::awake() {
    engine::logInfo("GameField created");
    core::Main::init();
    gameField = find("GameField");

    core::PersistentGameData& stored = core::PersistentGameData::inst();
    core::Localization* localization = core::Localization::Instance();
    if (localization != nullptr) {
        // An empty saved language means none has been chosen yet: the detected one is stored at
        // once, so later launches take the other branch and keep it even if detection would now
        // answer differently. Both branches leave currentLang set, which the load below depends
        // on.
        if (stored.language.empty()) {
            localization->detectLanguage();
            stored.language = localization->currentLang;
            stored.save();
            engine::logInfo("GameField: detected localization {}", stored.language);
        } else {
            engine::logInfo("GameField: saved localization {}", stored.language);
            localization->currentLang = stored.language;
        }
        localization->load(localization->currentLang);
    }

    engine::App* app = engine::App::current();
    if (app != nullptr && app->hasContent()) {
        engine::Content& content = app->content();
        // This assigns the whole set of templates, so it has to run before the season pass,
        // rewards, VIP and starter pack templates are filled in further down. Run later, it would
        // overwrite them.
        popupTemplates = ui::PopupTemplates::generic(content);
        // One file for every edition: the Quillmoor look comes with its edition attributes.
        try {
            // A chained assignment: one load fills both members, so the plain and the qm template
            // are the same file. If the load throws, neither is assigned and awake goes on after
            // the log line.
            powerupPopupTemplate = qmPowerupPopupTemplate =
                content.templ("templates/match/powerup_popup.xml");
        } catch (const engine::ContentError& e) {
            engine::logError("GameField, power-up popup: {}", e.what());
        }
    }
    if (app != nullptr && app->hasContent()) {
        engine::Content& content = app->content();
        // Turns a failed load into a log line and an empty template, so one missing or broken file
        // does not stop the templates after it from loading. Code that uses these members can
        // therefore meet an empty template.
        auto load = [&content](const char* path) {
            try {
                return content.templ(path);
            } catch (const engine::ContentError& e) {
                engine::logError("GameField, {}: {}", path, e.what());
                return engine::Template();
            }
        };
        tutorialTemplate = load("templates/match/tutorial.xml");
        profileScreenTemplate = load("templates/ui/profile_screen.xml");
        // One file for every edition: the Quillmoor look comes with its edition attributes.
        settingsTemplate = qmSettingsTemplate = load("templates/ui/settings_popup.xml");
        tournamentsScreenTemplate = load("templates/lobby/tournaments_screen.xml");
        tournamentGameResultPopupTemplate =
            load("templates/tournaments/tournament_result_popup.xml");
        // The layout is picked once, from the scene active at creation: the tablet scene gets the
        // full screen version and any other scene gets the mobile popup.
        newGamePopupTemplate = qmNewGamePopupTemplate =
            load(core::Main::activeScene() == core::Main::TABLET_SCENE
                     ? "templates/lobby/new_game_screen_tablet.xml"
                     : "templates/lobby/new_game_popup_mobile.xml");
        popupTemplates.seasonPassPromoPopupTemplate =
            load("templates/shop/season_pass_promo_popup.xml");
        popupTemplates.seasonRewardsPopupTemplate = load("templates/shop/season_rewards_popup.xml");
        popupTemplates.vipPopupTemplate = load("templates/shop/vip_offer_popup.xml");
        popupTemplates.starterPackTemplate = load("templates/shop/starter_pack_popup.xml");
        shopTemplate = load("templates/shop/shop.xml");
        promo1PopupTemplate = load("templates/shop/promo1_popup.xml");
        promo2PopupTemplate = load("templates/shop/promo2_popup.xml");
        promo3PopupTemplate = load("templates/shop/promo3_popup.xml");
        ratePopupTemplate = qmRatePopupTemplate = load("templates/ui/rate_popup.xml");
        videoOfferPopup = load("templates/shop/video_offer_popup.xml");
        videoRewardPopup = load("templates/shop/video_reward_popup.xml");
        inputTestTemplate = load("templates/dev/input_test_popup.xml");
    }
    // The same object is passed for both parameters, so GameField fills both roles the hub asks
    // for. It is installed after the templates have been loaded.
    ui::Hub::install(*this, *this);
    _lastVipStatusCheck = app == nullptr ? 0 : app->clock().wallSeconds();
}

// --- On the first frame.

void GameField::start() {
    engine::logInfo("Build: {}", core::Version::current());
    // The scene may put the screen's root after this object; by the first frame it stands.
    if (!gameField) gameField = find("GameField");
    processResolution();
    services::OrVaneHelper::trackAppStart();
    sdk::services().analytics().start();
    MarkOldUserFromPreferences();
    ClearGameField();
    localizeUI();
    Reskin();

    ui::SoundManager& sound = ui::SoundManager::inst();
    sound.soundIsOn = core::PersistentGameData::inst().soundIsOn;
    sound.loadSounds();

    ui::Popups::ShowLoading("GameField Start");

    // Has to come before the code below that fades, resizes and hides the info and dice sections,
    // since that code works through the handles filled here.
    findSceneObjects();
    _timer.start();

    // The list is rebuilt with exactly five entries. A die missing from the scene still takes its
    // place as an empty handle, so positions stay aligned: "Die 3" is at index 2 whether or not
    // "Die 2" was found. Users of the list have to check an entry before using it.
    diceList.clear();
    for (int n = 1; n <= 5; ++n) {
        engine::Node* die = find("Dice Place/Die " + std::to_string(n));
        if (die != nullptr) die->setActive(false);
        diceList.emplace_back(die);
    }
    // The sprite names are in order from index 0, so die1 is at 0 and die6 is at 5.
    diceSprite = {die1, die2, die3, die4, die5, die6};

    initGamesStrip();

    // Both sections start fully transparent and are also switched off below, so showing one takes
    // both activation and a raised alpha. Their height grows by the bottom inset: with
    // uiSafeBottom at 34, a height delta of 200 becomes 234.
    for (engine::Handle<engine::Node>* section : {&_infoSection, &_diceSection}) {
        engine::Node* node = section->get();
        if (node == nullptr) continue;
        core::QX::Utils::SetAlpha(node, 0);
        if (uiSafeBottom > 0) {
            engine::Vec2 size = node->rect().sizeDelta();
            node->rect().setSizeDelta({size.x, size.y + uiSafeBottom});
        }
    }
    // The table's lower edge moves up by the same inset the sections grew by, so the taller
    // sections do not cover its bottom rows. With an inset of 34, an offsetMin.y of 200 becomes
    // 234. The upper edge is left alone.
    if (uiSafeBottom > 0) {
        if (engine::Node* table =
                find("GameField/GameField Container/Fixed Container/Table Section"))
            table->rect().setOffsetMin(
                {table->rect().offsetMin().x, table->rect().offsetMin().y + uiSafeBottom});
    }
    if (_infoSection) _infoSection->setActive(false);
    if (_diceSection) _diceSection->setActive(false);
    if (_fpsCounter) _fpsCounter->node().setActive(false);

    // Starts the chain once the scene handles are filled, because its later steps work on the
    // screen. Passing true makes it request the profile even when the session's user id matches
    // the profile already in memory.
    Initialize(true);
    updateSettingsButtonPosition();
    engine::logInfo("GameField, rate prompt version = {}",
                    core::PersistentGameData::inst().rateLastClickedVersion.value_or("none"));
}

void GameField::findSceneObjects() {
    // Stores the result of the lookup even when it is null, so a handle never keeps a node from an
    // earlier search. A missing node is not reported here; code using these handles has to test
    // them first, as start does with the two sections.
    auto look = [this](engine::Handle<engine::Node>& into, std::string_view path, bool hide) {
        engine::Node* node = find(path);
        into = node;
        if (node != nullptr && hide) node->setActive(false);
    };
    const bool phone = isPhone();
    look(_rollButton, "Roll Button", false);
    look(_playButton, "Play Button", false);
    look(_effectsObj, "Canvas/Effects", false);
    look(_vantorEffect, "Effects/Vantor Effect", true);
    look(_straightEffect, "Effects/Straight Effect", true);
    look(_forVideoFinalScreen, "For Video Final Screen", true);
    look(_particleStar, "Effects/Particle Star", true);
    look(_videoFinger, "Effects/Video Finger", true);
    const char* dice = "GameField Container/Fixed Container/Dice Section/";
    look(_buyBrButton, std::string(dice) + "Buy BR Button", true);
    look(_videoForBrButton, std::string(dice) + "Video For BR Button", true);
    look(_resetTurnButton, std::string(dice) + "Reset Turn Button", true);
    look(_fifthRollButton, std::string(dice) + "Fifth Roll Button", true);
    look(_shopButton, "GameField/GameField Container/Menu Section/Shop Button", false);
    // The promo button and its countdown are looked up outside the phone layout only, so on a
    // phone this function leaves both members as they were.
    if (!phone) {
        look(_promo1Button, "Menu Section/Promo1", true);
        engine::Node* timer = find("Menu Section/Promo1/Timer");
        _promo1TimerText = timer == nullptr ? nullptr : timer->get<engine::Text>();
    }
    look(_playerInfo, "Player Info", false);
    look(_rivalInfo, "Rival Info", false);
    look(_forfeitButton,
         core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor ? "QM Forfeit Button"
                                                                         : "Forfeit Button",
         false);
    look(_gameTimer, "Players Section/Timer", true);
    look(_chatBtn, "GameField/GameField Container/Fixed Container/Players Section/Chat Button",
         false);
    look(_infoSection, "Info Section", false);
    look(_diceSection, "Dice Section", false);
    const char* grid = "GameField/GameField Container/Fixed Container/Table Section/Grid/";
    look(_fiveOfKindStarRT, std::string(grid) + "5_of_kind/Star", false);
    look(_largeStraightStarRT, std::string(grid) + "large_straight/Star", false);
    // Each star has a normal and an active picture. Hiding only the active one puts both stars in
    // their ordinary state at the start.
    look(_fiveOfKindStarNormal, std::string(grid) + "5_of_kind/Star/Normal", false);
    look(_fiveOfKindStarActive, std::string(grid) + "5_of_kind/Star/Active", true);
    look(_largeStraightStarNormal, std::string(grid) + "large_straight/Star/Normal", false);
    look(_largeStraightStarActive, std::string(grid) + "large_straight/Star/Active", true);
    engine::Node* fps = find("Canvas/Topmost Layer/FPS");
    _fpsCounter = fps == nullptr ? nullptr : fps->get<engine::Text>();
}

void GameField::MarkOldUserFromPreferences() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    engine::Preferences& prefs = app->preferences();
    // The question is settled once per set of stored preferences. A device token found on that
    // first pass marks the user as old; after the flag is written this returns early, so a token
    // stored later cannot turn a new user into an old one.
    if (prefs.getInt(IsAnalyticsOldUserProcessedKey, 0) == 1) return;
    const bool old = prefs.has("deviceToken");
    sdk::services().analytics().setUserProperty("IsOldUser", old ? "1" : "0");
    engine::logInfo("GameField, IsOldUser = {}", old ? "1" : "0");
    prefs.setInt(IsAnalyticsOldUserProcessedKey, 1);
    prefs.save();
}

// --- The chain.

void GameField::Initialize(bool forceReload) {
    GetConfig([this, forceReload] {
        // Returning here ends the chain: when an update is required, no platform services, session
        // or profile are requested.
        if (CheckIfNeedUpdate()) return;
        core::Platform* platform = core::Platform::Detected();
        auto next = [this, forceReload] {
            engine::logInfo("Platform.Instance.InitServices - ok");
            GetUserInfo([this, forceReload] {
                engine::logInfo("GetUserInfo - ok");
                GetSessionAndUpdateProfile(forceReload, nullptr);
            });
        };
        // Without a detected platform there are no services to wait for, so the chain moves
        // straight on to the user's details.
        if (platform == nullptr) {
            next();
            return;
        }
        // InitServices may answer after this object has been destroyed. The lambda next holds a
        // plain this, so the handle has to be tested before next is called; without that test a
        // late answer would use a dead object.
        engine::Handle<GameField> self(this);
        platform->InitServices([self, next] {
            if (self) next();
        });
    });
}

void GameField::GetConfig(GetConfigCallback callback) {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    app->scheduler().start(*this, downloadConfig([this, callback](const std::string& text) {
        // The checks run left to right, so Parse is called only when the text was valid JSON and a
        // Config exists. This covers a body that arrived but cannot be used; a failed download
        // never gets here, because downloadConfig retries that itself.
        std::optional<engine::Json> document = engine::Json::parse(text);
        core::Config* config = core::Config::Instance();
        if (!document || config == nullptr || !config->Parse(*document)) {
            engine::logError("Unable to get the config from the server.");
            failStartUp("GetConfig");
            return;
        }
        // Amount and icon are switched together from the configuration just parsed, so this and
        // the ads set-up below must stay after Parse.
        bool chips = core::Config::IsChipsEnabled();
        core::QX::Utils::setActive(find("GameField/GameField Container/Menu Section/Ch Amount"),
                                   chips);
        core::QX::Utils::setActive(find("GameField/GameField Container/Menu Section/Ch Icon"),
                                   chips);
        if (services::AdsHelper* ads = services::AdsHelper::Instance()) ads->InitFromConfig();
        engine::logInfo("Config has been successfully loaded");
        if (callback) callback();
    }));
}

// A coroutine that loops until a download succeeds, so its callback runs at most once and only
// with the body of a good response. A failed attempt restarts just the download, not the whole
// chain.
engine::Routine GameField::downloadConfig(ConfigDownloadCallback callback) {
    engine::App* app = engine::App::current();
    for (;;) {
        std::string url = core::Config::configUrl();
        engine::logInfo("Loading config: {}", url);
        // While the network alert is waiting for an answer, the loop checks the flag once a second
        // and sends no request. After Retry is pressed, the next attempt can therefore start up to
        // a second later.
        if (_isLoadConfigPaused) {
            co_await engine::wait(1.0f);
            continue;
        }
        // An empty optional means no answer yet; a failed answer fills it too, with ok false. The
        // slot is shared between the coroutine and the download callback, so a response that
        // arrives after the coroutine has gone still writes to living memory.
        std::shared_ptr<std::optional<engine::Response>> result =
            std::make_shared<std::optional<engine::Response>>();
        // The clock ticks make the address differ between attempts made at different times, so a
        // cache keyed by address does not answer with an older configuration.
        std::string query =
            url + "?" + std::to_string(core::QX::Utils::DateTimeTicks(core::QX::Utils::LocalNow()));
        app->downloads().get(*this, query,
                             [result](const engine::Response& response) { *result = response; });
        std::function<bool()> finished = [result] { return result->has_value(); };
        co_await engine::until(finished);
        const engine::Response& response = **result;
        if (!response.ok) {
            engine::logWarning("Error loading config, wait and retry");
            // Set before the alert is shown, so that the alert's callback is what clears it. In
            // the opposite order, a callback that ran at once would be undone and the loop would
            // wait for good.
            _isLoadConfigPaused = true;
            engine::Handle<GameField> self(this);
            ui::Popups::ShowNetworkAlert([self] {
                engine::logInfo("error message callback");
                if (self) self->_isLoadConfigPaused = false;
            });
            continue;
        }
        if (callback) callback(response.body);
        co_return;
    }
}

bool GameField::CheckIfNeedUpdate() {
    core::Platform* platform = core::Platform::Detected();
    // Only the result 2 stops the start-up; any other value, like a missing platform, lets it go
    // on. The store address is copied into the alert's callback, which outlives this function, and
    // an empty address opens nothing.
    if (platform == nullptr || platform->CheckIfNeedUpdate() != 2) return false;
    std::string store = platform->StoreUrl();
    ui::Popups::ShowUpdateAlert([store] {
        if (engine::App* app = engine::App::current(); app != nullptr && !store.empty())
            app->backend().openUrl(store);
    });
    return true;
}

void GameField::GetUserInfo(GetUserInfoCallback callback) {
    // With no social platform the chain goes on at once and the profile's name, avatar, gender and
    // email stay as they were.
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) {
        if (callback) callback();
        return;
    }
    engine::Handle<GameField> self(this);
    social->GetUserInfo([self, callback](const std::map<std::string, std::string>& info) {
        if (!self) return;
        core::Profile* profile = core::Profile::Instance();
        // A missing key reads as an empty string, so a detail the platform leaves out clears the
        // old value in the profile.
        auto value = [&info](const char* key) {
            auto it = info.find(key);
            return it == info.end() ? std::string() : it->second;
        };
        if (profile != nullptr) {
            // The test is for the key, not its content: a first_name that is present but empty
            // stays empty, and only an absent one gets the localized placeholder.
            profile->firstName = info.count("first_name") != 0
                                     ? value("first_name")
                                     : core::Loc::str("userInfo_tempNameRaplacement", true);
            profile->lastName = value("last_name");
            profile->avatarUrl = value("pic128x128");
            profile->gender = value("gender");
            profile->email = value("email");
        }
        if (callback) callback();
    });
}

void GameField::GetSessionAndUpdateProfile(bool forceReloadProfile, SimpleCallback callback) {
    core::net::ServerMessenger* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) return;
    messenger->addAuthRequest(
        *this, [this, forceReloadProfile,
                callback](const std::shared_ptr<core::net::ServerResponse>& session) {
            core::SocialPlatform* social = core::Platform::Social();
            engine::logInfo("GameField, GetSessionAndUpdateProfile, cur platform = {}",
                            social == nullptr ? "null" : core::toString(social->Type()));
            engine::logInfo(
                "GameField, GetSessionAndUpdateProfile, email = {}",
                core::net::maskSecret(core::PersistentGameData::inst().email.value_or("")));
            // Without a session the id is 0, which is then compared with the profile's id below.
            int userId = session ? session->dict.getInt("user_id") : 0;
            SendSocialInfo([this, forceReloadProfile, callback, userId] {
                core::Profile* profile = core::Profile::Instance();
                // The shortcut for a session that still belongs to the loaded profile. With
                // forceReloadProfile false and both ids 57, only the callback runs; with a user_id
                // of 58, or with a forced reload, the profile and the games list are requested
                // again. The social details have been sent in either case.
                if (!forceReloadProfile && profile != nullptr && userId == profile->id) {
                    if (callback) callback();
                    return;
                }
                GetProfile([this, callback] {
                    core::Profile* p = core::Profile::Instance();
                    if (p == nullptr) return;
                    // Has to wait for GetProfile, since the id is taken from the profile that was
                    // just parsed.
                    sdk::services().analytics().setUserId(std::to_string(p->id));
                    engine::logInfo(
                        "GameField, GetSessionAndUpdateProfile, Profile.Instance.isTutorial = {}",
                        p->isTutorial);
                    if (services::AdsHelper* ads = services::AdsHelper::Instance();
                        ads != nullptr && p->isTutorial)
                        ads->setIsTutorialActive(true);
                    if (std::optional<std::string> left = shop::RunningPromotionTime())
                        enablePromo(*left);
                    UpdateTopCounters();
                    updateSettingsButtonPosition();
                    // Clears the current game before the list is requested, so a repeated start-up
                    // does not carry the previous id into OnGetGames.
                    gameId = -1;
                    GetGamesList([this](const engine::Json& games) { OnGetGames(games); });
                    // Runs once the games list has been requested and is not chained to its
                    // answer, so a caller cannot count on the list being there.
                    if (callback) callback();
                });
            });
        });
}

void GameField::SendSocialInfo(SendSocialInfoCallback callback) {
    core::Profile* profile = core::Profile::Instance();
    core::Localization* localization = core::Localization::Instance();
    if (profile == nullptr) return;
    // The names, avatar, gender and email are those GetUserInfo put into the profile, which is why
    // that step comes earlier in the chain. The language falls back to "en" when there is no
    // Localization.
    core::net::Parameters parameters{
        {"firstName", profile->firstName},
        {"lastName", profile->lastName},
        {"avatarUrl", profile->avatarUrl},
        {"lang", localization == nullptr ? std::string("en") : localization->currentLang},
        {"gender", profile->gender},
        {"age", std::to_string(core::PersistentGameData::inst().ageCode)},
        {"email", profile->email},
        {"time", localNowText()}};
    send("sendSocialInfo", std::move(parameters),
         [this, callback](const core::net::ServerResponse& answer) {
             // A refusal ends this run without calling the callback; the retry offered by
             // failStartUp starts a new run with its own callbacks. The answer is masked before it
             // is logged.
             if (!answer.ok) {
                 engine::logError("sendSocialInfo error: {}",
                                  core::net::maskSecrets(answer.responseStr));
                 failStartUp("sendSocialInfo");
                 return;
             }
             if (callback) callback();
         });
}

void GameField::GetProfile(GetProfileCallback callback) {
    send("getProfile", {}, [this, callback](const core::net::ServerResponse& answer) {
        core::Profile* profile = core::Profile::Instance();
        if (!answer.ok || profile == nullptr) {
            engine::logError("Unable to get the profile from the server.");
            failStartUp("getProfile");
            return;
        }
        // The profile is filled before the callback runs, because the callback reads its id and
        // tutorial flag.
        profile->Parse(answer.dict.get("profile"));
        engine::logInfo("!!! Profile.id = {}", profile->id);
        engine::Json time = answer.dict.get("time");
        // The clock difference is updated only when the answer carries a time; an absent or null
        // one leaves the earlier difference in force.
        if (!time.absent() && !time.isNull()) core::QX::Utils::UpdateServerTimeDiff(time.asText());
        if (callback) callback();
    });
}

void GameField::failStartUp(std::string_view what) {
    // The overlay comes down before the alert goes up, and Retry raises it again. The text in what
    // is used only during this call and is not captured by the callback, so it does not have to
    // outlive the call.
    ui::Popups::HideLoading(what);
    engine::Handle<GameField> self(this);
    ui::Popups::ShowNetworkAlert([self] {
        if (!self) return;
        ui::Popups::ShowLoading("Initialize");
        // A retry always forces the profile reload, even if the failed run was started with false.
        self->Initialize(true);
    });
}

}  // namespace match

/*
 * Turns a sheet request into a popup and routes Yes, No and closing into one answer. Without a
 * running app or a valid template it logs an error and answers false at once.
 */
#include "services/social_sheets.h"

#include <memory>

#include "engine/app.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "ui/ipopup.h"
#include "ui/popups.h"

namespace services {

void presentSocialSheet(const sdk::SocialSheet& sheet, std::function<void(bool accepted)> answer) {
    engine::App* app = engine::App::current();
    engine::Template templ;
    if (app != nullptr) templ = app->content().templ(kSocialSheetTemplate);
    if (!templ.valid()) {
        engine::logError("Social sheet \"{}\": no template", sheet.kind);
        if (answer) answer(false);
        return;
    }
    // Whichever answer comes first wins; closing the sheet otherwise counts as a refusal.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto reply = [pending](bool accepted) {
        // The slot is shared by all the copies of this lambda. It is emptied before the call, so a
        // later reply, such as the close that follows Yes, finds nothing to run, even if it
        // arrives from inside the answer itself.
        auto once = std::move(*pending);
        *pending = nullptr;
        if (once) once(accepted);
    };
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["skipQueue"] = true;
    (*p)["text"] = sheet.message;
    (*p)["YesCallback"] = ui::SimpleCallback([reply] { reply(true); });
    (*p)["NoCallback"] = ui::SimpleCallback([reply] { reply(false); });
    // The title is written after this call because it goes straight into the popup's node, not
    // through the parameters.
    ui::Popups::Add(templ, p, [reply] { reply(false); });
    if (engine::Node* top = ui::Popups::top())
        if (engine::Node* title = top->find("Title"))
            if (auto* text = title->get<engine::Text>()) text->setText(sheet.title);
}

}  // namespace services

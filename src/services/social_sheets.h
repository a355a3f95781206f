#pragma once
// The sheets of the local social-network stand-in, drawn as plain popups: a title, a message
// and two answers over a dimmed screen (template "templates/ui/social_sheet.xml"). The sheet
// comes up at once, ahead of the popup queue, since sign-in can be asked during start-up. The
// answer runs once, after the sheet has closed; a sheet that cannot be shown answers false.

#include "sdk/social_local.h"

namespace services {

inline constexpr const char* kSocialSheetTemplate = "templates/ui/social_sheet.xml";

// Shows `sheet` on the current run's popups.
void presentSocialSheet(const sdk::SocialSheet& sheet, std::function<void(bool accepted)> answer);

}  // namespace services

#pragma once
#include "engine/ui/UiSpec.h"

namespace Keldo {

class PageTalent;

// The talent ladder: one row per tier (ids talentRow<i>, its cells talentCell<i>_<k> and
// talentRight<i>), the level bar, the detail (talentDetail, its buy button buttonBuyTalent) and the
// catcher that closes it. It sits under the research page's tab bar.
Engine::UiNode talentPageContent();
// Wires the content; the page object it returns carries PageTalent.
PageTalent* bindTalentPage(Engine::UiBindings& ui);

} // namespace Keldo

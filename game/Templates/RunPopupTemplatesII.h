#pragma once

namespace Keldo {

// The rescue, power wheel, dig, gold wheel, summon, tower climbing, in-run info and talent choice
// screens; replaces their plain forms.
void registerRunPopupTemplatesII();

} // namespace Keldo

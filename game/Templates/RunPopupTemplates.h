#pragma once

namespace Keldo {

// The run's tile, shop, chance and card popups with their cells; replaces their plain forms.
void registerRunPopupTemplates();

} // namespace Keldo

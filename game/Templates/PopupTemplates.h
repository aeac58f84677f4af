#pragma once

namespace Keldo {

// Registers the template of every popup under the path the asset loader builds for it (by class
// name or template id): a value tree bound to the popup's class by id. Safe to call more than once.
void registerPopupTemplates();

} // namespace Keldo

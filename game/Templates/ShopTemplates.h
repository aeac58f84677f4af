#pragma once

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo {

// The shop page's content under `page` (the lobby's shop page): one scroll of sections, top to
// bottom the starter pack, the daily shop, the chests, gold, diamonds, keys and tickets, and the
// store bundles. Each cell is a package cell bound to its package; a package without product data
// is left out.
void addShopOffers(Engine::GameObject& page);

} // namespace Keldo

#pragma once

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo {

// The lobby's shop offers: a row of package cells placed under `canvas` (the lobby canvas), bound
// to their packages. Packages without product data are left out.
void addShopOffers(Engine::GameObject& canvas);

} // namespace Keldo

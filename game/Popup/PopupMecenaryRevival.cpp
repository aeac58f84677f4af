#include "Popup/PopupMecenaryRevival.h"

#include <utility>

namespace Keldo {

void PopupMecenaryRevival::setData(std::vector<std::shared_ptr<RHero>> listHero_) {
    listHero = std::move(listHero_);
}
} // namespace Keldo

#pragma once
#include <memory>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// Revives fallen heroes. Until its own screen is built it shows a title and a close button.
class PopupMecenaryRevival : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMecenaryRevival)
    PopupMecenaryRevival() = default;

    void setData(std::vector<std::shared_ptr<RHero>> listHero_);

    std::vector<std::shared_ptr<RHero>> listHero{};

protected:
    PopupMecenaryRevival(const PopupMecenaryRevival&) = default;
};

} // namespace Keldo

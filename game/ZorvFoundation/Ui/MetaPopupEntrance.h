#pragma once
#include <optional>
#include <string>

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A lobby feature button: a tap opens popup T (by its class name, or by the template id when
// one is given). opened() lets an entrance hang on the popup it opened (a recount once closed).
template <typename T>
class MetaPopupEntrance : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaPopupEntrance)
    MetaPopupEntrance() = default;

    virtual bool canShowPopup() const { return true; }
    virtual void onClick() {
        if (!canShowPopup()) return;
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas) return;
        if (T* popup = canvas->open<T>(customId())) opened(*popup);
    }

protected:
    MetaPopupEntrance(const MetaPopupEntrance&) = default;
    virtual std::optional<std::string> customId() const { return std::nullopt; }
    virtual void opened(T&) {}
};

} // namespace Keldo

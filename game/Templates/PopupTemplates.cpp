#include "Templates/PopupTemplates.h"

namespace Keldo {

#define KELDO_POPUP(look, cls, id) void register##look##Look();
#include "Popup/PopupList.h"

void registerPopupTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
#define KELDO_POPUP(look, cls, id) register##look##Look();
#include "Popup/PopupList.h"
}

} // namespace Keldo

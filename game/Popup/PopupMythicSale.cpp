#include "Popup/PopupMythicSale.h"
#include "Popup/PopupLook.h"

namespace Keldo {

void registerPopupMythicSaleLook() { PopupLook::thin<PopupMythicSale>("Mythic Sale"); }

} // namespace Keldo

// Stored preference-array text, as a damaged or hostile store would hold it, read back by every getter.
#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "engine/store/PreferenceStore.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace Keldo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::setUp();
    const std::string stored = Fuzz::text(data, size);
    Engine::PreferenceStore::setString("k", stored);
    PrefsArrays::GetIntArray("k");
    PrefsArrays::GetFloatArray("k");
    PrefsArrays::GetVector2Array("k");
    PrefsArrays::GetVector3Array("k");
    PrefsArrays::GetQuaternionArray("k");
    PrefsArrays::GetColorArray("k");
    PrefsArrays::GetBoolArray("k");
    PrefsArrays::GetStringArray("k");
    PrefsArrays::GetVector2("k", {});
    PrefsArrays::GetVector3("k");
    PrefsArrays::GetQuaternion("k");
    PrefsArrays::GetColor("k");
    PrefsArrays::ShowArrayType("k");
    return 0;
}

#pragma once
#if __has_include("Game/Core/Buff/BuffValue.h") && __has_include("Game/Core/Buff/BuffTarget.h")
#include "Game/Core/Buff/BuffTarget.h"
#include "Game/Core/Buff/BuffValue.h"
#else
#include "AssetData/PendingBuffTypes.h"
#endif

#pragma once
// The buff records the data assets carry.
#include "Game/Core/Buff/BuffTarget.h"
#include "Game/Core/Buff/BuffValue.h"

#pragma once

// A sprite that settings name (an icon, a flag, a blueprint picture): kept by name and resolved
// by the front end that draws it. An empty name is no sprite.

#include "platform/engine/sprite.h"
#include "settings/asset_reference.h"
#include "settings/sprite_reference_fwd.h"

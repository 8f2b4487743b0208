#pragma once
// Moved to the ads layer.
#include "game/ads_services/ads_lose_focus.h"

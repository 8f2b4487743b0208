#pragma once
// Moved to the ads layer.
#include "game/ads_services/ads_orrin_initialize.h"

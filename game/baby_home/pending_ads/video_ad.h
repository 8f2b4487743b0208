#pragma once
// Moved to the ads layer.
#include "game/ads_services/video_ad.h"

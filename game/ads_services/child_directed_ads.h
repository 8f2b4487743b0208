#pragma once
// Child-directed ad settings. Every ad request of this game is for children: the first
// network gets child-directed treatment and the lowest content rating (G); the second
// network is told before it initialises that the user is to get no behavioural ads and
// has given no consent to personalisation.
namespace game {

// Sets child-directed treatment and rating G; with `keepCurrent`, the network's current
// configuration keeps its other values, else it starts from a fresh one.
void RequestFirstNetworkChildConfiguration(bool keepCurrent);
void RequestSecondNetworkChildMetaData();

}  // namespace game

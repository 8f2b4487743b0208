#pragma once
// The ids of the match-3 texts the screens show (the language tables under
// assets/Localization/ hold each one). 100 to 199 belong to the level files' target texts.
namespace text_id_m3 {
inline constexpr int LIFE_AFTER = 0;
inline constexpr int DAY = 15;
inline constexpr int MOVES = 41;
inline constexpr int YOU_GOT_COINS = 47;
inline constexpr int TIME = 77;
inline constexpr int YOU_GOT_BOOST = 85;
inline constexpr int YOU_GOT_LIFE = 86;
inline constexpr int COINS = 87;
inline constexpr int LIFE = 88;
inline constexpr int LEVEL = 89;
inline constexpr int PLAY = 201;
inline constexpr int PAUSE = 202;
inline constexpr int GO_ON = 203;
inline constexpr int SETTINGS = 204;
inline constexpr int LEAVE = 205;
inline constexpr int SOUND = 206;
inline constexpr int MUSIC = 207;
inline constexpr int WELL_DONE = 208;
inline constexpr int NEXT = 209;
inline constexpr int OH_NO = 210;
inline constexpr int AGAIN = 211;
inline constexpr int MAP = 212;
inline constexpr int KEEP_PLAYING = 213;
inline constexpr int OUT_OF_MOVES = 214;
inline constexpr int WATCH_VIDEO = 215;
inline constexpr int STOP = 216;
inline constexpr int MORE_COINS = 217;
inline constexpr int NO_VIDEO = 218;
inline constexpr int MORE_LIVES = 219;
inline constexpr int REFILL = 220;
inline constexpr int BOOSTS = 221;
inline constexpr int GREAT = 222;
inline constexpr int OK = 223;
inline constexpr int READY = 224;
// Boost names by type value from BOOST_NAMES, their descriptions from BOOST_DESCRIPTIONS.
inline constexpr int BOOST_NAMES = 300;
inline constexpr int BOOST_DESCRIPTIONS = 310;
inline constexpr int DAILY_GIFT = 320;
inline constexpr int LUCKY_WHEEL = 321;
inline constexpr int SPIN = 322;
inline constexpr int TAKE = 323;
inline constexpr int BUY = 324;
inline constexpr int HOW_TO_PLAY = 430;
// The help pages' lines, one per page in order.
inline constexpr int HELP_PAGES = 431;
inline constexpr int HELP = 437;
inline constexpr int BACK = 438;
inline constexpr int TAP_TO_SKIP = 439;
}  // namespace text_id_m3

#pragma once
// The ids of the match-3 texts the screens show (the language tables under
// assets/Localization/ hold each one).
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
inline constexpr int LEVELS = 100;
inline constexpr int PLAY = 101;
inline constexpr int PAUSE = 102;
inline constexpr int GO_ON = 103;
inline constexpr int SETTINGS = 104;
inline constexpr int LEAVE = 105;
inline constexpr int SOUND = 106;
inline constexpr int MUSIC = 107;
inline constexpr int WELL_DONE = 108;
inline constexpr int NEXT = 109;
inline constexpr int OH_NO = 110;
inline constexpr int AGAIN = 111;
inline constexpr int MAP = 112;
inline constexpr int KEEP_PLAYING = 113;
inline constexpr int OUT_OF_MOVES = 114;
inline constexpr int WATCH_VIDEO = 115;
inline constexpr int STOP = 116;
inline constexpr int MORE_COINS = 117;
inline constexpr int NO_VIDEO = 118;
inline constexpr int MORE_LIVES = 119;
inline constexpr int REFILL = 120;
inline constexpr int BOOSTS = 121;
inline constexpr int GREAT = 122;
inline constexpr int OK = 123;
inline constexpr int READY = 124;
// Boost names by type value from BOOST_NAMES, their descriptions from BOOST_DESCRIPTIONS.
inline constexpr int BOOST_NAMES = 200;
inline constexpr int BOOST_DESCRIPTIONS = 210;
inline constexpr int DAILY_GIFT = 220;
inline constexpr int LUCKY_WHEEL = 221;
inline constexpr int SPIN = 222;
inline constexpr int TAKE = 223;
inline constexpr int BUY = 224;
}  // namespace text_id_m3

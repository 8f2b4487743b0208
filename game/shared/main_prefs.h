/*
 * Gives the code one compile-time source for the texts and small numbers it uses to find objects,
 * stored values and animator states; it has no methods and no state that changes. Three kinds of
 * string sit side by side: keys under which something is stored, values to store under such a key,
 * and names of controls. Several groups are tied together by their text alone: a button prefix and
 * an item name make a control's name, and the need keys end in the need's index. Changing one
 * string can therefore call for a change in another group, and the compiler does not point it out.
 */
#pragma once
// Every name of the hub, written once: objects, controls, animator states, preference
// keys, look values and need indices. String values are exact and case-sensitive.
namespace game {

// The members are static constexpr, so they are read as MainPrefs::NAME without an object and,
// from C++17 on, need no definition in a .cpp file. The strings are plain pointers: == between two
// of them compares addresses, so compare text through std::string, std::string_view or strcmp.
struct MainPrefs {
  // Objects, tags, the dirt shader property and the animator layer.
  static constexpr const char* MAIN_CAMERA = "Main Camera";
  static constexpr const char* CLASS_OBJECT = "Class_Object";
  static constexpr const char* GAME_SWITCHER = "Game_Switcher";
  static constexpr const char* VALUES_SCENE_GAME = "Values_Scene_Game";
  static constexpr const char* AUDIO_PLAYER = "Audio_Player";
  static constexpr const char* ADS = "Ads";
  static constexpr const char* BADGE_IMAGES = "Badge_Images";
  static constexpr const char* BABY_FBX = "Baby_FBX";
  static constexpr const char* AUDIO_CHARACTER = "Audio_Character";
  static constexpr const char* CANVAS_MAIN = "Canvas_Main";
  static constexpr const char* CANVAS_MAIN_BACKGROUND = "Canvas_Background";
  // The value is spelled Backgorund, and a lookup by name has to match exactly these letters.
  // Changing the string here means renaming the object with it.
  static constexpr const char* RAWIMAGE_BACKGROUND = "RawImage_Backgorund";
  static constexpr const char* PANEL_FORM_BACKGROUND = "Panel_Form_Background";
  static constexpr const char* FULL_SCREEN_REWARD_RECEIVED = "Full_Screen_Reward_Received";
  static constexpr const char* FORM_LEVEL = "Form_Level_Up";
  static constexpr const char* AMAZON_APP_STORE = "AmazonAppStore";
  static constexpr const char* HUAWEI_APP_GALLERY = "HuaweiAppGallery";
  static constexpr const char* BOTTLE_MILK = "Bottle_Milk";
  static constexpr const char* TOY_RATTLE = "Toy_Rattle";
  static constexpr const char* TAG_SOAPABLE = "Soapable";
  static constexpr const char* TAG_DRAGABLE = "Dragable";
  static constexpr const char* TAG_GAME_BUTTON = "GameButton";
  static constexpr const char* SHADER_DIRTY_VALUE = "_DirtyValue";
  static constexpr int ANIMATION_LAYER_0 = 0;

  // Texts and links. The two URL constants name settings keys; the two badge keys hold their own names.
  static constexpr const char* MAIN_CHARACTER_NAME_DEFAULT = "Bimbly";
  // The same text as MAIN_CHARACTER_NAME_DEFAULT but a separate constant, so a rename of both
  // takes two edits.
  static constexpr const char* SHARE_TITLE = "Bimbly";
  static constexpr const char* SHARE_FILE_NAME = "bimbly_picture.jpg";
  static constexpr const char* URL_INSTAGRAM = "links.instagram";
  static constexpr const char* URL_EULA = "links.eula";
  static constexpr const char* PREF_BUTTON_BADGE_1_LAST_URL = "PREF_BUTTON_BADGE_1_LAST_URL";
  static constexpr const char* PREF_BUTTON_BADGE_2_LAST_URL = "PREF_BUTTON_BADGE_2_LAST_URL";

  // Preference keys.
  static constexpr const char* PREF_EYES = "Pref_Eyes";
  static constexpr const char* PREF_EYES_STYLE = "Pref_Eyes_Style";
  static constexpr const char* PREF_HAIR = "Pref_Hair";
  static constexpr const char* PREF_BODY = "Pref_Body";
  static constexpr const char* PREF_GENDER = "Pref_Gender";
  static constexpr const char* PREF_LAST_BUYED_CLOTHES_NAME = "Pref_Last_Buyed_Clothes_Name";
  static constexpr const char* PREF_LAST_BUYED_WALL_NAME = "Pref_Last_Buyed_Wall_Name";
  static constexpr const char* PREF_LAST_BUYED_FLOOR_NAME = "Pref_Last_Buyed_Floor_Name";
  static constexpr const char* PREF_LAST_BUYED_SHEET_NAME = "Pref_Last_Buyed_Sheet_Name";
  static constexpr const char* PREF_LAST_BUYED_HAT_NAME = "Pref_Last_Buyed_Hat_Name";
  // This key has no _Name at its end, while the five above it do; the two Pl_ keys below lack it
  // too. A key assembled as Pref_Last_Buyed_ + item + _Name would miss it, so take the text from
  // the constant.
  static constexpr const char* PREF_LAST_BUYED_SHADES_NAME = "Pref_Last_Buyed_Shades";
  static constexpr const char* PREF_LAST_SELECTED_BATH_NAME = "Pref_Last_Selected_Bath_Name";
  static constexpr const char* PREF_LAST_SELECTED_PL_WALL_NAME = "Pref_Last_Selected_Pl_Wall";
  static constexpr const char* PREF_LAST_SELECTED_PL_FLOOR_NAME = "Pref_Last_Selected_Pl_Floor";
  // Six keys hold the parts of one date and time, so they belong together when written and read.
  // If 10:59 is stored and only the hour is then replaced at 11:00, the parts read back as 11:59.
  static constexpr const char* PREF_TIME_SEC = "Time_Parse_Sec";
  static constexpr const char* PREF_TIME_MIN = "Time_Parse_Min";
  static constexpr const char* PREF_TIME_HOUR = "Time_Parse_Hour";
  static constexpr const char* PREF_DATE_DAY = "Time_Parse_Day";
  static constexpr const char* PREF_DATE_MONTH = "Time_Parse_Month";
  static constexpr const char* PREF_DATE_YEAR = "Time_Parse_Year";
  // The digit at the end equals the VALUE_ index of the need: 0 is VALUE_MILK, 1 VALUE_BATHROOM, 2
  // VALUE_FUN, 3 VALUE_SLEEP and 4 VALUE_EXPIRIANCE. Keep the two in step, or code that joins
  // Pref_Value_ and an index reads another need's level.
  static constexpr const char* PREF_EAT_PERCENT = "Pref_Value_0";
  static constexpr const char* PREF_BATHROOM_PERCENT = "Pref_Value_1";
  // Stands outside the numbered row: no VALUE_ index leads to it, so a loop over 0 to 4 does not
  // reach this key. Pref_Diaper, the key of PREF_DIAPER_COUNT, is a different entry.
  static constexpr const char* PREF_DIAPER_PERCENT = "Pref_Diaper_Percent";
  static constexpr const char* PREF_FUN_PERCENT = "Pref_Value_2";
  static constexpr const char* PREF_SLEEP_PERCENT = "Pref_Value_3";
  static constexpr const char* PREF_XP_PERCENT = "Pref_Value_4";
  // Separate from the sleep percentage, which has the key Pref_Value_3; writing one leaves the
  // other as it was.
  static constexpr const char* PREF_SLEEP_STATUS = "Pref_Sleep";
  static constexpr const char* PREF_FIRST_TIME_HOW_TO_PLAY = "Pref_first_time_how_to_play";
  static constexpr const char* PREF_MILK_COUNT = "Pref_Milk";
  static constexpr const char* PREF_DIAPER_COUNT = "Pref_Diaper";
  static constexpr const char* PREF_MINUS1_MILK = "Pref_Minus1_Milk";
  static constexpr const char* PREF_COINS = "Pref_Coins";
  static constexpr const char* PREF_LEVEL = "Pref_Level";
  static constexpr const char* PREF_CHARACTER_NAME = "Pref_Character_Name";
  // Both rating keys end in _3, which the constants do not show. A changed key is a new entry:
  // what was saved under the old text is no longer found, so change the pair together.
  static constexpr const char* PREF_LEVEL_RATING = "PREF_LEVEL_RATING_3";
  static constexpr const char* PREF_LEVEL_RATING_COUNT = "PREF_LEVEL_RATING_COUNT_3";
  static constexpr const char* PREF_LAST_SELECTED_SKIN = "PREF_LAST_SELECTED_SKIN";
  static constexpr const char* PREF_LAST_OPENED_CARD_DATE = "Pref_Last_Opened_Card_Date";
  static constexpr const char* PREF_LAST_ENTER_IN_BONUS_ROOM = "Pref_Last_Enter_In_Bonus_Room";
  static constexpr const char* PREF_USER_AGE = "Pref_User_Age";
  static constexpr const char* PREF_USER_AGE_COMPLETED = "Pref_User_Age_Completed";

  // Look values and prefixes.
  static constexpr const char* PREF_EYES_STYLE_EUROPEAN = "Pref_Eyes_Style_European";
  static constexpr const char* PREF_EYES_STYLE_ASIAN = "Pref_Eyes_Style_Asian";
  static constexpr const char* PREF_GENDER_MALE = "Pref_Gender_Male";
  static constexpr const char* PREF_GENDER_FEMALE = "Pref_Gender_Female";
  // Not every key starts with this: the comparison is case-sensitive, so PREF_LEVEL_RATING_3 and
  // the Time_Parse_ keys do not match.
  static constexpr const char* PREF_ = "Pref_";
  // The common start of the three names below, so a starts-with test recognises a default outfit
  // in whichever colour. The endings White, Molad and Black are also those of the BUTTON_BODY_
  // controls.
  static constexpr const char* PREFIX_VALUE_CLOTHES_DEFAULT = "Clothes_Default";
  static constexpr const char* VALUE_CLOTHES_DEFAULT_WHITE = "Clothes_Default_White";
  static constexpr const char* VALUE_CLOTHES_DEFAULT_MOLAD = "Clothes_Default_Molad";
  static constexpr const char* VALUE_CLOTHES_DEFAULT_BLACK = "Clothes_Default_Black";
  // Defaults come in two shapes. Wall, floor and sheet carry Pref_ in front; hat, bathroom and
  // playroom ones are bare item names, so Button_ + Pl_Wall_Default is a name that
  // BUTTON_PLAYROOM_WALL_PREFIX matches. Code that adds or strips Pref_ has to tell the two apart.
  static constexpr const char* PREF_WALL_DEFAULT = "Pref_Wall_Default";
  static constexpr const char* PREF_FLOOR_DEFAULT = "Pref_Floor_Default";
  static constexpr const char* PREF_SHEET_DEFAULT = "Pref_Sheet_Default";
  static constexpr const char* PREF_HAT_DEFAULT = "Hat_Ribbon";
  static constexpr const char* PREF_BATH_DEFAULT = "Bathroom_Default";
  static constexpr const char* PREF_PLAYROOM_WALL_DEFAULT = "Pl_Wall_Default";
  static constexpr const char* PREF_PLAYROOM_FLOOR_DEFAULT = "Pl_Floor_Default";
  // The underscore is part of the string, so joining it to another name needs no separator.
  static constexpr const char* INDICATOR_PREFIX = "_indicator";

  // Animator states of dialogs and controls.
  static constexpr const char* ANIMATION_OPEN = "Open";
  static constexpr const char* ANIMATION_CLOSE = "Close";
  // Played on the animator that ui::CreateControl adds with BUTTON_ANIMATOR; an object made by
  // CreateCard or CreatePanel alone gets no animator.
  static constexpr const char* ANIMATION_CLICK = "Click";
  static constexpr const char* ANIMATION_DESTROY = "Destroy";

  // Animator states of the baby.
  static constexpr const char* ANIM_BOTTLE_DRINK = "Drink";
  static constexpr const char* ANIM_DRINKING_MILK = "Drinking_Milk";
  static constexpr const char* ANIM_SURPRISED_STILL_HUNGRY = "Surprised_Still_Hungry";
  static constexpr const char* ANIM_SLEEP_IDLE = "Sleep_Idle";
  static constexpr const char* ANIM_WAITING_FOR_TOY = "Waiting_For_Toy";
  static constexpr const char* ANIM_TURN_LEFT = "Turn_Left";
  static constexpr const char* ANIM_TURN_RIGHT = "Turn_Right";
  static constexpr const char* ANIM_PLAYING_LEFT = "Playing_Left";
  static constexpr const char* ANIM_PLAYING_RIGHT = "Playing_Right";
  static constexpr const char* ANIM_FUN = "Fun";
  static constexpr const char* ANIM_WAIT_FOR_MILK = "Wait_For_Milk";
  static constexpr const char* ANIM_LEGS_TOUCHED_LEFT = "Legs_Touched_Left";
  static constexpr const char* ANIM_LEGS_TOUCHED_RIGHT = "Legs_Touched_Right";
  static constexpr const char* ANIM_BATH_IDLE = "Bath_Idle";
  // Followed by a number it gives a state: Idle_ + 1 is Idle_1. States 0 to 2 are declared, so a
  // picked number has to stay in that range. Sleep_Idle, Bath_Idle and NoseIdle end in Idle and do
  // not match this prefix.
  static constexpr const char* ANIM_IDLE_PREFIX = "Idle_";
  static constexpr const char* ANIM_IDLE_0 = "Idle_0";
  static constexpr const char* ANIM_IDLE_1 = "Idle_1";
  static constexpr const char* ANIM_IDLE_2 = "Idle_2";
  static constexpr const char* ANIM_LAY_DOWN = "Lay_Down";
  static constexpr const char* ANIM_WAKE_UP = "Wake_Up";
  static constexpr const char* ANIM_NOSE_IDLE = "NoseIdle";
  static constexpr const char* ANIM_EMPTY = "Empty";
  static constexpr const char* ANIM_CRYING = "Crying";
  static constexpr const char* ANIM_TALKING = "Talking";
  static constexpr const char* ANIM_LISTEN_LOOP = "Listen_Loop";
  static constexpr const char* ANIM_GOING_TO_LISTEN = "Going_To_Listen";
  static constexpr const char* ANIM_DONT_WANT_NOTHNIG = "Dont_Want_Nothing";
  static constexpr const char* ANIM_DIRTY = "Dirty";
  static constexpr const char* ANIM_EMOTION_SAD = "Sad";
  // Talk is not the Talking of ANIM_TALKING; the emotion constants carry ANIM_EMOTION_ in their
  // name, but their texts have no such mark.
  static constexpr const char* ANIM_EMOTION_TALK = "Talk";
  static constexpr const char* ANIM_EMOTION_BATH_SMILE = "Bath_Smile";
  static constexpr const char* ANIM_EMOTION_MILK_DRINK = "Milk_Drink";
  static constexpr const char* ANIM_EMOTION_PLAYING_FUN = "Playing_Fun";

  // Need and activity indices.
  static constexpr int VALUE_MILK = 0;
  static constexpr int VALUE_BATHROOM = 1;
  static constexpr int VALUE_FUN = 2;
  static constexpr int VALUE_SLEEP = 3;
  static constexpr int VALUE_EXPIRIANCE = 4;
  static constexpr int BUTTON_ACTIVITY_MILK = 0;
  static constexpr int BUTTON_ACTIVITY_BATHROOM = 1;
  static constexpr int BUTTON_ACTIVITY_FUN = 2;
  static constexpr int BUTTON_ACTIVITY_SLEEP = 3;
  static constexpr int BUTTON_ACTIVITY_GAMES = 4;
  static constexpr int BUTTON_ACTIVITY_REC = 5;

  // Controls the hub's dispatcher acts on.
  static constexpr const char* BUTTON_FOOD = "Button_Food";
  static constexpr const char* BUTTON_BATHROOM = "Button_Bathroom";
  static constexpr const char* BUTTON_FUN = "Button_Fun";
  static constexpr const char* BUTTON_SLEEP = "Button_Sleep";
  static constexpr const char* BUTTON_SLEEP_VIDEO_AD = "Button_Sleep_Video_Ad";
  static constexpr const char* BUTTON_SHOP = "Button_Shop";
  static constexpr const char* BUTTON_BATH_STYLE = "Button_Bath_Style";
  static constexpr const char* BUTTON_BATH_STYLE_X = "Button_Bath_Style_X";
  static constexpr const char* BUTTON_GAMES = "Button_Games";
  static constexpr const char* BUTTON_FORM_GAMES_X = "Button_Form_Games_X";
  static constexpr const char* BUTTON_REC = "Button_Rec";
  static constexpr const char* FORM_REC_X = "Button_Recording_X";
  static constexpr const char* BUTTON_GAME_KIDS_ROOM = "Button_Game_Kids_Room";
  static constexpr const char* BUTTON_GAME_BONUS_ROOM = "Button_Game_Bonus_Room";
  // Constant and text differ here: look for Hit_The_Milk among the scene's objects and for
  // BASKETBALL in the code.
  static constexpr const char* BUTTON_GAME_BASKETBALL = "Button_Game_Hit_The_Milk";
  static constexpr const char* BUTTON_GAME_DOTS = "Button_Game_Dots";
  static constexpr const char* BUTTON_GAME_SNAKE = "Button_Game_Snake";
  static constexpr const char* BUTTON_GAME_TICTACTOE = "Button_Game_Tic_Tac_Toe";
  static constexpr const char* BUTTON_GAME_BRAIN = "Button_Game_Brain_Game";
  static constexpr const char* BUTTON_GAME_RACING = "Button_Game_Racing";
  static constexpr const char* BUTTON_GAME_DIAPER_ROOM = "Button_Game_Diaper_Room";
  static constexpr const char* BUTTON_GAME_MATCH_3_CANDOREL = "Button_Game_Match_3_Candorel";
  static constexpr const char* BUTTON_EXIT_OK = "Button_Exit_OK";
  static constexpr const char* BUTTON_BADGE_1 = "Button_Badge_1";
  static constexpr const char* BUTTON_BADGE_2 = "Button_Badge_2";
  static constexpr const char* BUTTON_FORM_X = "Button_Form_X";
  static constexpr const char* BUTTON_LEVEL_UP_FORM_X = "Button_Level_Up_Form_X";
  static constexpr const char* BUTTON_PRIVACY_POLICY = "Button_Privacy_Policy";
  static constexpr const char* BUTTON_INSTAGRAM = "Button_Instagram";
  static constexpr const char* BUTTON_COIN_REWARD = "Button_Coin_Reward";
  static constexpr const char* BUTTON_HOW_TO_PLAY = "Button_How_To_Play";
  static constexpr const char* BUTTON_RARING = "Button_Rating";
  static constexpr const char* BUTTON_RATE_OK = "Button_Rate_OK";
  static constexpr const char* BUTTON_PROFILE_PICTURE = "Button_Profile";
  static constexpr const char* BUTTON_BUY_MILK = "Button_Buy_Milk";
  static constexpr const char* BUTTON_BUY_DIAPER = "Button_Buy_Diaper";
  static constexpr const char* BUTTON_FREE_COINS = "Button_Free_Coins";
  static constexpr const char* BUTTON_SLEEP_FLASK_REWARD = "Button_Sleep_Flask_Reward";
  static constexpr const char* BUTTON_QUESTION_X = "Button_Question_X";
  static constexpr const char* BUTTON_QUESTION_PLAY_AD = "Button_Question_Play_Ad";
  static constexpr const char* BUTTON_FREE_CARD = "Button_Free_Card";
  static constexpr const char* BUTTON_OPEN_FREE_CARD = "Button_Open_Free_Card";
  static constexpr const char* BUTTON_CARD_BACKGROUND = "Button_Card_Background";
  static constexpr const char* BUTTON_FORM_SHOP_X = "Button_Form_Shop_X";
  static constexpr const char* BUTTON_MORE_GAMES = "Button_More_Games";
  static constexpr const char* BUTTON_SHARE = "Button_Share";
  static constexpr const char* BUTTON_SHARE_PHOTO = "Button_Share_Photo";
  static constexpr const char* BUTTON_ABOUT = "Button_About";
  static constexpr const char* BUTTON_GAME_EXIT = "Button_Game_Exit";
  static constexpr const char* BUTTON_TOUCH_RIGHT = "Button_Touch_Right";
  static constexpr const char* BUTTON_TOUCH_LEFT = "Button_Touch_Left";
  static constexpr const char* BUTTON_TOUCH_HEAD = "Button_Touch_Head";
  // Cutting Button_ off does not give the animator state: this leaves Touch_Legs_Left, while the
  // state is Legs_Touched_Left.
  static constexpr const char* BUTTON_TOUCH_LEGS_LEFT = "Button_Touch_Legs_Left";
  static constexpr const char* BUTTON_TOUCH_LEGS_RIGHT = "Button_Touch_Legs_Right";
  static constexpr const char* BUTTON_SHOP_BODY = "Button_Shop_Body";
  static constexpr const char* BUTTON_HIDE_BODY_SETTINGS_X = "Button_Hide_Body_Settings_X";
  // Shares the start Button_Body_ with the three colour buttons, so a starts-with test on it would
  // count this one as a colour.
  static constexpr const char* BUTTON_BODY_DONE = "Button_Body_Done";
  static constexpr const char* BUTTON_HAIR_BLACK = "Button_Hair_Black";
  static constexpr const char* BUTTON_HAIR_BLONDY = "Button_Hair_Blondy";
  static constexpr const char* BUTTON_HAIR_BROWN = "Button_Hair_Brown";
  // Colour buttons say Eye, style buttons say Eyes: Button_Eye_ matches only the colours and
  // Button_Eyes_ only the styles, while Button_Eye without the underscore matches both.
  static constexpr const char* BUTTON_EYE_GREEN = "Button_Eye_Green";
  static constexpr const char* BUTTON_EYE_BLUE = "Button_Eye_Blue";
  static constexpr const char* BUTTON_EYE_BROWN = "Button_Eye_Brown";
  // The stored value cannot be made by swapping prefixes: that would give Pref_Eyes_Normal, while
  // the value is Pref_Eyes_Style_European. The style needs an explicit pairing, and so does
  // gender, where the buttons say Boy and Girl and the values Male and Female.
  static constexpr const char* BUTTON_EYES_EUROPEAN = "Button_Eyes_Normal";
  static constexpr const char* BUTTON_EYES_ASIAN = "Button_Eyes_China";
  static constexpr const char* BUTTON_BODY_WHITE = "Button_Body_White";
  static constexpr const char* BUTTON_BODY_MOLAD = "Button_Body_Molad";
  static constexpr const char* BUTTON_BODY_BLACK = "Button_Body_Black";
  static constexpr const char* BUTTON_GENDER_BOY = "Button_Gender_Boy";
  static constexpr const char* BUTTON_GENDER_GIRL = "Button_Gender_Girl";
  static constexpr const char* BUTTON_SHOP_BUY_ITEM = "Button_Shop_Buy_Item";
  static constexpr const char* BUTTON_SHOP_REMOVE_ITEM = "Button_Shop_Remove_Item";
  static constexpr const char* BUTTON_AGE_UP = "Button_Age_Up";
  static constexpr const char* BUTTON_AGE_DOWN = "Button_Age_Down";
  static constexpr const char* BUTTON_SET_AGE_OK = "Button_Set_Age_OK";

  // Control-name prefixes: a shop or style button is the prefix followed by the item's name.
  static constexpr const char* BUTTON_ = "Button_";
  static constexpr const char* BUTTON_CLOTHES_PREFIX = "Button_Clothes";
  static constexpr const char* BUTTON_WALL_PREFIX = "Button_Wall";
  static constexpr const char* BUTTON_FLOOR_PREFIX = "Button_Floor";
  static constexpr const char* BUTTON_SHEET_PREFIX = "Button_Sheet";
  static constexpr const char* BUTTON_HAT_PREFIX = "Button_Hat";
  static constexpr const char* BUTTON_SHADES_PREFIX = "Button_Shades";
  // The underscore at the end matters: it keeps the activity control Button_Bathroom from
  // matching, while Button_Bathroom_Default does match. Without it, a press on the activity would
  // pass for the choice of a style.
  static constexpr const char* BUTTON_BATHROOM_STYLE_PREFIX = "Button_Bathroom_";
  // Pl_ stands between Button_ and Wall, so BUTTON_WALL_PREFIX does not match a playroom wall and
  // the two tests can run in either order. The same holds for the floors.
  static constexpr const char* BUTTON_PLAYROOM_WALL_PREFIX = "Button_Pl_Wall";
  static constexpr const char* BUTTON_PLAYROOM_FLOOR_PREFIX = "Button_Pl_Floor";

  // Control names the hub declares without a handler.
  static constexpr const char* BUTTON_LEVEL = "Button_Level";
  static constexpr const char* BUTTON_FORM_LEVEL_OK = "Button_Form_Level_Ok";
  static constexpr const char* BUTTON_NAME = "Name_Panel";
  static constexpr const char* BUTTON_REC_DONE = "Button_Form_Rec_Done";
  static constexpr const char* BUTTON_GAME_PIANO = "Button_Game_Piano";
  static constexpr const char* BUTTON_VIDEO = "Button_Video";
  // The same text as BUTTON_FORM_SKINS below, so a comparison by name cannot tell them apart: a
  // handler for one also answers to the other.
  static constexpr const char* BUTTON_SKINS = "Button_Skins";
  static constexpr const char* BUTTON_NATIVE_FB_SHARE = "Button_Navite_FB_Share";
  static constexpr const char* BUTTON_LEVEL_RANKING = "Button_Form_Level_Ranking";
  static constexpr const char* BUTTON_FORM_SHARE_OK = "Button_Share_OK";
  static constexpr const char* BUTTON_FORM_SHARE_CANCEL = "Button_FB_Cancel";
  static constexpr const char* BUTTON_FORM_VIDEO_CANCEL = "Button_Video_Cancel";
  static constexpr const char* BUTTON_FORM_SKINS = "Button_Skins";
  static constexpr const char* BUTTON_FORM_SKINS_X = "Button_Skins_X";
  // Also the start of Button_Skin_Default_Black, so compare the whole name.
  static constexpr const char* BUTTON_FORM_SKIN_DEFAULT = "Button_Skin_Default";
  static constexpr const char* BUTTON_FORM_SKIN_DEFAULT_BLACK = "Button_Skin_Default_Black";
  static constexpr const char* BUTTON_FORM_SKIN_LADY_WHITE = "Button_Skin_Lady_White";
  static constexpr const char* BUTTON_FORM_SKIN_LADY_BLACK = "Button_Skin_Lady_Black";
  static constexpr const char* BUTTON_FORM_SKIN_RAPPER_WHITE = "Button_Skin_Rapper_White";
  static constexpr const char* BUTTON_FORM_SKIN_RAPPER_BLACK = "Button_Skin_Rapper_Black";
  // The Planet texts put the colour last, as in Boy_White, while the Brazil texts put it first, as
  // in White_Boy. Take the string from its constant instead of assembling it from parts.
  static constexpr const char* BUTTON_FORM_SKIN_PLANET_WHITE_BOY = "Button_Skin_Planet_Boy_White";
  static constexpr const char* BUTTON_FORM_SKIN_PLANET_WHITE_LADY = "Button_Skin_Planet_Lady_White";
  static constexpr const char* BUTTON_FORM_SKIN_PLANET_BLACK_BOY = "Button_Skin_Planet_Boy_Black";
  static constexpr const char* BUTTON_FORM_SKIN_PLANET_BLACK_LADY = "Button_Skin_Planet_Lady_Black";
  static constexpr const char* BUTTON_FORM_SKIN_BRAZIL_WHITE_BOY = "Button_Skin_Brazil_White_Boy";
  static constexpr const char* BUTTON_FORM_SKIN_BRAZIL_BLACK_BOY = "Button_Skin_Brazil_Black_Boy";
  static constexpr const char* BUTTON_FORM_SKIN_SANTA_WHITE = "Button_Skin_Santa_White";
  static constexpr const char* BUTTON_FORM_SKIN_SANTA_BLACK = "Button_Skin_Santa_Black";
  static constexpr const char* BUTTON_DOWNLOAD_CANCEL = "Button_Download_Cancel";
};

}  // namespace game

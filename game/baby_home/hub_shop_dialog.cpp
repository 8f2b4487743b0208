// The shop's dialog (categories, item lists, buy and remove, the free card and its clock,
// body settings) and the bathroom-style chooser, from the item list in
// Scriptable/ShopItems and the look materials.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui::CENTER;
using ui::TOP;

constexpr const char* SHOP_ITEMS = "Scriptable/ShopItems";
const Color CLOSE_COLOR = Color::Rgb(255, 205, 205);
const Color OK_COLOR = Color::Rgb(140, 215, 140);
// The lists run sideways in one row, so the dialogs leave the baby and the room in view.
const Vector2 ITEM_SIZE{160, 150};
// Distance between the centres of neighbouring items. With items 160 wide it leaves a gap of 10,
// and ScrollList multiplies it by the item count to size the content, so GridPlace and the scroll
// range must share it.
constexpr float ITEM_PITCH_X = 170;
// The shop and the style chooser sit at the bottom of the screen.
constexpr float SHOP_HEIGHT = 440;
constexpr float BODY_SETTINGS_HEIGHT = 520;
constexpr float BATH_STYLE_HEIGHT = 320;
// The background behind them dims the room only a little: it is what they change.
const Color SHOP_BACKGROUND = Color::Rgb(255, 240, 250, 40);

// One shop tab together with the source of its item list. BuildShopDialog reads the list key and
// the folder for item categories alone; the food category is built by BuildFoodList and leaves
// both empty.
struct Category {
  const char* tab;
  const char* picture;
  const char* word;
  // Key of the item list in ShopItems, and the folder of the items' look; empty for food.
  const char* list;
  const char* folder;
};

// By the ShopManager category numbers.
const Category CATEGORIES[ShopManager::CATEGORY_COUNT] = {
    {"Shop_Tab_Food", "🍼", "Food", "", ""},
    {"Shop_Tab_Clothes", "👕", "Clothes", "clothes", ShopManager::RESOURCES_CLOTHES_PREFIX},
    {"Shop_Tab_Floors", "🟫", "Floors", "floors", ShopManager::RESOURCES_FLOORS_PREFIX},
    {"Shop_Tab_Walls", "🖼️", "Walls", "walls", ShopManager::RESOURCES_WALLS_PREFIX},
    {"Shop_Tab_Sheets", "🛏️", "Beds", "sheets", ShopManager::RESOURCES_SHEETS_PREFIX},
    {"Shop_Tab_Hats", "🎩", "Hats", "hats", "Hats/"},
    {"Shop_Tab_Shades", "🕶️", "Glasses", "shades", "Shades/"},
};

// The content node of each item category's list.
engine::WeakRef<GameObject> ShopManager::* const CONTENT_FIELDS[ShopManager::CATEGORY_COUNT] = {
    nullptr,
    &ShopManager::shopScrollContentClothes,
    &ShopManager::shopScrollContentFloors,
    &ShopManager::shopScrollContentWalls,
    &ShopManager::shopScrollContentSheets,
    &ShopManager::shopScrollContentAccessories,
    &ShopManager::shopScrollContentShades,
};

// Creates a button and hands it to the events manager, which receives its presses; no handler is
// attached here. The category tabs don't go through this function, because they carry their own
// handler.
engine::Button* Control(const HubRefs& refs, GameObject* parent, const char* name, const char* label,
                        const char* picture, const Color& color, const ui::Place& place) {
  engine::Button* button = ui::CreateControl(name, parent, label, color, place, picture);
  refs.events->Listen(*button);
  return button;
}

// A list that scrolls sideways inside `place`, with its bar along the bottom; returns the
// content the items go in (`columns` items of ITEM_PITCH_X).
GameObject* ScrollList(GameObject* parent, const std::string& name, const ui::Place& place, int columns,
                       std::vector<engine::WeakRef<engine::Scrollbar>>& bars) {
  // The hierarchy is view, viewport, content, with the scrollbar a child of the view.
  // BuildShopDialog climbs two parents from the returned content to get back to the view, so an
  // extra level between them would break that.
  GameObject* view = ui::CreateElement(name, parent, place);
  // The viewport is 20 shorter than the view and shifted up by 10, which frees a strip at the
  // bottom for the bar. In a view 190 high it is 170 high, leaving room for items of 150, and the
  // bar of 16 sits in the strip below.
  GameObject* viewport = ui::CreateElement("Viewport", view, {CENTER, {0, 10}, {place.size.x, place.size.y - 20}});
  viewport->AddComponent<engine::RectMask2D>();
  GameObject* content =
      ui::CreateElement("Content", viewport, {ui::LEFT, {0, 0}, {columns * ITEM_PITCH_X, place.size.y - 20}});
  // With the pivot on the left edge, position 0 lines the content's left edge up with the
  // viewport's, so the list opens at its first item. A centred pivot would push half of the
  // content out to the left.
  ui::RectOf(content)->pivot = {0, 0.5f};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = ui::RectOf(content);
  scroll->viewport = ui::RectOf(viewport);
  scroll->vertical = false;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  engine::Image* track = ui::CreatePanel("Scrollbar", view, Color::Rgb(230, 225, 215),
                                         {ui::BOTTOM, {0, 8}, {place.size.x, 16}});
  engine::Image* handle = ui::CreateCard("Handle", track->gameObject(), Color::Rgb(190, 180, 165), {CENTER, {0, 0}, {80, 16}});
  auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
  bar->handleRect = ui::RectOf(handle->gameObject());
  bar->direction = engine::Scrollbar::Direction::LeftToRight;
  scroll->SetHorizontalScrollbar(bar);
  // The caller's vector collects the bars in creation order. In the shop the food category adds
  // none, so an index into it is not a category number.
  bars.push_back(bar);
  return content;
}

// Moves a dialog's window to the bottom of the screen at `height`.
void ToBottom(GameObject* window, float height) {
  // Both anchors move to the bottom edge, so sizeDelta is the plain window size and the position
  // counts from the bottom of the screen. The centre goes to half the height plus SPACING, which
  // leaves a margin of SPACING below the window: at height 440 the centre is 220 + SPACING up. The
  // window must already have a child named "Title", since the result of Find is used unchecked.
  engine::RectTransform* rect = ui::RectOf(window);
  rect->anchorMin = rect->anchorMax = ui::BOTTOM;
  rect->sizeDelta = {700, height};
  rect->SetAnchoredPosition({0, ui::SPACING + height / 2});
  ui::RectOf(window->transform()->Find("Title")->gameObject())->SetAnchoredPosition({-60, -50});
}

// Positions count from the content's left edge to the item's centre. Item 0 is centred at 85 and
// covers 5 to 165; item 1 is centred at 255 and covers 175 to 335.
ui::Place GridPlace(int index) {
  return {ui::LEFT, {ITEM_PITCH_X / 2 + index * ITEM_PITCH_X, 0}, ITEM_SIZE};
}

// A control of an item list, in the item's own colour, with its picture as child 0.
GameObject* ItemCard(const HubRefs& refs, GameObject* content, int index, const std::string& name, const Color& color,
                     const char* picture) {
  // The name is the button prefix plus the item's own name, so each item needs a distinct name for
  // its button to be told apart.
  engine::Image* card = ui::CreateCard(MainPrefs::BUTTON_ + name, content, color, GridPlace(index));
  GameObject* object = card->gameObject();
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = card;
  ui::Animate(object, ui::BUTTON_ANIMATOR);
  refs.events->Listen(*button);
  // The picture has to be the first child created here, because the callers append theirs after it
  // and the child numbers they document start from it.
  ui::CreatePicture("Picture", object, picture, {TOP, {0, -46}, {76, 76}});
  return object;
}

// Takes an item's card colour from the look material it stands for, so the card matches what the
// item puts in the room. A material that doesn't load gives a light grey card instead of an error.
Color ColorOf(const std::string& materialPath) {
  auto material = engine::Material::Load(materialPath);
  return material ? material->color : Color::Rgb(200, 200, 200);
}

// An item button: child 1 the coin shown while for sale, child 2 the price (its word;
// "Free" for the looks the baby starts with), child 3 the owned tick.
GameObject* ItemButton(const HubRefs& refs, GameObject* content, int index, const std::string& item,
                       const std::string& price, const Category& category) {
  // The material path is the category's folder followed directly by the item name, so the folder
  // has to end with its own separator. The children below must be created in this order to keep
  // the numbers given above.
  GameObject* object = ItemCard(refs, content, index, item, ColorOf(category.folder + item), category.picture);
  ui::CreatePicture("For_Sale", object, "🪙", {ui::BOTTOM_LEFT, {34, 28}, {36, 36}});
  ui::CreateLabel("Label", object, price.empty() ? "Free" : price, ui::WORD, {ui::BOTTOM, {16, 28}, {100, 40}})
      ->raycastTarget = false;
  engine::Image* owned = ui::CreatePicture("Owned", object, "✅", {ui::BOTTOM, {0, 28}, {40, 40}});
  // The tick's image is disabled while its object stays active, so showing it means enabling the
  // image; activating the object would change nothing.
  owned->SetEnabled(false);
  return object;
}

// Food has two fixed buttons with their prices written into the labels, and neither the item file
// nor a scroll list is involved. A price changed elsewhere has to be changed in these words too.
void BuildFoodList(const HubRefs& refs, GameObject* list) {
  Control(refs, list, MainPrefs::BUTTON_BUY_MILK, "Milk: 5", "🍼", Color::Rgb(255, 240, 180), {CENTER, {-150, 0}, {240, 170}});
  Control(refs, list, MainPrefs::BUTTON_BUY_DIAPER, "Diaper: 6", "🧷", Color::Rgb(200, 230, 255), {CENTER, {150, 0}, {240, 170}});
}

void BuildBodySettings(const HubRefs& refs, ShopManager* shop, GameObject* canvas) {
  // At the bottom, like the shop, so the baby shows each choice.
  engine::Image* panel = ui::CreateCard("Panel_Body_Settings", canvas, Color::Rgb(255, 250, 240),
                                        {ui::BOTTOM, {0, ui::SPACING + BODY_SETTINGS_HEIGHT / 2}, {700, BODY_SETTINGS_HEIGHT}});
  GameObject* p = panel->gameObject();
  ui::CreateLabel("Title", p, "Your baby", 36, {TOP, {-60, -40}, {400, 60}});
  struct Choice {
    const char* name;
    const char* word;
    const char* picture;
    Color color;
  };
  // Each inner list is one row of the panel, in the order hair, eye colour, eye shape, skin and
  // gender. The layout below adapts to the number of choices in a row, but the panel's height is
  // fixed, so a further row needs a larger BODY_SETTINGS_HEIGHT.
  const std::vector<std::vector<Choice>> rows = {
      {{MainPrefs::BUTTON_HAIR_BLONDY, "Blond", "👱", Color::Rgb(240, 205, 120)},
       {MainPrefs::BUTTON_HAIR_BROWN, "Brown", "🧑", Color::Rgb(160, 110, 70)},
       {MainPrefs::BUTTON_HAIR_BLACK, "Black", "🧑", Color::Rgb(90, 90, 90)}},
      {{MainPrefs::BUTTON_EYE_GREEN, "Green", "👁️", Color::Rgb(150, 210, 150)},
       {MainPrefs::BUTTON_EYE_BLUE, "Blue", "👁️", Color::Rgb(150, 190, 250)},
       {MainPrefs::BUTTON_EYE_BROWN, "Brown", "👁️", Color::Rgb(190, 150, 110)}},
      {{MainPrefs::BUTTON_EYES_EUROPEAN, "Round", "👀", Color::Rgb(230, 230, 250)},
       {MainPrefs::BUTTON_EYES_ASIAN, "Narrow", "😊", Color::Rgb(230, 230, 250)}},
      {{MainPrefs::BUTTON_BODY_WHITE, "Light", "✋", Color::Rgb(250, 220, 195)},
       {MainPrefs::BUTTON_BODY_MOLAD, "Tan", "✋", Color::Rgb(205, 150, 105)},
       {MainPrefs::BUTTON_BODY_BLACK, "Dark", "✋", Color::Rgb(125, 85, 60)}},
      {{MainPrefs::BUTTON_GENDER_BOY, "Boy", "👦", Color::Rgb(170, 205, 250)},
       {MainPrefs::BUTTON_GENDER_GIRL, "Girl", "👧", Color::Rgb(250, 190, 215)}},
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows are 88 apart for buttons 80 high, leaving a gap of 8. The fifth row is centred at -467
    // and ends at -507, just inside the panel's 520.
    const float y = -115 - 88.0f * r;
    const std::size_t n = rows[r].size();
    for (std::size_t i = 0; i < n; ++i) {
      // Centres the row around 0 with a step of 200. Three choices land at -200, 0 and 200, two at
      // -100 and 100.
      const float x = (static_cast<float>(i) - (n - 1) / 2.0f) * 200;
      const Choice& c = rows[r][i];
      Control(refs, p, c.name, c.word, c.picture, c.color, {TOP, {x, y}, {180, 80}});
    }
  }
  Control(refs, p, MainPrefs::BUTTON_BODY_DONE, "Done", "👍", OK_COLOR, {TOP, {145, -40}, {150, 70}});
  Control(refs, p, MainPrefs::BUTTON_HIDE_BODY_SETTINGS_X, "Close", "❌", CLOSE_COLOR, {TOP, {278, -40}, {124, 70}});
  // The panel starts hidden. It is a child of the canvas and not of the shop window, so hiding the
  // window doesn't hide it; the shop reaches it through panelBodySettings.
  p->SetActive(false);
  shop->panelBodySettings.push_back(p);
}

}  // namespace

// Fills an existing, empty-bodied shop window and stores the parts that change later in
// ShopManager, FreeCardTimer and the indicators. Those components must already be on refs.main, as
// they are used unchecked. The window needs its "Title" child before the call, for ToBottom and
// titleObj.
void BuildShopDialog(const HubRefs& refs, GameObject* window, GameObject* canvas) {
  auto* shop = refs.main->GetComponent<ShopManager>();
  auto* clock = refs.main->GetComponent<FreeCardTimer>();
  refs.forms->colorFormShop = SHOP_BACKGROUND;
  ToBottom(window, SHOP_HEIGHT);
  shop->titleObj = window->transform()->Find("Title")->gameObject();
  // The top row: the body settings, the title or the buy button, the free card, close.
  Control(refs, window, MainPrefs::BUTTON_SHOP_BODY, "Baby", "👶", Color::Rgb(250, 200, 220), {TOP, {-275, -50}, {130, 80}});
  // The buy button takes the same spot as the title, where ToBottom put it, so the two must not be
  // shown together. It starts hidden and leaves the title visible.
  engine::Button* buy = Control(refs, window, MainPrefs::BUTTON_SHOP_BUY_ITEM, "Buy", "🪙", Color::Rgb(250, 215, 90),
                                {TOP, {-60, -50}, {220, 80}});
  shop->buyButtonObj = buy->gameObject();
  // Finding the text relies on ui::CreateControl naming its caption child "Label"; the lookup is
  // unchecked, so a different name there would break this line.
  shop->buyButtonText = buy->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
  buy->gameObject()->SetActive(false);
  engine::Button* card = Control(refs, window, MainPrefs::BUTTON_FREE_CARD, "Free card", "🎁", Color::Rgb(255, 225, 110),
                                 {TOP, {140, -50}, {170, 80}});
  refs.indicators->indicatorFreeCard = ui::CreateMarker("Indicator_Free_Card", card->gameObject());
  // The countdown label starts empty. The timer keeps it in its text field, which is also what
  // IndicatorSystem writes through to clear it or to show the ready text.
  clock->text = ui::CreateLabel("Text_Free_Card", window, "", ui::WORD_SMALL, {TOP, {140, -104}, {170, 26}});
  Control(refs, window, MainPrefs::BUTTON_FORM_SHOP_X, "Close", "❌", CLOSE_COLOR, {TOP, {288, -50}, {124, 80}});

  // The category tabs, and the take-off button for hats and glasses at their end.
  constexpr float tabWidth = 82;
  for (int i = 0; i < ShopManager::CATEGORY_COUNT; ++i) {
    const Category& c = CATEGORIES[i];
    // Tabs are 82 wide with a gap of 4, so their centres step by 86 from the left: tab 0 is at
    // -259, tab 1 at -173.
    const float x = -300 + tabWidth / 2 + i * (tabWidth + 4);
    engine::Button* tab = ui::CreateControl(c.tab, window, c.word, Color::Rgb(235, 230, 250), {TOP, {x, -175}, {tabWidth, 96}}, c.picture);
    // The handler captures i by value, so each tab keeps its own category number after the loop
    // ends. It plays the click sound itself, since tabs are not registered with the events
    // manager.
    tab->onClick.Add(*shop, [shop, i](GameObject*) {
      if (shop->main && shop->main->audioPlayer) shop->main->audioPlayer->PlayAudioClick();
      shop->SelectShopCategory(i);
    });
    engine::Image* selector = ui::CreatePanel("Selected", tab->gameObject(), Color::Rgb(250, 150, 60), {ui::BOTTOM, {0, -6}, {tabWidth, 8}});
    selector->raycastTarget = false;
    selector->gameObject()->SetActive(i == 0);
    // One selector is added per category in category order, and the second loop does the same with
    // the lists, so the same index in both vectors means the same category. The first entry of
    // each starts active.
    shop->shopCategorySelectors.push_back(selector->gameObject());
  }
  engine::Button* remove = Control(refs, window, MainPrefs::BUTTON_SHOP_REMOVE_ITEM, "Off", "🚫",
                                   Color::Rgb(255, 220, 200), {TOP, {298, -175}, {84, 96}});
  shop->removeButtonObj = remove->gameObject();
  remove->gameObject()->SetActive(false);

  auto items = engine::Resources::LoadJson(SHOP_ITEMS);
  const ui::Place listPlace{ui::BOTTOM, {0, 105}, {680, 190}};
  for (int i = 0; i < ShopManager::CATEGORY_COUNT; ++i) {
    const Category& c = CATEGORIES[i];
    GameObject* list;
    if (i == ShopManager::CATEGORY_FOOD) {
      list = ui::CreateElement(std::string("Shop_List_") + c.word, window, listPlace);
      BuildFoodList(refs, list);
    } else {
      // A file that doesn't load, or one without this category's key, leaves entries null and
      // count 0. The category then still gets its scroll list, with no items, so the index order
      // of the vectors holds. The pointer refers into items, which must outlive the loop.
      const nlohmann::json* entries = items && items->contains(c.list) ? &items->at(c.list) : nullptr;
      const int count = entries ? static_cast<int>(entries->size()) : 0;
      GameObject* content =
          ScrollList(window, std::string("Shop_List_") + c.word, listPlace, count, shop->shopScrollbars);
      for (int k = 0; k < count; ++k) {
        const std::string item = (*entries)[k].value("name", "");
        // A missing price becomes an empty string, which ItemButton shows as "Free". The price
        // must be stored as a string in the JSON, because value() throws when the stored type
        // can't be converted.
        GameObject* button = ItemButton(refs, content, k, item, (*entries)[k].value("price", ""), c);
        // Keeps direct references to particular buttons, matched by exact item name. Renaming one
        // of these items in the list leaves its field unset, with no error here.
        if (item == MainPrefs::VALUE_CLOTHES_DEFAULT_WHITE) shop->buttonDefaultClothesObj = button;
        if (item == "Hat_Ribbon") shop->shopButtonHatRibbon = button;
        if (item == "Hat_Ribbon_Black") shop->shopButtonHatRibbonBlack = button;
      }
      // Climbs from the content through the viewport to the view, so that switching the category
      // off also hides its scrollbar.
      list = content->transform()->parent()->parent()->gameObject();
      // Stores the content in the ShopManager field chosen by category. The table's first entry is
      // a null member pointer, so food has to be category 0 and has to stay out of this branch.
      shop->*CONTENT_FIELDS[i] = content;
    }
    list->SetActive(i == 0);
    shop->shopCategoryItems.push_back(list);
  }
  BuildBodySettings(refs, shop, canvas);
}

void BuildBathStyleDialog(const HubRefs& refs, GameObject* window) {
  auto* bath = refs.main->GetComponent<BathStyleManager>();
  ToBottom(window, BATH_STYLE_HEIGHT);
  bath->titleObj = window->transform()->Find("Title")->gameObject();
  Control(refs, window, MainPrefs::BUTTON_BATH_STYLE_X, "Close", "❌", CLOSE_COLOR, {TOP, {270, -50}, {140, 80}});
  // This text shares its place with the title, as the buy button does in the shop, and starts
  // hidden for the same reason.
  engine::Text* locked = ui::CreateLabel("Text_Locked", window, "Win it with the free card 🎁", 30, {TOP, {-60, -50}, {520, 80}});
  bath->lockedButtonObj = locked->gameObject();
  locked->gameObject()->SetActive(false);
  // The default style goes first, and the loop below treats index 0 as the owned one. The bathroom
  // cards follow in the order of the card list; rfind with position 0 tests whether the name
  // starts with the prefix.
  std::vector<std::string> styles = {MainPrefs::PREF_BATH_DEFAULT};
  for (const char* card : CardNames::ARRAY_OF_ALL_CARDS)
    if (std::string(card).rfind(FreeCardManager::CARD_PREFIX_BATHROOM, 0) == 0) styles.push_back(card);
  GameObject* content = ScrollList(window, "Bath_Style_List", {ui::BOTTOM, {0, 105}, {680, 190}},
                                   static_cast<int>(styles.size()), bath->bathStyleScrollbars);
  bath->contentBathroomItems = content;
  // Child 1 the lock, child 2 the owned tick, child 3 the "new" mark; the default style is owned.
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const std::string& style = styles[i];
    GameObject* object = ItemCard(refs, content, static_cast<int>(i), style,
                                  ColorOf(FreeCardManager::RESOURCES_BATH_WALL_PREFIX + style), "🛁");
    const bool isDefault = i == 0;
    // The lock and the tick sit on the same spot, so exactly one of them is active at a time: the
    // tick for the default style, the lock for the others.
    ui::CreatePicture("Lock", object, "🔒", {ui::BOTTOM_RIGHT, {-26, 60}, {36, 36}})->gameObject()->SetActive(!isDefault);
    ui::CreatePicture("Owned", object, "✅", {ui::BOTTOM_RIGHT, {-26, 60}, {36, 36}})->gameObject()->SetActive(isDefault);
    ui::CreateMarker("New", object);
    // Cuts the bathroom prefix off and turns underscores into spaces to get a readable label. The
    // cut is by length, so the default style's name must be at least as long as the prefix, or
    // substr throws.
    const std::string word = look::Replaced(style.substr(std::string(FreeCardManager::CARD_PREFIX_BATHROOM).size()), "_", " ");
    engine::Text* label = ui::CreateLabel("Label", object, word, ui::WORD_SMALL, {ui::BOTTOM, {0, 22}, {150, 36}});
    label->raycastTarget = false;
  }
}

}  // namespace game

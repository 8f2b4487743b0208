// The language tables: how a table's text is read, the fallbacks of a lookup, the
// language chosen, and labels that take their text when shown.
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/language_selection_game.h"
#include "game/match3_meta/language_table_m3.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/localize_text.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/text_ids_m3.h"

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores. The table is the complete expected result, not a sample of it.
struct ParseCase {
  const char* name;
  const char* text;
  LanguageTableM3 table;
};

// The byte order mark is a separate literal because a hex escape takes in every hex digit that
// follows, so "\xBF7" would be read as one escape too large for a char. Blanks around a number are
// accepted (" 3 : Three" gives 3), while "4a" drops its whole line instead of giving 4.
const ParseCase PARSES[] = {
    {"Plain", "12: Hello\n", {{12, "Hello"}}},
    {"SecondColonEndsTheText", "13:Time: left", {{13, "Time"}}},
    {"BlankLinesAndCrlf", "1: One\r\n\r\n\n2:\tTwo \r\n", {{1, "One"}, {2, "Two"}}},
    {"ByteOrderMark", "\xEF\xBB\xBF" "7: Seven\n8: Eight", {{7, "Seven"}, {8, "Eight"}}},
    {"NoColonOrNoNumberIsSkipped", "Hello\nx1: Bad\n 3 : Three\n4a: Bad", {{3, "Three"}}},
    {"TheFirstOfTwoIdsStays", "5: First\n5: Second\n6: Six", {{5, "First"}, {6, "Six"}}},
    {"EmptyText", "5:", {{5, ""}}},
};

class LanguageTableTest : public testing::TestWithParam<ParseCase> {};

// Whole tables are compared, so an entry too many fails just as a missing one does.
TEST_P(LanguageTableTest, Parses) { EXPECT_EQ(ParseLanguageTable(GetParam().text), GetParam().table); }

INSTANTIATE_TEST_SUITE_P(Localization, LanguageTableTest, testing::ValuesIn(PARSES),
                         [](const auto& info) { return std::string(info.param.name); });

// Three stages: no table, an empty table, a filled one. The first two give an empty string and
// drop the default. In the filled one, "5:" parses to an empty text, and that falls back to the
// default just as the absent id 7 does.
TEST(LocalizationM3Test, GetTextFallsBackToTheDefaultOnlyWithATable) {
  engine::TestRuntime rt;
  EXPECT_EQ(LocalizationManagerM3::GetText(0, "life after"), "") << "no table yet";
  LocalizationManagerM3::_dic = LanguageTableM3{};
  EXPECT_EQ(LocalizationManagerM3::GetText(0, "life after"), "");
  LocalizationManagerM3::_dic = ParseLanguageTable("5:\n6: Six");
  EXPECT_EQ(LocalizationManagerM3::GetText(5, "five"), "five");
  EXPECT_EQ(LocalizationManagerM3::GetText(7, "seven"), "seven");
  EXPECT_EQ(LocalizationManagerM3::GetText(6, "six"), "Six");
}

TEST(LocalizationM3Test, TheLanguageOfTheDesktopOrTheOneChosen) {
  EXPECT_EQ(LanguageOfLocale("fr_FR.UTF-8"), "French");
  EXPECT_EQ(LanguageOfLocale("de"), "German");
  EXPECT_EQ(LanguageOfLocale("es_MX"), "Spanish");
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
  EXPECT_EQ(LanguageOfLocale("pt_BR"), "English");

  engine::TestRuntime rt;
  // The choice has to be in place before the manager is added: the lookup below runs without a
  // frame in between and already expects the German table.
  CrosssceneData::selectedLanguage = "German";
  engine::GameObject::Create("Localization")->AddComponent<LocalizationManagerM3>();
  EXPECT_EQ(LocalizationManagerM3::GetText(text_id_m3::PLAY, "Play"), "Spielen");
  // A later copy of the manager (the next load of the scene) removes itself and keeps the choice.
  auto* second = engine::GameObject::Create("Localization")->AddComponent<LocalizationManagerM3>();
  rt.Step();
  EXPECT_NE(LocalizationManagerM3::THIS.get(), second);
  EXPECT_EQ(LocalizationManagerM3::GetText(text_id_m3::PLAY, "Play"), "Spielen");
  LocalizationManagerM3::LoadLanguage("Klingon");
  EXPECT_EQ(LocalizationManagerM3::GetText(text_id_m3::PLAY, "Play"), "Play") << "English when there is no table";
}

TEST(LocalizationM3Test, EveryTableHoldsEveryIdTheGameShows) {
  engine::TestRuntime rt;
  LocalizationManagerM3::LoadLanguage("English");
  // A copy, not a reference, because each LoadLanguage in the loop replaces the table that _dic
  // holds.
  const LanguageTableM3 english = *LocalizationManagerM3::_dic.value();
  for (const char* language : {"French", "German", "Spanish"}) {
    LocalizationManagerM3::LoadLanguage(language);
    const LanguageTableM3& table = *LocalizationManagerM3::_dic.value();
    for (const auto& [id, text] : english) {
      // An assert, so that a missing id ends the test here before at() is called with it.
      ASSERT_TRUE(table.count(id)) << language << " lacks " << id;
      EXPECT_FALSE(table.at(id).empty()) << language << " " << id;
    }
    // With every English id already found, equal sizes mean that the language has no extra ids
    // either.
    EXPECT_EQ(table.size(), english.size()) << language;
  }
}

TEST(LocalizationM3Test, ALabelTakesItsTextEachTimeItIsShown) {
  engine::TestRuntime rt;
  LocalizationManagerM3::_dic = ParseLanguageTable("201: Jouer");
  engine::GameObject* canvas = game::ui::CreateCanvas("Canvas", nullptr, 0);
  engine::Text* label = AddLocalizedLabel("Word", canvas, text_id_m3::PLAY, "Play", 30, {});
  rt.Step();
  EXPECT_EQ(label->text, "Jouer");
  LocalizationManagerM3::_dic = ParseLanguageTable("201: Spielen");
  // Changing the table does not touch a label already shown; switching it off and on does. The new
  // text is expected at once, with no frame run.
  label->gameObject()->SetActive(false);
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text, "Spielen");
  // The table holds 201 alone, so id 33 finds nothing and the label keeps the text it was given.
  engine::Text* byCode = AddLocalizedLabel("Code", canvas, 33, "set by code", 30, {});
  rt.Step();
  EXPECT_EQ(byCode->text, "set by code");
}

}  // namespace

namespace {

TEST(LanguageSelectionTest, TheListOffersEveryTableAndAChoiceIsKept) {
  engine::TestRuntime rt;
  CrosssceneData::selectedLanguage = "French";
  LocalizationManagerM3::LoadLanguage("French");
  MenuReferenceM3* menus = CreateMenus();
  menus->Settings->SetActive(true);
  rt.Step(2);
  auto* choice = menus->Settings->FindChild("Image/Language")->GetComponent<LanguageSelectionGame>();
  EXPECT_EQ(choice->cultures, (std::vector<std::string>{"English", "French", "German", "Spanish"}));
  ASSERT_TRUE(choice->Dropdown);
  EXPECT_EQ(choice->Dropdown->captionText->text, "FR");
  // The value is a zero-based index into cultures, so 2 picks "German" and the order of the list
  // checked above matters. Both the stored choice and the loaded table must change within this
  // call, as no frame follows.
  choice->Dropdown->SetValue(2);
  EXPECT_EQ(CrosssceneData::selectedLanguage.value(), "German");
  EXPECT_EQ(LocalizationManagerM3::GetText(text_id_m3::PLAY, "Play"), "Spielen");
}

}  // namespace

/*
 * Two tables of inputs and expected verdicts, one for the check that decides which links may be
 * opened and one for the check on package names. Both functions are called directly, without a
 * runtime, and a failing row prints its input.
 */
#include "platform/device/url_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(UrlPolicyTest, OnlyWebAndStoreLinksOpen) {
  struct Case {
    std::string url;
    bool openable;
  };
  const Case cases[] = {
      {"https://www.example.com/page", true},
      {"http://example.com", true},
      {"HTTPS://example.com?q=1", true},
      {"market://details?id=com.maker.game", true},
      {"market://search?q=pub:\"Maker\"", true},
      {"amzn://apps/android?s=Maker", true},
      {"appmarket://details?id=com.maker.game", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"tel:123", false},
      {"https:example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example/", false},
      {"market:", false},
      {"://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\xc3\xa9", false},
      {"-https://example.com", false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlPolicyTest, PlainPackageNames) {
  struct Case {
    std::string id;
    bool plain;
  };
  // A name needs at least two non-empty parts joined by dots, so "a.b" passes and "game" does not.
  // The last row breaks only the length limit, with 300 + 2 = 302 characters.
  const Case cases[] = {
      {"com.maker.game", true},
      {"com.maker.game_2", true},
      {"a.b", true},
      {"", false},
      {"game", false},
      {".com.maker", false},
      {"com.maker.", false},
      {"com..maker", false},
      {"com.maker.game\n", false},
      {" com.maker.game", false},
      {"com.maker.game;other", false},
      {"com.maker.game&x=1", false},
      {"com.maker/../game", false},
      {"com.m\xc3\xa4ker.game", false},
      {std::string(300, 'a') + ".b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainPackageName(c.id), c.plain) << c.id;
}

}  // namespace
}  // namespace platform

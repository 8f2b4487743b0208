/*
 * Turns text with b, i, size and color tags into runs of one style each. Tokenize cuts the source
 * into text and recognised tags, MatchTags marks the tags that pair up, and ParseRichText walks
 * the tokens with a stack of styles. Whatever is not recognised or not paired shows as typed. The
 * tokens are views into the source, so it must stay alive during parsing; the runs hold their own
 * text.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// Names are compared exactly, so "Red" is not found.
constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", Color::Rgb(0, 255, 255)},     {"black", Color::Rgb(0, 0, 0)},
    {"blue", Color::Rgb(0, 0, 255)},       {"brown", Color::Rgb(165, 42, 42)},
    {"cyan", Color::Rgb(0, 255, 255)},     {"darkblue", Color::Rgb(0, 0, 160)},
    {"fuchsia", Color::Rgb(255, 0, 255)},  {"green", Color::Rgb(0, 128, 0)},
    {"grey", Color::Rgb(128, 128, 128)},   {"lightblue", Color::Rgb(173, 216, 230)},
    {"lime", Color::Rgb(0, 255, 0)},       {"magenta", Color::Rgb(255, 0, 255)},
    {"maroon", Color::Rgb(128, 0, 0)},     {"navy", Color::Rgb(0, 0, 128)},
    {"olive", Color::Rgb(128, 128, 0)},    {"orange", Color::Rgb(255, 165, 0)},
    {"purple", Color::Rgb(128, 0, 128)},   {"red", Color::Rgb(255, 0, 0)},
    {"silver", Color::Rgb(192, 192, 192)}, {"teal", Color::Rgb(0, 128, 128)},
    {"white", Color::Rgb(255, 255, 255)},  {"yellow", Color::Rgb(255, 255, 0)},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<int> ParseSize(std::string_view v) {
  // Four digits at most keep the number within 9999, so the sum below can't overflow. Signs,
  // spaces and zero are refused; "012" gives 12.
  if (v.empty() || v.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return std::nullopt;
  return n;
}

// A piece of the source. raw is kept for tags too, so an unpaired one can be shown as it was
// written.
struct Token {
  enum Kind { Text, Open, Close } kind;
  std::string_view raw;
  std::string_view name;
  std::optional<Color> color;
  std::optional<int> size;
  bool matched = false;
};

// A tag is '<' name ['=' value] '>' or '</' name '>' with a known name; anything else is text.
std::optional<Token> ParseTag(std::string_view raw) {
  // Needs raw to include both angle brackets, as Tokenize passes it. "<size=20>" leaves "size=20",
  // split into the name "size" and the value "20".
  std::string_view body = raw.substr(1, raw.size() - 2);
  if (!body.empty() && body[0] == '/') {
    std::string_view name = body.substr(1);
    if (name == "b" || name == "i" || name == "size" || name == "color") return Token{Token::Close, raw, name};
    return std::nullopt;
  }
  auto eq = body.find('=');
  std::string_view name = body.substr(0, eq);
  if (eq == std::string_view::npos) {
    if (name == "b" || name == "i") return Token{Token::Open, raw, name};
    return std::nullopt;
  }
  // A value on b or i, as in "<b=1>", falls through to the end and stays text.
  std::string_view value = body.substr(eq + 1);
  Token t{Token::Open, raw, name};
  if (name == "color") {
    t.color = ParseRichTextColor(value);
    if (t.color) return t;
  } else if (name == "size") {
    t.size = ParseSize(value);
    if (t.size) return t;
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> tokens;
  std::size_t textStart = 0, i = 0;
  // Emits the pending text before `end`, or nothing when two tags touch.
  auto flushText = [&](std::size_t end) {
    if (end > textStart) tokens.push_back({Token::Text, s.substr(textStart, end - textStart)});
  };
  while (i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    std::size_t close = s.find('>', i + 1);
    std::size_t nextOpen = s.find('<', i + 1);
    // Another '<' before the '>' means this one is plain text. In "1 < 2 <b>" the first is stepped
    // over, and the scan goes on to find the tag.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;
      continue;
    }
    if (auto tag = ParseTag(s.substr(i, close - i + 1))) {
      // The text before the tag goes first to keep the tokens in source order. An unrecognised tag
      // leaves textStart alone and so joins the text around it.
      flushText(i);
      tokens.push_back(*tag);
      textStart = close + 1;
    }
    i = close + 1;
  }
  flushText(s.size());
  return tokens;
}

// Pairs each closing tag with the innermost open one of the same name; the rest stay text.
void MatchTags(std::vector<Token>& tokens) {
  // Indices of the open tags still waiting, innermost last. Only the last can be paired, so
  // matched pairs nest properly and ParseRichText can undo styles with a plain stack.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == Token::Open) {
      open.push_back(i);
    } else if (t.kind == Token::Close && !open.empty() && tokens[open.back()].name == t.name) {
      t.matched = true;
      tokens[open.back()].matched = true;
      open.pop_back();
    }
  }
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view v) {
  if (!v.empty() && v[0] == '#') {
    std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given: "#FF8000" becomes 255, 128, 0, 255.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < hex.size() / 2; ++k) {
      int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[k] = hi * 16 + lo;
    }
    return Color::Rgb(channels[0], channels[1], channels[2], channels[3]);
  }
  for (const auto& named : NAMED_COLORS)
    if (named.name == v) return named.color;
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base) {
  std::vector<Token> tokens = Tokenize(source);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  // The base style at the bottom is never popped, since a matched closing tag follows its matched
  // opening one.
  std::vector<TextStyle> styles{base};
  auto append = [&](std::string_view text) {
    if (text.empty()) return;
    // Text in an unchanged style joins the last run: "a<b></b>c" gives the single run "ac".
    if (!runs.empty() && runs.back().style == styles.back())
      runs.back().text += text;
    else
      runs.push_back({std::string(text), styles.back()});
  };
  for (const Token& t : tokens) {
    if (!t.matched) {
      append(t.raw);
    } else if (t.kind == Token::Open) {
      // Starts from the enclosing style, so tags add up: size 20 inside b is bold at 20. Popping
      // brings the enclosing style back whole.
      TextStyle s = styles.back();
      if (t.name == "b") s.bold = true;
      if (t.name == "i") s.italic = true;
      if (t.color) s.color = *t.color;
      if (t.size) s.size = *t.size;
      styles.push_back(s);
    } else {
      styles.pop_back();
    }
  }
  return runs;
}

}  // namespace engine

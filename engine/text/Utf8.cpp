/*
 * Reads and writes UTF-8 around one decoder, DecodeNext, and one encoder, Append. Counting,
 * cutting, validation and conversion from UTF-8 step through the text by the length DecodeNext
 * returns, so they agree on where a malformed unit ends. That length is at least 1 while text
 * remains, which is what ends their loops. No state is kept between calls.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {
namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

Decoded DecodeNext(std::string_view text) {
  if (text.empty()) return {};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The continuation bytes a lead byte takes, and the range its first continuation must fall
  // in: the narrower ranges rule out overlong forms, surrogates and values above U+10FFFF.
  int extra = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kInvalid, 1};  // a stray continuation byte, C0, C1 or F5–FF
  }
  // The shift leaves the lead's payload bits: five, four or three for 1, 2 or 3 continuation
  // bytes. E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (int n = 1; n <= extra; ++n) {
    std::size_t i = static_cast<std::size_t>(n);
    // i bytes were good so far, and the offending byte is not consumed: E2 82 41 returns length 2,
    // and the next call reads 41 as a letter.
    if (i >= text.size() || byte(i) < low || byte(i) > high) return {kInvalid, i};
    c = (c << 6) | (byte(i) & 0x3F);
    // Only the first continuation byte has a narrowed range; later ones take the full 80 to BF.
    low = 0x80;
    high = 0xBF;
  }
  return {c, static_cast<std::size_t>(extra) + 1};
}

std::size_t NextBoundary(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  return offset + DecodeNext(text.substr(offset)).length;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i = NextBoundary(text, i)) ++count;
  return count;
}

std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  for (; index > 0 && i < text.size(); --index) i = NextBoundary(text, i);
  return i;
}

std::string_view CutAt(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  // next is computed before the comparison, so a code point that would cross the limit is left out
  // whole: "aé" is 3 bytes, and a limit of 2 keeps just "a".
  for (std::size_t next; end < text.size() && (next = NextBoundary(text, end)) <= maxBytes;)
    end = next;
  return text.substr(0, end);
}

bool IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    Decoded d = DecodeNext(text.substr(i));
    if (!d.valid()) return false;
    i += d.length;
  }
  return true;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  // Only a starting size: a single bad byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    Decoded d = DecodeNext(text.substr(i));
    if (d.valid())
      out.append(text.substr(i, d.length));
    else
      Append(out, kReplacement);
    i += d.length;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  // This also catches kInvalid, which is above the Unicode range.
  if (c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, since no unit of UTF-8 yields more UTF-16 units than it has bytes.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    Decoded d = DecodeNext(text.substr(i));
    i += d.length;
    char32_t c = d.valid() ? d.codePoint : kReplacement;
    if (c >= 0x10000) {
      // Splits the 20 bits left after subtracting 0x10000: U+1F600 leaves 0xF600, giving D83D and
      // DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // The first test also lets ordinary characters through; IsSurrogate below completes it.
    bool pairs =
        c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    // The increment consumes the low surrogate, so the loop does not meet it again as an unpaired
    // one.
    if (IsSurrogate(c) && pairs)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    else if (IsSurrogate(c))
      c = kReplacement;
    Append(out, c);
  }
  return out;
}

}  // namespace engine::utf8

#pragma once
// UTF-8 text: decoding one code point at a time with a clear result for malformed input,
// encoding, validation, code-point counts and offsets, cutting at a code-point boundary, and
// conversion to and from UTF-16 (the form Java strings use). Depends on nothing but the
// standard library.
//
// Malformed input is read the way the Unicode standard recommends for replacement: each
// maximal subpart of an ill-formed sequence is one invalid unit (at least one byte), so a
// truncated sequence never swallows the character after it. Overlong forms, surrogates
// (U+D800–DFFF) and values above U+10FFFF are malformed.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// What DecodeNext gives for a malformed sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;
/// U+FFFD, which stands in for malformed input in converted text.
inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint = kInvalid;  ///< kInvalid for a malformed sequence
  std::size_t length = 0;         ///< bytes read: at least 1 unless the text is empty
  bool valid() const { return codePoint != kInvalid; }
};

/// Decodes the code point at the start of `text`. An empty text gives {kInvalid, 0}.
Decoded DecodeNext(std::string_view text);
/// Byte offset just after the code point (or malformed unit) that starts at `offset`; the
/// text's size once `offset` reaches it.
std::size_t NextBoundary(std::string_view text, std::size_t offset);
/// Code points in `text`, each malformed unit counting as one.
std::size_t CodePointCount(std::string_view text);
/// Byte offset of code point `index` (counted as CodePointCount does); the text's size when
/// `index` is at or past the end.
std::size_t OffsetOfCodePoint(std::string_view text, std::size_t index);
/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a boundary.
std::string_view CutAt(std::string_view text, std::size_t maxBytes);

/// Whether `text` is well-formed UTF-8.
bool IsValid(std::string_view text);
/// `text` with each malformed unit replaced by U+FFFD.
std::string Sanitize(std::string_view text);

/// Appends the UTF-8 form of `codePoint`. A surrogate is written in its three-byte form, so
/// that an unpaired UTF-16 unit survives as it was (IsValid rejects it); a value above
/// U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t codePoint);

/// UTF-16 form of `text`; malformed units become U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// UTF-8 form of UTF-16 `text`; an unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view text);

}  // namespace engine::utf8

// Strings: Java's UTF-16 to and from the engine's UTF-8.

#include "engine/java/JavaInterop.h"
#include "engine/text/Utf8.h"

namespace engine {

// The length counts UTF-16 units, so a character stored as a surrogate pair takes two of the
// buffer's places.
std::string JavaInterop::ToUtf8(JNIEnv* env, jstring text) {
  jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf8::FromUtf16(units);
}

jstring JavaInterop::NewString(JNIEnv* env, std::string_view text) {
  std::u16string units = utf8::ToUtf16(text);
  // The length goes along explicitly, so a zero unit inside the text does not end the Java string.
  jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
  Check(env);
  return result;
}

}  // namespace engine

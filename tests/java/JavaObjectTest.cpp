// JavaObject against a real JVM: construction, calls by name with overloads chosen from the
// arguments, typed results, strings across the UTF-8/UTF-16 boundary, and Java exceptions
// turned into JavaException.

#include <gtest/gtest.h>

#include "engine/java/JavaException.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaVm.h"

namespace {

using engine::JavaException;
using engine::JavaObject;
using engine::JavaValue;

// Runs `call` and returns the JavaException it must throw.
template <typename F>
JavaException Thrown(F&& call) {
  try {
    call();
  } catch (const JavaException& e) {
    return e;
  }
  // Reached only when the call returned normally. The failure is recorded and an empty exception
  // is returned, so the caller's comparisons still run. An exception of another type is not caught
  // here and passes through to the test.
  ADD_FAILURE() << "no JavaException";
  return JavaException("", "");
}

TEST(JavaObject, CreatesAndCallsWithTypedResults) {
  JavaObject list("java.util.ArrayList");
  EXPECT_TRUE(engine::JavaVm::IsRunning());
  EXPECT_TRUE(list.Call<bool>("add", "tile"));
  list.Call("add", 7);
  // 2^40 does not fit in 32 bits, so the element must be stored as a Java long. The shift starts
  // from an int64_t because shifting a plain int that far is undefined.
  list.Call("add", std::int64_t{1} << 40);
  list.Call("add", 2.5);
  list.Call("add", true);
  list.Call("add", nullptr);
  EXPECT_EQ(list.Call<int>("size"), 6);
  // ArrayList.get is declared to return Object, so the C++ type asked for has to be matched with
  // the element's own class, not with the method's signature.
  EXPECT_EQ(list.Call<std::string>("get", 0), "tile");
  EXPECT_EQ(list.Call<int>("get", 1), 7);
  EXPECT_EQ(list.Call<std::int64_t>("get", 2), std::int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(list.Call<double>("get", 3), 2.5);
  EXPECT_TRUE(list.Call<bool>("get", 4));
  // The same null element is read in three ways: nullopt, an empty string and a null JavaObject. A
  // plain std::string cannot tell null from "", so ask for an optional where that matters.
  EXPECT_EQ(list.Call<std::optional<std::string>>("get", 5), std::nullopt);
  EXPECT_EQ(list.Call<std::string>("get", 5), "");
  EXPECT_TRUE(list.Call<JavaObject>("get", 5).IsNull());
  EXPECT_EQ(list.ToString(), "[tile, 7, 1099511627776, 2.5, true, null]");
  EXPECT_EQ(list.ClassName(), "java.util.ArrayList");
  EXPECT_TRUE(list.IsInstanceOf("java.util.List"));
  EXPECT_FALSE(list.IsInstanceOf("java.util.Map"));
}

TEST(JavaObject, ChoosesTheOverloadFromTheArguments) {
  // StringBuilder.append has overloads for int, long, double, boolean, String, Object…
  JavaObject builder("java.lang.StringBuilder");
  builder.Call("append", 1);
  builder.Call("append", std::int64_t{2});
  builder.Call("append", 3.5);
  builder.Call("append", false);
  // C++ turns a string literal into bool more readily than into std::string, so this would show
  // "true" if the argument were converted the wrong way.
  builder.Call("append", "|");
  builder.Call("append", JavaObject("java.util.ArrayList"));
  // The text reveals the overload taken for each piece: 1 and 2 would read "1.0" and "2.0" had
  // they gone to the double version.
  EXPECT_EQ(builder.ToString(), "123.5false|[]");

  // ArrayList.remove(int) removes by index, remove(Object) by value: an int picks the first.
  JavaObject list("java.util.ArrayList");
  list.Call("add", "a");
  list.Call("add", "b");
  list.Call("remove", 0);
  EXPECT_EQ(list.ToString(), "[b]");
  // Here the argument is a string, so remove(Object) is called. It returns whether the element was
  // found, hence the bool.
  EXPECT_TRUE(list.Call<bool>("remove", "b"));

  // A constructor with arguments, and an int widened to a long parameter.
  JavaObject sized = JavaObject::New("java.util.ArrayList", 16);
  // 16 is the initial capacity, not a number of elements.
  EXPECT_EQ(sized.Call<int>("size"), 0);
  EXPECT_EQ(JavaObject::CallStatic<std::int64_t>("java.lang.Math", "abs", std::int64_t{-5}), 5);
  // Long.toHexString takes a long only, so the int 255 has to be widened for the call to be found.
  EXPECT_EQ(JavaObject::CallStatic<std::string>("java.lang.Long", "toHexString", 255), "ff");
}

TEST(JavaObject, StaticCallsAndNestedClassNames) {
  EXPECT_EQ(JavaObject::CallStatic<int>("java.lang.Integer", "parseInt", "-42"), -42);
  EXPECT_EQ(JavaObject::CallStatic<std::string>("java.lang.String", "valueOf", 3.25), "3.25");
  // Nested classes are found with '$' and with '.' alike.
  JavaObject entry = JavaObject::New("java.util.AbstractMap$SimpleEntry", "k", "v");
  JavaObject same = JavaObject::New("java.util.AbstractMap.SimpleEntry", "k", "v");
  EXPECT_EQ(entry.ClassName(), "java.util.AbstractMap$SimpleEntry");
  // Two entries with the same key and value are equal in Java but are separate objects. SameObject
  // compares identity, not equals.
  EXPECT_TRUE(entry.Call<bool>("equals", same));
  EXPECT_FALSE(entry.SameObject(same));
  EXPECT_TRUE(entry.SameObject(entry));
}

TEST(JavaObject, StringsCrossUtf16Intact) {
  // Emoji need surrogate pairs in Java; NUL and non-ASCII letters must survive both ways.
  const std::string text = std::string("caf\xC3\xA9 \xF0\x9F\x8D\x8E x") + '\0' + "y";
  // The NUL was appended as a char, since building a std::string from a literal stops at the first
  // NUL. It has to arrive as one UTF-16 unit and not end the text.
  JavaObject builder = JavaObject::New("java.lang.StringBuilder", text);
  EXPECT_EQ(builder.Call<int>("length"), 11);  // UTF-16 units: the apple takes two
  EXPECT_EQ(builder.ToString(), text);
  EXPECT_EQ(builder.Call<int>("codePointAt", 5), 0x1F34E);
  // Invalid UTF-8 becomes U+FFFD instead of corrupting the Java string.
  JavaObject bad = JavaObject::New("java.lang.StringBuilder", std::string("a\xFF") + "b");
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one.
  EXPECT_EQ(bad.ToString(),
            "a\xEF\xBF\xBD"
            "b");
  // An unpaired surrogate in Java comes back as U+FFFD too.
  bad.Call("appendCodePoint", 0xD800);
  EXPECT_EQ(bad.ToString(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(JavaObject, JavaExceptionsCarryClassAndMessage) {
  JavaObject list("java.util.ArrayList");
  JavaException outOfRange = Thrown([&] { list.Call("get", 3); });
  EXPECT_EQ(outOfRange.JavaClass(), "java.lang.IndexOutOfBoundsException");
  EXPECT_EQ(outOfRange.JavaMessage(), "Index 3 out of bounds for length 0");
  // what() joins the class and the message with ": ", so both can be read from a plain
  // std::exception handler.
  EXPECT_STREQ(outOfRange.what(),
               "java.lang.IndexOutOfBoundsException: Index 3 out of bounds for length 0");
  EXPECT_NE(outOfRange.StackTrace().find("at java.base/"), std::string::npos);
  // The Java object itself is kept with the exception and stays usable after the call that threw.
  EXPECT_TRUE(outOfRange.Throwable().IsInstanceOf("java.lang.IndexOutOfBoundsException"));

  JavaException parse =
      Thrown([] { JavaObject::CallStatic("java.lang.Integer", "parseInt", "x"); });
  EXPECT_EQ(parse.JavaClass(), "java.lang.NumberFormatException");

  // A pending exception is cleared: the next call works.
  EXPECT_EQ(list.Call<int>("size"), 0);
}

TEST(JavaObject, InteropFailuresAreJavaExceptions) {
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* javaClass;
    const char* messagePart;
  };
  JavaObject list("java.util.ArrayList");
  // Each row names the Java class reported and a part of the message that helps find the mistake.
  // An unknown method is listed with the argument types tried, push(int), while a known name with
  // unsuitable arguments gets the signature that does exist, get(int).
  const Case cases[] = {
      {"unknown class", [] { JavaObject("org.example.Missing"); },
       "java.lang.ClassNotFoundException", "org.example.Missing"},
      {"unknown method", [&] { list.Call("push", 1); }, "java.lang.NoSuchMethodException",
       "java.util.ArrayList.push(int)"},
      {"no overload fits", [&] { list.Call("get", "zero"); }, "java.lang.NoSuchMethodException",
       "there is java.util.ArrayList.get(int)"},
      {"result of another type", [&] { list.Call<std::string>("size"); },
       "java.lang.ClassCastException", "int cannot be read as java.lang.String"},
      {"no such constructor", [] { JavaObject::New("java.util.ArrayList", "x"); },
       "java.lang.NoSuchMethodException", "no public constructor"},
      {"call on null", [] { JavaObject().Call("size"); }, "java.lang.NullPointerException", "size"},
      {"instance method called statically",
       [] { JavaObject::CallStatic("java.util.ArrayList", "size"); },
       "java.lang.NoSuchMethodException", "static"},
  };
  for (const Case& c : cases) {
    JavaException e = Thrown(c.call);
    EXPECT_EQ(e.JavaClass(), c.javaClass) << c.name;
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
        << c.name << ": " << e.what();
    // These failures carry Java class names but no Java object, unlike an exception thrown by the
    // called method. Code that uses Throwable() must therefore expect null.
    EXPECT_TRUE(e.Throwable().IsNull()) << c.name;
  }
}

TEST(JavaObject, WrapKeepsItsOwnReferenceAndCopiesShareIt) {
  JavaObject list("java.util.ArrayList");
  // Wrap takes its own reference to the object behind the raw handle, so the wrapper does not
  // depend on `list` staying alive.
  JavaObject wrapped = JavaObject::Wrap(list.Jni());
  JavaObject copy = wrapped;
  list = JavaObject();  // the original reference goes; the wrapped one stays valid
  // The element added through the copy is seen through `wrapped`, because copying shares the Java
  // object and does not clone the list.
  copy.Call("add", 1);
  EXPECT_EQ(wrapped.Call<int>("size"), 1);
  // Wrapping a null handle gives a null object instead of throwing, and a null object can still be
  // printed.
  EXPECT_TRUE(JavaObject::Wrap(nullptr).IsNull());
  EXPECT_EQ(JavaObject().ToString(), "null");
}

TEST(JavaValue, ReadsAsRequestedTypes) {
  // Numbers may be read as a wider type: int as int64_t, and int64_t as double.
  EXPECT_EQ(JavaValue(5).As<std::int64_t>(), 5);
  EXPECT_DOUBLE_EQ(JavaValue(std::int64_t{5}).As<double>(), 5.0);
  EXPECT_EQ(JavaValue().TypeName(), "null");
  EXPECT_EQ(JavaValue("x").TypeName(), "java.lang.String");
  EXPECT_TRUE(JavaValue(JavaObject()).IsNull());
  EXPECT_EQ(JavaValue("abc").As<JavaObject>().Call<int>("length"), 3);
  EXPECT_THROW(JavaValue(2.5).As<int>(), JavaException);
  // The type decides, not the value: 1 would fit in an int, but a long is still refused. Null has
  // no bool reading either, although it can be read as an empty string.
  EXPECT_THROW(JavaValue(std::int64_t{1}).As<int>(), JavaException);
  EXPECT_THROW(JavaValue().As<bool>(), JavaException);
}

}  // namespace

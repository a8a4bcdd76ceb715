#pragma once
// Private to engine/java: the classes and members every interop call needs, looked up once
// when the JVM is bound and kept as global references for the process.

#include <jni.h>

namespace engine {

struct KnownClasses {
  jclass object, string, cls, method, constructor, throwable;
  jclass boolean, integer, longClass, doubleClass, floatClass, shortClass, byteClass, number,
      character;
  jclass stringWriter, printWriter, handler, nativeException;
  jclass primitiveVoid, primitiveBoolean, primitiveByte, primitiveChar, primitiveShort,
      primitiveInt, primitiveLong, primitiveFloat, primitiveDouble;
  jmethodID classGetName, classGetMethods, classGetConstructors, classGetDeclaredMethods,
      classIsInterface;
  jmethodID methodGetName, methodGetParameterTypes, methodGetReturnType, methodGetModifiers;
  jmethodID constructorGetParameterTypes;
  jmethodID objectToString, objectGetClass;
  jmethodID throwableGetMessage, throwablePrintStackTrace, stringWriterInit, printWriterInit;
  jmethodID booleanValueOf, integerValueOf, longValueOf, doubleValueOf, floatValueOf;
  jmethodID booleanValue, numberIntValue, numberLongValue, numberDoubleValue, charValue;
  jmethodID newProxy, nativeExceptionInit;

  /// Looks everything up; throws JavaException when the engine's runtime jar is missing.
  /// Called once, by JavaInterop::Bind, before any other thread can use the interop.
  static void Load(JNIEnv* env);
};

/// The classes and members found by KnownClasses::Load.
const KnownClasses& Known();

/// The engine's Java classes that native code talks to.
inline constexpr char kHandlerClass[] = "org/orchardtrio/engine/NativeInvocationHandler";
inline constexpr char kNativeExceptionClass[] = "org/orchardtrio/engine/NativeException";

/// java.lang.reflect.Modifier bits.
inline constexpr jint kModifierStatic = 0x0008;
inline constexpr jint kModifierNative = 0x0100;

}  // namespace engine

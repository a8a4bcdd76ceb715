/*
 * Fills one process-wide table with the Java classes, primitive types and method IDs that the
 * interop code uses, so that calls need no lookup by name. Load goes from classes to primitive
 * types to method IDs, since each later step takes its input from the classes found before it. A
 * missing class throws at once, while a missing method shows up in the check at the end. Known
 * hands out the same table for reading without a lock, so it must be complete before it is shared.
 */
#include "engine/java/interop/KnownClasses.h"

#include <string>

#include "engine/java/JavaInterop.h"

namespace engine {
namespace {

// Static storage starts out zeroed, so every class and ID is null until Load sets it.
KnownClasses g_known;

// Local references end with the native call and belong to one thread, so the class is promoted to
// a global one. JNI wants the name with slashes.
jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) {
    // Clears the error by hand instead of calling Check, because TakeException reads IDs from this
    // table, which are not filled in while the classes are still being looked up.
    env->ExceptionClear();
    throw JavaException("java.lang.NoClassDefFoundError",
                        std::string(name) +
                            " is missing: the engine's Java runtime jar must be first on the "
                            "class path (see engine/java/JavaVm.h)");
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// FindClass cannot name a primitive type, but each wrapper holds it in its static TYPE field:
// Integer.TYPE is int.class. KindOf compares against these.
jclass PrimitiveClass(JNIEnv* env, jclass boxed) {
  jfieldID field = env->GetStaticFieldID(boxed, "TYPE", "Ljava/lang/Class;");
  jobject local = env->GetStaticObjectField(boxed, field);
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

}  // namespace

const KnownClasses& Known() { return g_known; }

// Each wrapper class must be stored before the line that derives its primitive type or IDs from
// it, so keep that order when adding entries.
void KnownClasses::Load(JNIEnv* env) {
  KnownClasses& k = g_known;
  k.object = GlobalClass(env, "java/lang/Object");
  k.string = GlobalClass(env, "java/lang/String");
  k.cls = GlobalClass(env, "java/lang/Class");
  k.method = GlobalClass(env, "java/lang/reflect/Method");
  k.constructor = GlobalClass(env, "java/lang/reflect/Constructor");
  k.throwable = GlobalClass(env, "java/lang/Throwable");
  k.boolean = GlobalClass(env, "java/lang/Boolean");
  k.integer = GlobalClass(env, "java/lang/Integer");
  k.longClass = GlobalClass(env, "java/lang/Long");
  k.doubleClass = GlobalClass(env, "java/lang/Double");
  k.floatClass = GlobalClass(env, "java/lang/Float");
  k.number = GlobalClass(env, "java/lang/Number");
  k.character = GlobalClass(env, "java/lang/Character");
  k.stringWriter = GlobalClass(env, "java/io/StringWriter");
  k.printWriter = GlobalClass(env, "java/io/PrintWriter");
  // These two come from the engine's own jar, not the JDK, so they are the ones a wrong class path
  // fails on.
  k.handler = GlobalClass(env, kHandlerClass);
  k.nativeException = GlobalClass(env, kNativeExceptionClass);

  k.primitiveVoid = PrimitiveClass(env, GlobalClass(env, "java/lang/Void"));
  k.primitiveBoolean = PrimitiveClass(env, k.boolean);
  k.shortClass = GlobalClass(env, "java/lang/Short");
  k.byteClass = GlobalClass(env, "java/lang/Byte");
  k.primitiveByte = PrimitiveClass(env, k.byteClass);
  k.primitiveChar = PrimitiveClass(env, k.character);
  k.primitiveShort = PrimitiveClass(env, k.shortClass);
  k.primitiveInt = PrimitiveClass(env, k.integer);
  k.primitiveLong = PrimitiveClass(env, k.longClass);
  k.primitiveFloat = PrimitiveClass(env, k.floatClass);
  k.primitiveDouble = PrimitiveClass(env, k.doubleClass);

  // Method IDs are plain values, not references; they stay valid because the global references
  // above keep their classes loaded. A descriptor lists the parameters in brackets, then the
  // result: "()I" takes nothing and returns an int.
  k.classGetName = env->GetMethodID(k.cls, "getName", "()Ljava/lang/String;");
  k.classGetMethods = env->GetMethodID(k.cls, "getMethods", "()[Ljava/lang/reflect/Method;");
  k.classGetConstructors =
      env->GetMethodID(k.cls, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
  k.classGetDeclaredMethods =
      env->GetMethodID(k.cls, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
  k.classIsInterface = env->GetMethodID(k.cls, "isInterface", "()Z");
  k.methodGetName = env->GetMethodID(k.method, "getName", "()Ljava/lang/String;");
  k.methodGetParameterTypes =
      env->GetMethodID(k.method, "getParameterTypes", "()[Ljava/lang/Class;");
  k.methodGetReturnType = env->GetMethodID(k.method, "getReturnType", "()Ljava/lang/Class;");
  k.methodGetModifiers = env->GetMethodID(k.method, "getModifiers", "()I");
  k.constructorGetParameterTypes =
      env->GetMethodID(k.constructor, "getParameterTypes", "()[Ljava/lang/Class;");
  // Calls through these IDs are virtual, so toString looked up on Object still runs StringWriter's
  // override when StackTraceOf uses it.
  k.objectToString = env->GetMethodID(k.object, "toString", "()Ljava/lang/String;");
  k.objectGetClass = env->GetMethodID(k.object, "getClass", "()Ljava/lang/Class;");
  k.throwableGetMessage = env->GetMethodID(k.throwable, "getMessage", "()Ljava/lang/String;");
  k.throwablePrintStackTrace =
      env->GetMethodID(k.throwable, "printStackTrace", "(Ljava/io/PrintWriter;)V");
  k.stringWriterInit = env->GetMethodID(k.stringWriter, "<init>", "()V");
  k.printWriterInit = env->GetMethodID(k.printWriter, "<init>", "(Ljava/io/Writer;)V");
  // The valueOf methods are static and are called with the class itself. The descriptor has to
  // name the primitive overload, as valueOf also exists for strings.
  k.booleanValueOf = env->GetStaticMethodID(k.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  k.integerValueOf = env->GetStaticMethodID(k.integer, "valueOf", "(I)Ljava/lang/Integer;");
  k.longValueOf = env->GetStaticMethodID(k.longClass, "valueOf", "(J)Ljava/lang/Long;");
  k.doubleValueOf = env->GetStaticMethodID(k.doubleClass, "valueOf", "(D)Ljava/lang/Double;");
  k.floatValueOf = env->GetStaticMethodID(k.floatClass, "valueOf", "(F)Ljava/lang/Float;");
  k.booleanValue = env->GetMethodID(k.boolean, "booleanValue", "()Z");
  // Looked up on Number, so one ID serves several wrappers: Unbox uses intValue for Integer, Short
  // and Byte, and doubleValue for Double and Float.
  k.numberIntValue = env->GetMethodID(k.number, "intValue", "()I");
  k.numberLongValue = env->GetMethodID(k.number, "longValue", "()J");
  k.numberDoubleValue = env->GetMethodID(k.number, "doubleValue", "()D");
  // Character does not extend Number and needs an accessor of its own.
  k.charValue = env->GetMethodID(k.character, "charValue", "()C");
  // Takes a Java long and an array of Class, and returns an Object.
  k.newProxy =
      env->GetStaticMethodID(k.handler, "newProxy", "(J[Ljava/lang/Class;)Ljava/lang/Object;");
  k.nativeExceptionInit = env->GetMethodID(k.nativeException, "<init>", "(Ljava/lang/String;)V");
  // A method that is not found gives a null ID and a pending NoSuchMethodError. This turns the
  // error into a JavaException, so Load does not return normally with such a gap.
  JavaInterop::Check(env);
}

}  // namespace engine

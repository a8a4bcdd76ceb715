package org.orchardtrio.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Arrays;

/**
 * The one invocation handler behind every C++ JavaProxy. Each instance stands for one C++ object,
 * known by its id in the native table of live proxies; calls of interface methods go to
 * nativeInvoke on the calling thread. The Object methods are answered here with identity
 * semantics, so a proxy can sit in Java collections without calling into C++.
 */
public final class NativeInvocationHandler implements InvocationHandler {
  private final long id;
  private final Class<?>[] interfaces;

  private NativeInvocationHandler(long id, Class<?>[] interfaces) {
    this.id = id;
    this.interfaces = interfaces;
  }

  /** Called by native code: the Java proxy object for the C++ JavaProxy with this id. */
  static Object newProxy(long id, Class<?>[] interfaces) {
    ClassLoader loader = interfaces[0].getClassLoader();
    if (loader == null) loader = ClassLoader.getSystemClassLoader();
    return Proxy.newProxyInstance(loader, interfaces, new NativeInvocationHandler(id, interfaces));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "equals":
          return proxy == args[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        default:
          return toString();
      }
    }
    return nativeInvoke(id, method.getName(), method.getReturnType(), args);
  }

  @Override
  public String toString() {
    return "JavaProxy#" + id
        + Arrays.toString(Arrays.stream(interfaces).map(Class::getName).toArray());
  }

  /** Implemented in C++ (JavaProxy.cpp): runs the handler of `method` on this thread. */
  private static native Object nativeInvoke(
      long id, String method, Class<?> returnType, Object[] args);
}

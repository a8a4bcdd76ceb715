#pragma once
// The JVM's shared library (libjvm.so), opened when the VM starts instead of linked: a process
// that never starts a VM does not load it, and one that does loads it on the VM's start thread
// while the main thread goes on. Its path defaults to the JDK the build found; the environment
// variable ORCHARD_JVM_LIBRARY names another one for an installed program.

#include <jni.h>

namespace engine::jvm_library {

/// JNI_CreateJavaVM from the library, opening it on first use. Throws JavaException naming the
/// library and how to point at another when it cannot be opened or lacks the function.
decltype(&JNI_CreateJavaVM) CreateJavaVm();

/// JNI_GetCreatedJavaVMs when the library is already in the process (this program started a
/// VM, or its host did); null otherwise. Never loads the library.
decltype(&JNI_GetCreatedJavaVMs) LoadedGetCreatedJavaVms();

}  // namespace engine::jvm_library

// The JVM's start options: the build's class path unless the environment says otherwise.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/java/JavaVm.h"

namespace {

TEST(JavaVm, DefaultOptionsFollowTheEnvironment) {
  ::unsetenv("ORCHARD_JAVA_CLASSPATH");
  ::unsetenv("ORCHARD_JVM_OPTIONS");
  engine::JavaVmOptions built = engine::JavaVm::DefaultOptions();
  ASSERT_EQ(built.classPath.size(), 1u);
  EXPECT_NE(built.classPath[0].find("orbit-sdk.jar"), std::string::npos);
  EXPECT_TRUE(built.options.empty());

  ::setenv("ORCHARD_JAVA_CLASSPATH", "/opt/a.jar::/opt/b", 1);
  ::setenv("ORCHARD_JVM_OPTIONS", "-Xint  -Xmx64m", 1);
  engine::JavaVmOptions overridden = engine::JavaVm::DefaultOptions();
  EXPECT_EQ(overridden.classPath, (std::vector<std::string>{"/opt/a.jar", "/opt/b"}));
  EXPECT_EQ(overridden.options, (std::vector<std::string>{"-Xint", "-Xmx64m"}));
  ::unsetenv("ORCHARD_JAVA_CLASSPATH");
  ::unsetenv("ORCHARD_JVM_OPTIONS");
}

}  // namespace

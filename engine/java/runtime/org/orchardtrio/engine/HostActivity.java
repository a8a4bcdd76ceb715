package org.orchardtrio.engine;

import java.io.File;

/**
 * The desktop stand-in for the platform's current activity: what a Java SDK needs from it, the
 * application's persistent data directory.
 */
public final class HostActivity {
  private volatile File filesDir;

  /** Called by native code (JavaActivity::Current) with the data directory. */
  public HostActivity(String filesDir) {
    this.filesDir = new File(filesDir);
  }

  /** The application's persistent data directory. */
  public File getFilesDir() {
    return filesDir;
  }

  /** Called by native code (JavaActivity::SetDataDirectory) when the data directory changes. */
  public void setFilesDir(String filesDir) {
    this.filesDir = new File(filesDir);
  }
}

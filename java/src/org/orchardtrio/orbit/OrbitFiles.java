package org.orchardtrio.orbit;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Map;

/**
 * The stand-in SDK's files under {@code <data dir>/orbit-sdk/}. JSON files are replaced whole
 * through a temporary file, so a crash leaves the old or the new content, never a mix.
 */
final class OrbitFiles {
  final Path root;

  OrbitFiles(Path dataDirectory) {
    this.root = dataDirectory.resolve("orbit-sdk");
  }

  /** The JSON object stored at this path below the root, or null when there is none. */
  Map<String, Object> read(String relative) {
    Path path = root.resolve(relative);
    if (!Files.exists(path)) return null;
    try {
      return Json.parseObject(Files.readString(path, StandardCharsets.UTF_8));
    } catch (IOException e) {
      throw new UncheckedIOException("cannot read " + path, e);
    } catch (Json.ParseException e) {
      System.err.println("[orbit-sdk] ignoring unreadable " + path + ": " + e.getMessage());
      return null;
    }
  }

  /** Replaces the file at this path below the root with the object's JSON text. */
  void write(String relative, Map<String, Object> value) {
    Path path = root.resolve(relative);
    Path temporary = path.resolveSibling(path.getFileName() + ".tmp");
    try {
      Files.createDirectories(path.getParent());
      Files.writeString(temporary, Json.write(value), StandardCharsets.UTF_8);
      Files.move(temporary, path, StandardCopyOption.REPLACE_EXISTING,
          StandardCopyOption.ATOMIC_MOVE);
    } catch (IOException e) {
      throw new UncheckedIOException("cannot write " + path, e);
    }
  }

  /** Removes the file at this path below the root, if there is one. */
  void delete(String relative) {
    try {
      Files.deleteIfExists(root.resolve(relative));
    } catch (IOException e) {
      throw new UncheckedIOException("cannot delete " + root.resolve(relative), e);
    }
  }

  /** Appends one line (a newline is added) to the file at this path below the root. */
  void appendLine(String relative, String line) {
    Path path = root.resolve(relative);
    try {
      Files.createDirectories(path.getParent());
      Files.writeString(path, line + "\n", StandardCharsets.UTF_8, StandardOpenOption.CREATE,
          StandardOpenOption.APPEND);
    } catch (IOException e) {
      throw new UncheckedIOException("cannot append to " + path, e);
    }
  }
}

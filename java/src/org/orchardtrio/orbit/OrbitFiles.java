package org.orchardtrio.orbit;

import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryNotEmptyException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The stand-in SDK's files under {@code <data dir>/orbit-sdk/}.
 *
 * <p>Every JSON file is replaced whole in one durable way: the text goes to a new
 * {@code <name>.tmp} (created exclusively, never through a link), which is synced and renamed over
 * the file, and then the folder is synced so that the rename itself survives a power loss.
 *
 * <p>Only regular files of at most {@link #MAX_BYTES} are read, and they are checked before they
 * are opened, so a FIFO or device in their place cannot block the SDK. A file that cannot be read
 * or is not whole JSON (damaged) is never overwritten and never taken for empty: it is renamed to
 * {@code <name>.damaged-<UTC stamp>} and kept, and what it still held intact is handed back.
 */
final class OrbitFiles {
  static final long MAX_BYTES = 16L << 20;
  private static final String TOO_LARGE = "is larger than " + (MAX_BYTES >> 20) + " MB";
  private static final DateTimeFormatter STAMP =
      DateTimeFormatter.ofPattern("yyyyMMdd'T'HHmmss'Z'").withZone(ZoneOffset.UTC);

  /** A JSON file as read: its object, and what was wrong with it. */
  static final class Contents {
    /** The object; for a damaged file, every member it still held whole (null: none, or no file). */
    final Map<String, Object> value;
    /** Null for a sound file; else one sentence naming the file, what was wrong and where it was
     * kept (it is no longer at its own path). */
    final String damage;

    Contents(Map<String, Object> value, String damage) {
      this.value = value;
      this.damage = damage;
    }
  }

  final Path root;
  // Serialises reads, so that two threads reading one damaged file move it aside and recover it
  // once; writes need no lock, since a rename replaces a file in one step.
  private final Object reading = new Object();

  OrbitFiles(Path dataDirectory) {
    this.root = dataDirectory.resolve("orbit-sdk");
  }

  /** The JSON object stored at this path below the root; see {@link Contents} for damage. Throws
   * UncheckedIOException only when a damaged file cannot be moved aside. */
  Contents read(String relative) {
    synchronized (reading) {
      return readLocked(relative);
    }
  }

  private Contents readLocked(String relative) {
    Path path = root.resolve(relative);
    String problem;
    String text;
    try {
      BasicFileAttributes attributes =
          Files.readAttributes(path, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
      problem = irregularKind(attributes);
      if (problem == null && attributes.size() > MAX_BYTES) problem = TOO_LARGE;
      if (problem != null) return new Contents(null, setAside(relative, problem));
      byte[] bytes = readAtMost(path);
      if (bytes.length > MAX_BYTES) {
        return new Contents(null, setAside(relative, TOO_LARGE));
      }
      StringBuilder decoded = new StringBuilder();
      problem = decodeUtf8(bytes, decoded);
      text = decoded.toString();
    } catch (NoSuchFileException e) {
      return new Contents(null, null);
    } catch (IOException e) {
      return new Contents(null, setAside(relative, "could not be read (" + e + ")"));
    }
    Json.Salvaged parsed = Json.parseSalvaging(text);
    if (problem == null && parsed.problem != null) {
      problem = "is not whole JSON (" + parsed.problem + ")";
    }
    @SuppressWarnings("unchecked")
    Map<String, Object> value =
        parsed.value instanceof Map ? (Map<String, Object>) parsed.value : null;
    if (problem == null && value == null) problem = "is not a JSON object";
    return new Contents(value, problem == null ? null : setAside(relative, problem));
  }

  /**
   * The JSON object stored at this path below the root, or null when there is none. A damaged
   * file is kept aside with one line on standard error, and the members it still held whole are
   * written back in its place, so that nothing it recorded is lost.
   */
  Map<String, Object> readRecovering(String relative) {
    synchronized (reading) {
      Contents contents = readLocked(relative);
      if (contents.damage == null) return contents.value;
      boolean recovered = contents.value != null && !contents.value.isEmpty();
      System.err.println("[orbit-sdk] " + contents.damage + "; "
          + (recovered ? "every complete entry in it was recovered" : "nothing in it was recovered"));
      if (recovered) write(relative, contents.value);
      return contents.value;
    }
  }

  /**
   * Renames the file at this path below the root to {@code <name>.damaged-<UTC stamp>} (never
   * over another file) and answers one sentence saying so, for a log line that adds what happens
   * next. Throws UncheckedIOException when it cannot be moved.
   */
  String setAside(String relative, String problem) {
    Path path = root.resolve(relative);
    String base = path.getFileName() + ".damaged-" + STAMP.format(Instant.now());
    for (int attempt = 1;; ++attempt) {
      Path aside = path.resolveSibling(attempt == 1 ? base : base + "-" + attempt);
      try {
        Files.move(path, aside, LinkOption.NOFOLLOW_LINKS);
        syncFolder(path.getParent());
        return path + " " + problem + "; it was kept as " + aside.getFileName();
      } catch (FileAlreadyExistsException taken) {
        // Try the next name.
      } catch (IOException e) {
        throw new UncheckedIOException(
            path + " " + problem + " and could not be moved aside; move it away by hand", e);
      }
    }
  }

  /** Replaces the file at this path below the root with the object's JSON text, durably. */
  void write(String relative, Map<String, Object> value) {
    Path path = root.resolve(relative);
    Path temporary = path.resolveSibling(path.getFileName() + ".tmp");
    try {
      createFolders(path.getParent());
      removeStale(temporary);
      try (FileChannel out = FileChannel.open(temporary, StandardOpenOption.CREATE_NEW,
               StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS)) {
        writeAll(out, Json.write(value));
        out.force(true);
      }
      Files.move(temporary, path, StandardCopyOption.REPLACE_EXISTING,
          StandardCopyOption.ATOMIC_MOVE);
      syncFolder(path.getParent());
    } catch (IOException e) {
      throw new UncheckedIOException("cannot write " + path + " (" + e + ")", e);
    }
  }

  /** Removes the file at this path below the root, if there is one, durably. */
  void delete(String relative) {
    Path path = root.resolve(relative);
    try {
      if (Files.deleteIfExists(path)) syncFolder(path.getParent());
    } catch (IOException e) {
      throw new UncheckedIOException("cannot delete " + path + " (" + e + ")", e);
    }
  }

  /** Appends one line (a newline is added) to the file at this path below the root and syncs
   * it, so that a crash can tear at most this last line. A link, folder or FIFO in its place is
   * kept aside first, with a line on standard error. */
  void appendLine(String relative, String line) {
    Path path = root.resolve(relative);
    try {
      createFolders(path.getParent());
      boolean created = !Files.exists(path, LinkOption.NOFOLLOW_LINKS);
      if (!created) {
        // Opening a FIFO to append would wait for a reader, and a link is never written through.
        String problem = irregularKind(
            Files.readAttributes(path, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS));
        if (problem != null) {
          System.err.println("[orbit-sdk] " + setAside(relative, problem) + "; a new one is begun");
          created = true;
        }
      }
      try (FileChannel out = FileChannel.open(path, StandardOpenOption.CREATE,
               StandardOpenOption.APPEND, LinkOption.NOFOLLOW_LINKS)) {
        writeAll(out, line + "\n");
        out.force(true);
      }
      if (created) syncFolder(path.getParent());
    } catch (IOException e) {
      throw new UncheckedIOException("cannot append to " + path + " (" + e + ")", e);
    }
  }

  private static String irregularKind(BasicFileAttributes attributes) {
    if (attributes.isSymbolicLink()) return "is a symbolic link, which is never followed";
    if (!attributes.isRegularFile()) return "is not a regular file (a folder, FIFO or device)";
    return null;
  }

  // At most MAX_BYTES + 1 bytes, so that a file that grew past the limit shows as too large.
  private static byte[] readAtMost(Path path) throws IOException {
    try (InputStream in = Channels.newInputStream(
             FileChannel.open(path, StandardOpenOption.READ, LinkOption.NOFOLLOW_LINKS))) {
      return in.readNBytes((int) MAX_BYTES + 1);
    }
  }

  // Decodes strictly into `out`; at the first byte that is not UTF-8 it stops, keeping the text
  // before it, and answers the problem (null when every byte was valid).
  private static String decodeUtf8(byte[] bytes, StringBuilder out) {
    CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
                                 .onMalformedInput(CodingErrorAction.REPORT)
                                 .onUnmappableCharacter(CodingErrorAction.REPORT);
    ByteBuffer in = ByteBuffer.wrap(bytes);
    CharBuffer chars = CharBuffer.allocate(bytes.length + 1);
    CoderResult result = decoder.decode(in, chars, true);
    if (!result.isError()) result = decoder.flush(chars);
    out.append(chars.flip());
    return result.isError() ? "holds bytes that are not UTF-8 at byte " + in.position() : null;
  }

  private static void writeAll(FileChannel out, String text) throws IOException {
    ByteBuffer buffer = ByteBuffer.wrap(text.getBytes(StandardCharsets.UTF_8));
    while (buffer.hasRemaining()) out.write(buffer);
  }

  // A leftover temporary file or link is removed (a link itself, never what it names), and so is
  // an empty folder; a folder with files in it is reported, not removed.
  private static void removeStale(Path temporary) throws IOException {
    try {
      Files.deleteIfExists(temporary);
    } catch (DirectoryNotEmptyException e) {
      throw new IOException(
          temporary + " is a folder with files in it, where a temporary file belongs; move it away",
          e);
    }
  }

  // Creates the missing folders down to `folder`, syncing each parent that gained one.
  private static void createFolders(Path folder) throws IOException {
    List<Path> missing = new ArrayList<>();
    for (Path p = folder; p != null && !Files.isDirectory(p); p = p.getParent()) missing.add(0, p);
    for (Path p : missing) {
      try {
        Files.createDirectory(p);
      } catch (FileAlreadyExistsException e) {
        if (!Files.isDirectory(p)) throw e;
      }
      syncFolder(p.getParent());
    }
  }

  private static void syncFolder(Path folder) throws IOException {
    try (FileChannel directory = FileChannel.open(folder, StandardOpenOption.READ)) {
      directory.force(true);
    }
  }
}

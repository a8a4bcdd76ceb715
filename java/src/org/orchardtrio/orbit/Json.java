package org.orchardtrio.orbit;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A small strict JSON reader and compact writer (RFC 8259). Values are Map (members in document
 * order), List, String, Long (integers that fit), Double (other numbers), Boolean and null.
 * Nesting deeper than {@link #MAX_DEPTH} is refused so that no input can exhaust the stack.
 */
public final class Json {
  public static final int MAX_DEPTH = 128;

  /** Thrown for text that is not JSON; the message names the position. */
  public static final class ParseException extends IllegalArgumentException {
    private static final long serialVersionUID = 1L;

    ParseException(String message) {
      super(message);
    }
  }

  /** What {@link #parseSalvaging} recovered from a text. */
  static final class Salvaged {
    /** The value, keeping in every object and array the members and elements that were whole
     * before the first problem; null when not even that could be read. */
    final Object value;
    /** The first problem in the text, naming its position; null when the text is sound. */
    final String problem;

    Salvaged(Object value, String problem) {
      this.value = value;
      this.problem = problem;
    }
  }

  private final String text;
  private int at;
  private final boolean salvaging;
  private String problem; // while salvaging: the first error met, after which reading stops

  private Json(String text, boolean salvaging) {
    this.text = text;
    this.salvaging = salvaging;
  }

  /** Reads one JSON value that fills the whole text (white space around it allowed). */
  public static Object parse(String text) {
    if (text == null) throw new ParseException("no JSON text (null)");
    Json reader = new Json(text, false);
    reader.skipWhite();
    Object value = reader.value(0);
    reader.skipWhite();
    if (reader.at != text.length()) throw reader.error("unexpected text after the value");
    return value;
  }

  /**
   * Reads as much of a damaged text as was whole: a value cut short (by truncation, a bad byte,
   * too deep a nesting) keeps the members and elements before the damage and drops the one it
   * hit, in every enclosing object and array. A sound text reads as {@link #parse} reads it.
   */
  static Salvaged parseSalvaging(String text) {
    Json reader = new Json(text, true);
    Object value = null;
    try {
      reader.skipWhite();
      value = reader.value(0);
      reader.skipWhite();
      if (reader.problem == null && reader.at != text.length()) {
        reader.problem = reader.error("unexpected text after the value").getMessage();
      }
    } catch (ParseException e) {
      reader.problem = e.getMessage();
    }
    return new Salvaged(value, reader.problem);
  }

  // While salvaging, a container that met an error answers what it holds so far.
  private boolean stopAt(ParseException e) {
    if (!salvaging) return false;
    if (problem == null) problem = e.getMessage();
    return true;
  }

  /** Reads a JSON object; anything else is a ParseException. */
  @SuppressWarnings("unchecked")
  public static Map<String, Object> parseObject(String text) {
    Object value = parse(text);
    if (!(value instanceof Map)) throw new ParseException("expected a JSON object");
    return (Map<String, Object>) value;
  }

  /** Writes a value compactly (no white space). */
  public static String write(Object value) {
    StringBuilder out = new StringBuilder();
    write(out, value);
    return out.toString();
  }

  /** A JSON object from alternating keys and values, in that order. */
  public static Map<String, Object> object(Object... keysAndValues) {
    Map<String, Object> map = new LinkedHashMap<>();
    for (int i = 0; i + 1 < keysAndValues.length; i += 2) {
      map.put((String) keysAndValues[i], keysAndValues[i + 1]);
    }
    return map;
  }

  private static void write(StringBuilder out, Object value) {
    if (value == null) {
      out.append("null");
    } else if (value instanceof String) {
      quote(out, (String) value);
    } else if (value instanceof Boolean || value instanceof Long || value instanceof Integer) {
      out.append(value);
    } else if (value instanceof Number) {
      double d = ((Number) value).doubleValue();
      if (Double.isNaN(d) || Double.isInfinite(d)) {
        throw new IllegalArgumentException("JSON has no " + d);
      }
      if (d == Math.rint(d) && Math.abs(d) < 1e15) out.append((long) d);
      else out.append(d);
    } else if (value instanceof Map) {
      out.append('{');
      boolean first = true;
      for (Map.Entry<?, ?> member : ((Map<?, ?>) value).entrySet()) {
        if (!first) out.append(',');
        first = false;
        quote(out, String.valueOf(member.getKey()));
        out.append(':');
        write(out, member.getValue());
      }
      out.append('}');
    } else if (value instanceof List) {
      out.append('[');
      boolean first = true;
      for (Object item : (List<?>) value) {
        if (!first) out.append(',');
        first = false;
        write(out, item);
      }
      out.append(']');
    } else {
      throw new IllegalArgumentException("cannot write " + value.getClass().getName() + " as JSON");
    }
  }

  private static void quote(StringBuilder out, String s) {
    out.append('"');
    for (int i = 0; i < s.length(); ++i) {
      char c = s.charAt(i);
      switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
          if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
          else out.append(c);
      }
    }
    out.append('"');
  }

  private ParseException error(String what) {
    return new ParseException(what + " at " + at);
  }

  private void skipWhite() {
    while (at < text.length()) {
      char c = text.charAt(at);
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++at;
    }
  }

  private Object value(int depth) {
    if (depth > MAX_DEPTH) throw error("nesting deeper than " + MAX_DEPTH);
    if (at >= text.length()) throw error("unexpected end");
    char c = text.charAt(at);
    switch (c) {
      case '{': return object(depth);
      case '[': return array(depth);
      case '"': return string();
      case 't': return word("true", Boolean.TRUE);
      case 'f': return word("false", Boolean.FALSE);
      case 'n': return word("null", null);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        throw error("unexpected character '" + c + "'");
    }
  }

  private Object word(String word, Object value) {
    if (!text.startsWith(word, at)) throw error("unexpected token");
    at += word.length();
    return value;
  }

  private Map<String, Object> object(int depth) {
    Map<String, Object> map = new LinkedHashMap<>();
    ++at;
    skipWhite();
    if (at < text.length() && text.charAt(at) == '}') {
      ++at;
      return map;
    }
    try {
      while (true) {
        skipWhite();
        if (at >= text.length() || text.charAt(at) != '"') throw error("expected a member name");
        String key = string();
        skipWhite();
        if (at >= text.length() || text.charAt(at) != ':') throw error("expected ':'");
        ++at;
        skipWhite();
        map.put(key, value(depth + 1));
        if (problem != null) return map;
        skipWhite();
        if (at >= text.length()) throw error("unterminated object");
        char c = text.charAt(at++);
        if (c == '}') return map;
        if (c != ',') throw error("expected ',' or '}'");
      }
    } catch (ParseException e) {
      if (stopAt(e)) return map;
      throw e;
    }
  }

  private List<Object> array(int depth) {
    List<Object> list = new ArrayList<>();
    ++at;
    skipWhite();
    if (at < text.length() && text.charAt(at) == ']') {
      ++at;
      return list;
    }
    try {
      while (true) {
        skipWhite();
        list.add(value(depth + 1));
        if (problem != null) return list;
        skipWhite();
        if (at >= text.length()) throw error("unterminated array");
        char c = text.charAt(at++);
        if (c == ']') return list;
        if (c != ',') throw error("expected ',' or ']'");
      }
    } catch (ParseException e) {
      if (stopAt(e)) return list;
      throw e;
    }
  }

  private String string() {
    StringBuilder out = new StringBuilder();
    ++at;
    while (at < text.length()) {
      char c = text.charAt(at++);
      if (c == '"') return out.toString();
      if (c < 0x20) throw error("control character in a string");
      if (c != '\\') {
        out.append(c);
        continue;
      }
      if (at >= text.length()) break;
      char e = text.charAt(at++);
      switch (e) {
        case '"': out.append('"'); break;
        case '\\': out.append('\\'); break;
        case '/': out.append('/'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'u':
          if (at + 4 > text.length()) throw error("truncated \\u escape");
          try {
            out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
          } catch (NumberFormatException bad) {
            throw error("invalid \\u escape");
          }
          at += 4;
          break;
        default:
          throw error("invalid escape \\" + e);
      }
    }
    throw error("unterminated string");
  }

  private Object number() {
    int start = at;
    if (text.charAt(at) == '-') ++at;
    int digits = digits();
    if (digits == 0) throw error("invalid number");
    if (digits > 1 && text.charAt(at - digits) == '0') throw error("leading zero in a number");
    boolean integral = true;
    if (at < text.length() && text.charAt(at) == '.') {
      ++at;
      integral = false;
      if (digits() == 0) throw error("invalid number");
    }
    if (at < text.length() && (text.charAt(at) == 'e' || text.charAt(at) == 'E')) {
      ++at;
      integral = false;
      if (at < text.length() && (text.charAt(at) == '+' || text.charAt(at) == '-')) ++at;
      if (digits() == 0) throw error("invalid number");
    }
    String token = text.substring(start, at);
    if (integral) {
      try {
        return Long.parseLong(token);
      } catch (NumberFormatException tooBig) {
        // Falls through to a double.
      }
    }
    return Double.parseDouble(token);
  }

  private int digits() {
    int start = at;
    while (at < text.length() && text.charAt(at) >= '0' && text.charAt(at) <= '9') ++at;
    return at - start;
  }
}

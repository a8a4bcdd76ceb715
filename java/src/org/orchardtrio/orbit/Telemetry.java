package org.orchardtrio.orbit;

import java.util.Map;

/**
 * Telemetry events appended as JSON lines to telemetry.jsonl, one
 * {"name": …, "properties": {…}} per event, written as they come (nothing is buffered).
 */
final class Telemetry {
  static final String FILE = "telemetry.jsonl";

  private final OrbitFiles files;

  Telemetry(OrbitFiles files) {
    this.files = files;
  }

  /** Appends one event; an event without a name or whose properties are not a JSON object is
   * dropped with a line on standard error. */
  synchronized void track(String name, String propertiesJson) {
    if (name == null || name.isEmpty()) {
      System.err.println("[orbit-sdk] telemetry event without a name dropped");
      return;
    }
    Map<String, Object> properties;
    try {
      properties = propertiesJson == null || propertiesJson.trim().isEmpty()
          ? Json.object()
          : Json.parseObject(propertiesJson);
    } catch (Json.ParseException e) {
      System.err.println("[orbit-sdk] telemetry event " + name
          + " dropped: its properties are not a JSON object (" + e.getMessage() + ")");
      return;
    }
    files.appendLine(FILE, Json.write(Json.object("name", name, "properties", properties)));
  }
}

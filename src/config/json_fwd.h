#pragma once
// The JSON reader and writer by name only. Record headers declare their
// readers and writers with these, so that only the files that read or write
// JSON depend on json_reader.h and json_writer.h.

namespace config {

class JsonReader;
class JsonWriter;

}  // namespace config

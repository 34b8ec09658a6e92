/*
 * Thin wrappers over the platform file layer: reading adds a UTF-8 check, the one-argument read
 * applies the record-file cap, and the other two pass straight through.
 */
#include "config/text_file.h"

#include "config/text_encoding.h"
#include "platform/files.h"

namespace config {

morlo::Result<std::string> read_text_file(const std::filesystem::path& file, std::uint64_t max_bytes) {
    auto text = platform::read_whole_file(file, max_bytes);
    if (!text) return text;
    // Runs only after a whole read has succeeded.
    if (!is_utf8(*text)) return morlo::fail("stream did not contain valid UTF-8");
    return text;
}

morlo::Result<std::string> read_text_file(const std::filesystem::path& file) {
    return read_text_file(file, max_record_file_bytes);
}

bool is_missing_file(const std::filesystem::path& file) { return platform::is_missing_file(file); }

morlo::Status replace_file(const std::filesystem::path& file, std::string_view text) {
    return platform::replace_file(file, text);
}

}  // namespace config

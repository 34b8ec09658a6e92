/*
 * Builds the messages the user sees for each way the window can fail to open, and parses the
 * version text an OpenGL context reports. old_gl_reason relies on read_gl_version and compares the
 * result with needed_gl_version using GlVersion's defaulted ordering, major before minor. The
 * OpenGL messages all end with the same advice to update the driver.
 */
#include "main/window_failure.h"

#include <cctype>
#include <charconv>

namespace app {
namespace {

constexpr std::string_view update_driver = " Updating the graphics driver may help.";

// A number of one or more digits at the front of `text`, taken off it.
std::optional<int> take_number(std::string_view& text) {
    // Requiring a digit first rejects a leading minus, which from_chars would accept. A number too
    // large for int makes from_chars fail, and the result is nothing.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return n;
}

std::string numbers(GlVersion v) { return std::to_string(v.major) + "." + std::to_string(v.minor); }

}  // namespace

std::optional<GlVersion> read_gl_version(const char* text) {
    if (!text) return std::nullopt;
    std::string_view rest(text);
    // Example: "4.6.0 and more text" gives {4, 6} and ignores the rest. "3" with no dot, or text
    // that starts with a letter, gives nothing.
    const std::optional<int> major = take_number(rest);
    if (!major || rest.empty() || rest.front() != '.') return std::nullopt;
    rest.remove_prefix(1);
    const std::optional<int> minor = take_number(rest);
    if (!minor) return std::nullopt;
    return GlVersion{*major, *minor};
}

std::optional<std::string> old_gl_reason(const char* text) {
    const std::optional<GlVersion> version = read_gl_version(text);
    // Example: text "3.1" reads as {3, 1}, which is below {3, 2}, so the reason names both numbers
    // and then adds the driver advice.
    if (version && *version >= needed_gl_version) return std::nullopt;
    const std::string needed = numbers(needed_gl_version);
    std::string reason;
    // A readable but too old version is checked first. Unreadable text then splits three ways: no
    // text at all, OpenGL ES text, and anything else, which is quoted as given.
    if (version) {
        reason = "The graphics driver offers OpenGL " + numbers(*version) + "; Morlo needs " + needed + ".";
    } else if (!text) {
        reason = "The graphics driver gave no OpenGL version; Morlo needs " + needed + ".";
    } else if (std::string_view(text).starts_with("OpenGL ES")) {
        // Made for phones and browsers: the renderer's shaders are desktop
        // OpenGL's, whatever the number.
        reason = "The graphics driver offers only OpenGL ES (\"" + std::string(text) +
                 "\"); Morlo needs desktop OpenGL " + needed + ".";
    } else {
        reason = "The graphics driver gave the OpenGL version \"" + std::string(text) +
                 "\", which Morlo cannot read; Morlo needs " + needed + ".";
    }
    reason += update_driver;
    return reason;
}

std::string renderer_failure_reason(GlVersion version) {
    std::string reason =
        "The graphics driver offers OpenGL " + numbers(version) + ", but Morlo's drawing did not start on it.";
    reason += update_driver;
    return reason;
}

std::string window_failure_reason(WindowStep step, std::string_view detail) {
    std::string reason;
    const auto with_detail = [&] {
        // An empty detail adds nothing, so the sentence reads without a dangling colon.
        if (detail.empty()) return;
        reason += ": ";
        reason += detail;
    };
    switch (step) {
        // For Display, the advice comes after the detail: "No display was found: <detail>. Start
        // …".
        case WindowStep::Display:
            reason = "No display was found";
            with_detail();
            reason += ". Start Morlo in a desktop session.";
            break;
        case WindowStep::Video:
            reason = "The video system did not start";
            with_detail();
            break;
        case WindowStep::Window:
            reason = "The system gave no window";
            with_detail();
            break;
        case WindowStep::OpenGl:
            // The toolkit's words are left out: on Windows they end with the
            // system's last error, which the driver need not have set, so
            // they can name a failure of some earlier call.
            reason = "The graphics driver gave no OpenGL 3.2 context. Updating the graphics driver may help.";
            break;
    }
    return reason;
}

std::string window_failure_text(std::string_view reason) {
    // The reason follows a fixed first line and a blank line.
    std::string text = "Morlo could not open its window.\n\n";
    text += reason;
    return text;
}

}  // namespace app

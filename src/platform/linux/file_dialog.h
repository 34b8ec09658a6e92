#pragma once
// The stand-in's file dialogs: zenity's file selection, started as a process
// of its own from an argument list (never through a shell), its standard
// output read back as the chosen path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_dialog.h"

namespace platform::standin {

// zenity's arguments, program name excluded: a file selection with one
// filter. Patterns are given in both letter cases, since the chooser
// matches them case-sensitively and Windows' dialog does not.
std::vector<std::string> zenity_arguments(const FileFilter& filter);

// The same for saving: zenity asks before replacing a file, and starts with
// the suggested name.
std::vector<std::string> zenity_save_arguments(const FileFilter& filter, const std::string& suggested_name);

// Runs the program (looked up in PATH when the name has no slash) with the
// arguments, standard input and error on /dev/null. Its standard output when
// it exits with status 0; none when it cannot be started or ends otherwise.
std::optional<std::string> run_for_output(const std::string& program, const std::vector<std::string>& args);

// The path a chooser printed: its output less the one line end it adds;
// none for empty output.
std::optional<std::filesystem::path> chosen_path(std::string_view output);

// choose_file_to_open with another program in zenity's place.
std::optional<std::filesystem::path> choose_file_with(const std::string& program, const FileFilter& filter);

// The path another program in zenity's place chose with these arguments.
std::optional<std::filesystem::path> chosen_with(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform::standin

#pragma once
// The commands of tarvello-calc with their own help, and the options each one takes:
// `tarvello-calc COMMAND --help` prints the command's help, the overview (--help) names
// every command, and a wrong option is answered with the nearest right one. A new command
// is one more entry of the table in command_help.cpp.

#include <string>
#include <string_view>
#include <vector>

namespace tarvello::cli {

struct CommandHelp {
    std::string_view name;     // the word that starts the command: "plan"
    std::string_view summary;  // one line for the overview
    std::string_view text;     // the command's help: synopsis, options, output, exit status
    std::vector<std::string_view> options;  // every option it takes, "--help" included
};

// The commands, in the order the overview lists them.
const std::vector<CommandHelp>& Commands();
// The command named `name`, or nullptr.
const CommandHelp* FindCommand(std::string_view name);

// The options of tarvello-calc itself, before CODE or a command.
const std::vector<std::string_view>& MainOptions();

// True when `--help` comes among a command's arguments before "--": the user wants the
// command's help, whatever else the line holds.
bool AsksForHelp(const std::vector<std::string_view>& arguments);

// "tarvello-calc (Tarvello) VERSION" and the licence, for --version.
std::string VersionText();

} // namespace tarvello::cli

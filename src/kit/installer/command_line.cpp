#include "kit/installer/command_line.h"

#include <format>

namespace stillreel {
namespace {

/// Backslashes are special only directly before a double quote, where they are doubled.
std::string quote_argument(std::string_view argument) {
    std::string escaped;
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"')
            escaped.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        escaped += c;
    }
    if (!argument.empty() && argument.find_first_of(" \t") == argument.npos)
        return escaped;
    return std::format("\"{}\"", escaped.append(backslashes, '\\'));
}

} // namespace

Result<std::string> build_command_line(std::string_view program, const std::vector<std::string>& arguments) {
    if (program.contains('"') || program.ends_with('\\'))
        return fail("the program's path contains a double quote or ends with a backslash");
    std::string line = std::format("\"{}\"", program);
    for (const std::string& argument : arguments)
        line += ' ' + quote_argument(argument);
    if (line.contains('\0'))
        return fail("the command line contains a NUL character");
    return line;
}

} // namespace stillreel

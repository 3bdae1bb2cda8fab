// Stands in for the product's installer. It writes its arguments, one a line, to the file that
// TEST_INSTALLER_RECORD names; the file appears only when it is complete.

#include "kit/base/environment.h"
#include "kit/base/file.h"
#include "kit/base/text.h"

#include <span>

int wmain(int count, wchar_t** words) {
    using namespace stillreel;
    std::string lines;
    for (const wchar_t* argument : std::span(words, count).subspan(1))
        lines += to_utf8(argument) + '\n';
    const std::filesystem::path record = environment_path("TEST_INSTALLER_RECORD").value();
    const std::filesystem::path draft = record.native() + L".draft";
    return write_file(draft, lines) && move_file(draft, record) ? 0 : 1;
}

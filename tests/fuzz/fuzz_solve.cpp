// Loads any bytes and, when the file is accepted, solves it as korvel-cli
// solve does. Property: a solved verdict leaves a valid division of the
// board (every cell owned, blocks connected, point-symmetric about their
// dot, one dot each, shaded by its colour).
#include "fuzz_board.h"
#include "solver/division_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzz::LoadInput(data, size))
        return 0;
    board.editMode = MODE_SOLVE;
    PressActionButton(nullptr);
    if (board.statusCode != STATUS_NONE)
        return 0;
    const std::string fault = division_check::DivisionFault();
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        fuzz::Fail("a solved verdict left an invalid division");
    }
    return 0;
}

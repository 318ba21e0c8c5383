#include <ostream>

#include "board/board_document.h"
#include "cli_commands.h"
#include "interaction/puzzle_tools.h"
#include "solver/answer_check.h"

int RunCheck(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-')
            return UsageError("check", "unknown option '" + arg + "'", err);
    if (args.size() != 1)
        return UsageError("check", "expects one IN", err);
    if (!LoadForCli("check", args[0], err))
        return EXIT_FILE;

    const AnswerJudgement judgement = JudgeAnswer(board, BoardAnalysis());
    out << "check=" << AnswerVerdictName(judgement.verdict) << " mark=" << judgement.mark.x << ','
        << judgement.mark.y << '\n';
    return EXIT_OK;
}

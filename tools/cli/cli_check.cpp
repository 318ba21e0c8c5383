/*
 * Judges the board in one puzzle file against a fresh analysis of it and prints the verdict with
 * the position it points at.
 */
#include <ostream>

#include "board/board_document.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "solver/answer_check.h"

int RunCheck(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    CliArgs files;
    TimeLimit limit;
    if (const int status = ReadFilesAndTimeLimit("check", args, files, limit, err); status != EXIT_OK)
        return status;
    if (files.size() != 1)
        return UsageError("check", "expects one IN", err);
    if (!LoadForCli("check", files[0], err))
        return EXIT_FILE;

    PuzzleAnalyser analyser;
    const AnswerJudgement judgement = JudgeAnswer(board, analyser.Analyse(board, StartTimeLimit(limit)));
    out << "check=" << AnswerVerdictName(judgement.verdict) << " mark=" << judgement.mark.x << ','
        << judgement.mark.y << '\n';
    // Whatever the verdict, the status is the same: it tells that the check ran, not how the
    // answer did.
    return EXIT_OK;
}

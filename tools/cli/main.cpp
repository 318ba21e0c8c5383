// korvel-cli: look at, solve, generate, render and print puzzle files from a
// terminal.
#include <cstring>
#include <iostream>

#include "cli_commands.h"

namespace {

// The one list of commands: FindCommand searches it, PrintOverview lists it in this order and main
// runs the function at the end of a row. A new row therefore needs no other change here to be
// found, listed and explained. The texts must suit the printing code: a summary has no final full
// stop or line feed, because PrintCommandHelp adds both, while details bring their own line feeds.
// Details may be empty but not null. Numbers in the texts, such as the 5000 tries or the exit
// statuses, are typed in and do not follow the constants in the code.
const CliCommand commands[] = {
    {"info", "FILE", "show a puzzle file's header and a text picture of its board", "", RunInfo},
    {"solve", "IN [OUT] [--show]", "run the automatic solver on IN, print its verdict, save the result to OUT",
        "Loads IN in whatever mode it was saved and solves it as the window's auto-solve button does.\n"
        "Prints one line 'status=S mark=X,Y': S is 0 (solved), 1 (contradictory; X,Y is the lattice\n"
        "position circled on screen), 2 (beyond the solver). --show also prints the solved board.\n"
        "OUT, when given, receives the result in auto-solved mode.\n",
        RunSolve},
    {"analyse", "IN... [--first OUT1] [--second OUT2] [--show] [--settled] [--jobs N] [--time-limit SECONDS]",
        "count the divisions of IN's puzzle (0, 1, or 2 for two or more) and grade a unique one",
        "Prints one line 'solutions=S difficulty=D'. S is 0 (no division), 1 (exactly one) or 2 (two\n"
        "or more). For one division D tells how the automatic solve fares: deduction (it solves the\n"
        "puzzle without trials), trial (it needs the trial step) or search (it gives up, and only the\n"
        "analysis finds the division); otherwise D is '-'. The count is exact on every board a file can\n"
        "hold. OUT1 and OUT2 receive the first and second division as a solved board (auto-solved\n"
        "mode); --show prints them, marking with * the cells where the two differ.\n"
        "--time-limit bounds each analysis: one that reaches it prints 'solutions=unknown\n"
        "difficulty=-', writes and shows nothing, and still exits 0. Without it there is no limit.\n"
        "With several files, prints one line per file in the order given, 'IN: solutions=S\n"
        "difficulty=D', or 'IN: error: reason' for a file that cannot be read, and exits 2 if any\n"
        "could not. They are analysed on N threads at once (--jobs, the number of cores unless\n"
        "given); the output is the same for every N. --first, --second, --show and --settled take one\n"
        "IN only. --settled adds ' open=N' to the line: N cells are open, given to different dots by\n"
        "two divisions, and the rest settled, given to the same dot by every division (with no\n"
        "division every cell is open); 'open=unknown' once the time limit is reached. With --show the\n"
        "pictures then mark the open cells with ? instead.\n",
        RunAnalyse},
    {"check", "IN [--time-limit SECONDS]", "judge the hand solution in IN against its puzzle's one division",
        "Prints one line 'check=S mark=X,Y'. S is correct (every boundary is a wall and no mark is\n"
        "wrong), incomplete (no mark is wrong, but boundaries are missing), wrong (X,Y is the lattice\n"
        "position of the first wrong mark, x outer, y inner), ambiguous (the puzzle has two divisions\n"
        "or more), unsolvable (it has none) or unknown (the analysis reached --time-limit). A mark is\n"
        "wrong when it is a wall inside a block, an open mark on a boundary, or a cell shaded in the\n"
        "other colour than its block's dot. X,Y is 0,0 unless S is wrong. The window's answer check\n"
        "judges the same way.\n",
        RunCheck},
    {"hint", "IN OUT [--time-limit SECONDS]",
        "add the next wall of IN's hand solution as the window's hint does, name its rule, save to OUT",
        "Prints one line 'hint=S mark=X,Y rule=R'. S is wall: X,Y is the edge of a wall that the\n"
        "earliest step of deduction from the correct walls in IN adds, the one nearest the last move\n"
        "(the board's centre before any move), and OUT receives IN with that wall drawn as a solving\n"
        "move (one more move in the history; a file in creation mode starts solving first). common: the\n"
        "puzzle has two divisions or more, and X,Y is a wall that every one of them has, found by\n"
        "deduction from the dots; OUT is written as for wall. wrong: X,Y is the first wrong mark, as\n"
        "check names it. none: the solution is complete. ambiguous (and deduction finds no common wall)\n"
        "or unsolvable: nothing to hint at. unknown: the analysis reached --time-limit. OUT is written\n"
        "for wall and common only; X,Y is 0,0 for none, ambiguous, unsolvable and unknown.\n"
        "R names the rule that finds the wall: seeding (between the cells around two dots), between\n"
        "(between cells two blocks already hold), symmetry (the mirror of a wall through a dot), reach\n"
        "(beside a cell only one block can reach), expansion (beside the one cell a piece of a block\n"
        "can grow into), trial (the other way leads to a contradiction), analysis (deduction stalls;\n"
        "a boundary of the one division). R is - when S is not wall or common.\n",
        RunHint},
    {"suggest", "IN [OUT] [--time-limit SECONDS]",
        "find one more dot that leaves IN's puzzle with exactly one division",
        "Prints one line 'suggest=X,Y': a white dot at lattice position X,Y (a cell, an edge or a\n"
        "vertex, x outer, y inner as solve prints marks) leaves exactly one division, as analyse counts\n"
        "it; or 'suggest=none' when no single dot does. When several positions do, the one inside the\n"
        "largest area of open cells (see analyse --settled) is taken, then the first in that order.\n"
        "OUT, when given, receives IN with that dot added, in creation mode; it is not written for none.\n"
        "--time-limit bounds the whole search: once reached it prints 'suggest=unknown'.\n",
        RunSuggest},
    {"generate", "W H OUT [--seed N] [--difficulty deduction|trial|search] [--any] [--count K] [--jobs J]",
        "make a puzzle of W x H cells with exactly one solution and save it to OUT",
        "Divides the board at random into point-symmetric blocks and puts each block's dot, white or\n"
        "black, at its centre of symmetry, until the analysis finds exactly one division. With\n"
        "--difficulty the puzzle also has that grade (see analyse). --any keeps the first random\n"
        "division, whose solution need not be unique. The puzzle is saved in creation mode. The same\n"
        "seed always gives the same puzzle; without --seed a random one is taken. Exits 4 when no\n"
        "puzzle of the kind asked for turns up in 5000 tries, as on tiny boards.\n"
        "With --count, OUT is a folder, created if missing, that receives K puzzles of seeds N, N+1,\n"
        "..., named by size, grade and seed: 10x10-trial-000123.kvs. The grade is the one asked for,\n"
        "else the one the puzzle has; 'any' with --any. The puzzles are made on J threads at once\n"
        "(--jobs, the number of cores unless given) and are the same, byte for byte, for every J.\n"
        "Prints 'seed=S: error: ...' for a seed without a puzzle and 'FILE: error: reason' for a\n"
        "file that cannot be written, in seed order, then 'size=WxH puzzles=P seeds=N-M'. On a\n"
        "terminal, stderr shows the progress. Exits 2 if a file could not be written, else 4 if a\n"
        "seed gave no puzzle.\n",
        RunGenerate},
#ifdef KORVEL_CLI_PAINTS
    {"render", "IN OUT.png", "paint IN as the window shows it, into a PNG image",
        "The image is the size of the window's scrollable area for the board. It shows the board,\n"
        "the mode label and the buttons of the mode saved in IN; a file holds no message, so the\n"
        "message line is blank. Needs no display.\n",
        RunRender},
    {"print", "IN OUT.pdf", "write the printed page of IN as a one-page PDF",
        "The page is A4 with no margins: the title, the cell grid, the shading, the walls and the\n"
        "dots, as the program prints them. Needs no display.\n",
        RunPrint},
#endif
};

// Finds a row by its exact name, case included, so "Solve" and "sol" match nothing. The pointer
// leads into the static table: it stays valid for the whole run and is not to be freed. The result
// is null for an unknown name, which both callers check before using it. The render and print rows
// exist only when KORVEL_CLI_PAINTS is defined; without it those names are unknown too.
const CliCommand* FindCommand(const char* name)
{
    // The reference matters: with a copy, the address returned below would be that of a loop
    // variable already gone.
    for (const CliCommand& command : commands)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

// The stream is the caller's choice: main passes stdout when help was asked for and stderr when
// the command line was wrong, so a mistake puts no help text into piped output.
void PrintOverview(std::ostream& out)
{
    out << "Usage: korvel-cli COMMAND ARGS...\n\n"
           "Works with puzzle files (.kvs) of the Korvel puzzle tool.\n\n"
           "Commands:\n";
    // Each command takes two lines, for example "  info FILE" and below it the summary, indented
    // by six spaces.
    for (const CliCommand& command : commands)
        out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
    // These numbers are plain text, so a change to an EXIT_ constant has to be repeated here.
    out << "\nkorvel-cli help COMMAND tells more about one command.\n"
           "Exit status:\n"
           "  0  success\n"
           "  1  usage error: unknown command or option, wrong arguments\n"
           "  2  a file cannot be read, is not a puzzle file the program accepts, or cannot be\n"
           "     written; one line 'korvel-cli COMMAND: PATH: reason' on stderr, or for a batch\n"
           "     'PATH: error: reason' among its lines on stdout\n"
           "  3  an internal error of the program; one line 'korvel-cli COMMAND: internal error: ...'\n"
           "  4  generate found no puzzle of the kind asked for\n"
           "An analysis stopped by --time-limit is no error: it reports 'unknown' and exits 0.\n";
}

// Prints the usage line, the summary as a sentence and then the details. Both "help COMMAND" and a
// command called with a request for help end up here, so the two give the same text.
void PrintCommandHelp(const CliCommand& command, std::ostream& out)
{
    out << "Usage: korvel-cli " << command.name << ' ' << command.usage << "\n\n"
        << command.summary << ".\n";
    // Looks at the first character, so an empty text, as info has, also drops the blank line
    // before it.
    if (*command.details)
        out << '\n' << command.details;
}

} // namespace

// Settles the cases that need no command first, then looks up the command, then runs it. Requests
// for help return EXIT_OK and print to stdout; a missing or unknown command returns EXIT_USAGE and
// prints to stderr.
int main(int argc, char** argv)
{
    // Has to come first: without arguments argv[1] is a null pointer, which strcmp below must not
    // be given.
    if (argc < 2) {
        PrintOverview(std::cerr);
        return EXIT_USAGE;
    }
    const char* name = argv[1];
    // Seen only in the command's place; the same words after a command are left to WantsHelp.
    if (std::strcmp(name, "-h") == 0 || std::strcmp(name, "--help") == 0) {
        PrintOverview(std::cout);
        return EXIT_OK;
    }
    // "help" is handled here and has no row in the table, so it is missing from the command list
    // and "help help" reports an unknown command.
    if (std::strcmp(name, "help") == 0) {
        // The program name and "help" itself make up two of the count, so "korvel-cli help solve"
        // has argc 3 and its topic in argv[2]. Words after the topic are ignored.
        if (argc < 3) {
            PrintOverview(std::cout);
            return EXIT_OK;
        }
        const CliCommand* command = FindCommand(argv[2]);
        // One line is enough here; an unknown name in the command's place also brings the whole
        // overview.
        if (!command) {
            std::cerr << "korvel-cli: unknown command '" << argv[2] << "'\n";
            return EXIT_USAGE;
        }
        PrintCommandHelp(*command, std::cout);
        return EXIT_OK;
    }
    const CliCommand* command = FindCommand(name);
    // Also keeps the null result from being dereferenced when the command is run.
    if (!command) {
        std::cerr << "korvel-cli: unknown command '" << name << "'\n";
        PrintOverview(std::cerr);
        return EXIT_USAGE;
    }
    // The command gets only what follows its name: "korvel-cli solve a.kvs --show" passes "a.kvs"
    // and "--show". With argc 2 both pointers are equal and the list is empty, which leaves it to
    // the command to report missing files.
    const CliArgs args(argv + 2, argv + argc);
    // Asked before the command runs, so a request for help loads and writes no puzzle file, and
    // wrong arguments beside it are not reported.
    if (WantsHelp(args)) {
        PrintCommandHelp(*command, std::cout);
        return EXIT_OK;
    }
    // The value returned becomes the exit status of the process. The commands write to the streams
    // passed here. ProgressLine compares the address of its stream with that of std::cerr, so
    // putting another stream in its place would turn the progress line off, even on a terminal.
    return RunGuarded(command->name, command->run, args, std::cout, std::cerr);
}

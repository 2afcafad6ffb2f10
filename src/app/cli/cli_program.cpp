// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/cli_program.h"

namespace tessaly::cli {

// Each call builds a new Program. cliProgram adds every registered subcommand to it and sorts
// them.
options::Program programTexts() {
  options::Program program;
  // This name also opens the fallback usage line that failUsage prints when no subcommand is
  // running.
  program.main.name = QStringLiteral("tessaly-cli");
  program.main.summary = QStringLiteral("Finds and reclaims disk space from the command line.");
  program.main.description = QStringLiteral(
      "Each subcommand runs one tool of the desktop program tessaly(1) without its window: duplicate files, file "
      "hogs, files by date, folder hogs, statistics, quick clean, the internet cache, file details, and the removal, "
      "archiving and restoring of files. Results go to standard output, messages and progress to standard error.");
  // The synopsis is printed after the name with one space between them, so the usage line reads
  // "Usage: tessaly-cli COMMAND [OPTION]... [OPERAND]...".
  program.synopsis = QStringLiteral("COMMAND [OPTION]... [OPERAND]...");
  // The program itself has only --help and --version. Each subcommand's own --help is added to its
  // table in commands().
  program.main.options = {options::helpOption(), options::versionOption()};
  // Each section is a title, a text whose paragraphs are parted by "\n\n", and a flag that is true
  // here only for Exit status. In the source "\\\\" becomes the two characters "\\" in the text,
  // showing how a backslash is escaped in a cell.
  program.sections = {
      {QStringLiteral("Output"),
       QStringLiteral(
           "The listings (cache-files, cache-folders, details, duplicates, file-hogs, files-accessed, folder-hogs, "
           "quick-clean, stats) write their results in one of three forms.\n\n"
           "Text, the default: a heading line, then one line per row with the cells parted by tabs. It is the same "
           "under every locale: sizes and counts are whole numbers without separators, dates are YYYY-MM-DD, times "
           "HH:MM:SS on the 24-hour clock, file types are named in English. In every cell a backslash is written "
           "\\\\, a tab \\t and a line feed \\n, so each row is one line; every other byte of a name is "
           "written as it is, bytes that are not UTF-8 included. duplicates begins each row with the number of its "
           "group (Group); with --keep the last column (Mark) says marked or unmarked. stats writes sections, each "
           "after a line with its title in brackets. --human writes numbers, dates and times as the windows show "
           "them, in the user's locale.\n\n"
           "-0: only the paths, each ended by a NUL byte; in duplicates each group ends with one more NUL.\n\n"
           "--json: one JSON document, {\"format\": \"tessaly-cli\", \"version\": 1, \"command\": ...} with "
           "\"files\" (duplicates: \"match\", \"verified\" and \"groups\", each with its \"id\" and "
           "\"files\"; folder-hogs and cache-folders: \"folders\"; stats: its sections as numbers). A file "
           "carries \"path\", \"bytes\", \"disk_bytes\", \"device\", \"inode\", \"modified\" (ISO 8601 "
           "local time with its offset), \"modified_ns\" (nanoseconds since the epoch), \"accessed\", "
           "\"created\" and \"marked\" (what a plan made of the document removes: for duplicates the files "
           "--keep marks, for the other listings every file). A byte of a name that is not UTF-8 is written as "
           "the escape \\udcXX, which Python's os.fsencode turns back into that byte."),
       false},
      {QStringLiteral("Standard input"),
       QStringLiteral("A lone - among the files or folders stands for the paths read from standard input, one a "
                      "line, or each ended by a NUL with -0. A folder named - is given as ./-."),
       false},
      {QStringLiteral("Exit status"),
       QStringLiteral("0: done.\n\n1: done, but something failed or was left: a folder that could not be opened, a "
                      "file that could not be read, a file that stayed.\n\n2: a wrong command line or a refusal; "
                      "nothing was done."),
       true},
      {QStringLiteral("Environment"),
       QStringLiteral("XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME: where the settings "
                      "($XDG_CONFIG_HOME/tessaly/registry.ini), the safe harbor list "
                      "($XDG_DATA_HOME/tessaly/folders.txt) and the trash are, as in tessaly(1)."),
       false},
      {QStringLiteral("See also"), QStringLiteral("tessaly(1)"), false},
  };
  // The texts describe what the subcommands write. Nothing here checks them against it, so a
  // change to an output format needs a matching change in this text.
  return program;
}

}  // namespace tessaly::cli

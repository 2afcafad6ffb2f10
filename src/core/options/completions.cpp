// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/options/completions.h"

#include "core/options/command_line.h"

namespace tessaly::options {
namespace {

// A shell word in single quotes; a quote inside ends the quoting, is escaped and starts it again.
QString singleQuoted(const QString& text) {
  QString quoted = text;
  // Inside single quotes, '\'' closes the quote, adds an escaped quote and reopens it. For
  // example, it's becomes 'it'\''s'.
  quoted.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + quoted + u'\'';
}

QString header(const QString& shell, const QString& program) {
  return QStringLiteral("# %1 completion for %2, made from its option table at build time.\n").arg(shell, program);
}

// A dash cannot be used as-is in the shell function name, so "tessaly-cli" becomes "_tessaly_cli".
QString functionName(const QString& program) {
  QString name = program;
  name.replace(u'-', u'_');
  return u'_' + name;
}

// --- bash ---

QString bashReply(Completion completion, const QStringList& choices) {
  // Nothing returns from the function and leaves COMPREPLY empty. For files and folders, compopt
  // -o filenames makes bash treat the matches as paths.
  switch (completion) {
    case Completion::Nothing: return QStringLiteral("return");
    case Completion::File:
      return QStringLiteral("compopt -o filenames; mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")");
    case Completion::Folder:
      return QStringLiteral("compopt -o filenames; mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")");
    case Completion::Choice:
      return QStringLiteral("mapfile -t COMPREPLY < <(compgen -W %1 -- \"$cur\")")
          .arg(singleQuoted(choices.join(u' ')));
  }
  // Reached only for a value outside the enum's named cases.
  return QStringLiteral("return");
}

// The completion of one command's words: the value after an option, the options, the operands.
QString bashCommandBody(const Command& command, const QString& indent) {
  QString body;
  QStringList words;
  QString valueCases;
  for (const Option& option : command.options) {
    // Holds "-x" (when there is a letter) and then "--name". The same forms are offered as option
    // words and joined with "|" into the case pattern.
    QStringList typed{typedName(option.name)};
    if (!option.letter.isNull()) typed.prepend(QStringLiteral("-") + option.letter);
    words += typed;
    if (!option.takesValues()) continue;
    // A value without completion ends the completion here, offering nothing.
    const QString reply = option.completion == Completion::Nothing
                              ? QString()
                              : bashReply(option.completion, option.choices) + QStringLiteral("; ");
    // Emits, for example, "-m|--match) <reply>; return ;;". For a value with Nothing, the case
    // only returns, so the option's value gets no matches.
    valueCases += indent + QStringLiteral("  %1) %2return ;;\n").arg(typed.join(u'|'), reply);
  }
  // The case on $prev is written only when at least one option takes values.
  if (!valueCases.isEmpty()) body += indent + QStringLiteral("case $prev in\n") + valueCases + indent + "esac\n";
  // A word starting with a dash is offered every option form. Otherwise the operands are completed
  // by their kind, and Nothing adds no line.
  body += indent + QStringLiteral("if [[ $cur == -* ]]; then %1; return; fi\n")
                       .arg(bashReply(Completion::Choice, {words.join(u' ')}));
  if (command.operands.completion != Completion::Nothing)
    body += indent + bashReply(command.operands.completion, {}) + u'\n';
  return body;
}

// --- zsh ---

// A word of _describe or of a list of values, where a colon parts a word from its help.
QString zshEscaped(QString text) {
  // Backslashes are doubled first so that the ones added before colons are not doubled again.
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u':', QStringLiteral("\\:"));
  return text;
}

// The help of an option, between brackets.
QString zshBracketed(QString text) {
  // Backslashes are escaped first for the same reason, before the brackets get theirs.
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u'[', QStringLiteral("\\["));
  text.replace(u']', QStringLiteral("\\]"));
  return u'[' + text + u']';
}

QString zshAction(Completion completion, const QStringList& choices) {
  switch (completion) {
    case Completion::Nothing: return QStringLiteral(" ");
    case Completion::File: return QStringLiteral("_files");
    case Completion::Folder: return QStringLiteral("_files -/");
    // Each choice is escaped so a colon inside it is not read as the start of its help.
    case Completion::Choice: {
      QStringList escaped;
      for (const QString& choice : choices) escaped.append(zshEscaped(choice));
      return u'(' + escaped.join(u' ') + u')';
    }
  }
  return QStringLiteral(" ");
}

// Adds one ":VALUE:action" per value, so "--between N M" gets two argument specs. Only the help's
// first sentence goes into the brackets.
QString zshOptionSpec(const Option& option) {
  QString arguments;
  for (const QString& value : option.values)
    arguments += u':' + value + u':' + zshAction(option.completion, option.choices);
  const QString description = zshBracketed(firstSentence(option.help));
  // The "=" tells _arguments that the value may be attached as "--name=VALUE" or given as the next
  // word.
  const QString longForm = typedName(option.name) + (option.takesValues() ? QStringLiteral("=") : QString());
  // An option without a letter is a single quoted spec, for example '--null[help]'.
  if (option.letter.isNull()) return singleQuoted(longForm + description + arguments);
  const QString shortForm =
      QStringLiteral("-") + option.letter + (option.takesValues() ? QStringLiteral("+") : QString());
  // Produces, for example, '(-x --name)'{-x+,--name=}'[help]:N:_files'. The parenthesised list
  // stops one form being offered after the other, the braces expand to one spec per form, and "+"
  // lets the value follow the letter directly or as the next word.
  return singleQuoted(QStringLiteral("(-%1 %2)").arg(option.letter).arg(typedName(option.name))) + u'{' + shortForm +
         u',' + longForm + u'}' + singleQuoted(description + arguments);
}

// By default, -s lets single-letter options be stacked and -S makes "--" end the options.
QString zshArguments(const Command& command, const QString& indent, const QString& flags = QStringLiteral("-s -S")) {
  QString text = indent + QStringLiteral("_arguments ") + flags;
  for (const Option& option : command.options) text += QStringLiteral(" \\\n") + indent + "  " + zshOptionSpec(option);
  // Operands become one repeated "*:synopsis:action" spec, which is left out when they have no
  // completion.
  if (command.operands.completion != Completion::Nothing)
    text += QStringLiteral(" \\\n") + indent + "  " +
            singleQuoted(QStringLiteral("*:") + command.operands.synopsis + u':' +
                         zshAction(command.operands.completion, {}));
  return text + u'\n';
}

// --- fish ---

QString fishQuoted(QString text) {
  // Inside fish single quotes only the backslash and the quote itself need escaping.
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u'\'', QStringLiteral("\\'"));
  return u'\'' + text + u'\'';
}

QString fishValues(Completion completion, const QStringList& choices) {
  switch (completion) {
    // -x marks a value with no file completion. -r -F requires a value and offers files for it.
    case Completion::Nothing: return QStringLiteral(" -x");
    case Completion::File: return QStringLiteral(" -r -F");
    case Completion::Folder: return QStringLiteral(" -x -a '(__fish_complete_directories)'");
    case Completion::Choice: return QStringLiteral(" -x -a ") + fishQuoted(choices.join(u' '));
  }
  return QStringLiteral(" -x");
}

// Every line carries the condition, so a command's options are offered only where that condition
// holds.
QString fishCommand(const QString& program, const QString& condition, const Command& command) {
  const QString start = QStringLiteral("complete -c ") + program + condition;
  QString text;
  for (const Option& option : command.options) {
    text += start;
    if (!option.letter.isNull()) text += QStringLiteral(" -s ") + option.letter;
    text += QStringLiteral(" -l ") + option.name;
    if (option.takesValues()) text += fishValues(option.completion, option.choices);
    text += QStringLiteral(" -d ") + fishQuoted(firstSentence(option.help)) + u'\n';
  }
  // The script begins with "complete -c NAME -f", so file operands must switch file completion
  // back on with -F. Choice operands and those with Nothing get no line.
  if (command.operands.completion == Completion::File) text += start + QStringLiteral(" -F\n");
  if (command.operands.completion == Completion::Folder)
    text += start + QStringLiteral(" -a '(__fish_complete_directories)'\n");
  return text;
}

}  // namespace

QString bashCompletion(const Program& program) {
  const QString function = functionName(program.main.name);
  QString script = header(QStringLiteral("bash"), program.main.name) + function + QStringLiteral("() {\n") +
                   QStringLiteral("  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n");
  // Without commands the main body is the whole function. Otherwise the first word completes main
  // options or command names, and later words dispatch on the command in COMP_WORDS[1].
  if (program.commands.empty()) {
    script += bashCommandBody(program.main, QStringLiteral("  "));
  } else {
    QStringList names;
    for (const Command& command : program.commands) names.append(command.name);
    script += QStringLiteral("  if (( COMP_CWORD == 1 )); then\n");
    script += bashCommandBody(program.main, QStringLiteral("    "));
    // At the first word, a word that does not start with a dash ends with the list of command
    // names.
    script += QStringLiteral("    %1\n    return\n  fi\n").arg(bashReply(Completion::Choice, {names.join(u' ')}));
    script += QStringLiteral("  case ${COMP_WORDS[1]} in\n");
    for (const Command& command : program.commands)
      script += QStringLiteral("    %1)\n").arg(command.name) + bashCommandBody(command, QStringLiteral("      ")) +
                QStringLiteral("      ;;\n");
    script += QStringLiteral("  esac\n");
  }
  // complete -F binds the function to the program's name.
  return script + QStringLiteral("}\ncomplete -F %1 %2\n").arg(function, program.main.name);
}

QString zshCompletion(const Program& program) {
  const QString name = program.main.name;
  QString script = QStringLiteral("#compdef %1\n").arg(name) + header(QStringLiteral("zsh"), name);
  // Without commands a single _arguments call describes everything.
  if (program.commands.empty()) return script + zshArguments(program.main, {});
  QString describe;
  QString dispatch;
  for (const Command& command : program.commands) {
    // A _describe entry is "name:summary", so both parts are escaped to keep colons in them from
    // being taken as the separator.
    describe += QStringLiteral("    ") +
                singleQuoted(zshEscaped(command.name) + u':' + zshEscaped(firstSentence(command.summary))) + u'\n';
    dispatch += QStringLiteral("        %1)\n").arg(command.name) +
                zshArguments(command, QStringLiteral("          ")) + QStringLiteral("          ;;\n");
  }
  script += QStringLiteral("local curcontext=$curcontext state line\n");
  // -C lets _arguments set curcontext and state for the "->command" and "->argument" actions. chop
  // removes the trailing newline so more specs can be continued onto the same command.
  QString arguments = zshArguments(program.main, {}, QStringLiteral("-C -s -S"));
  arguments.chop(1);
  // "*::" narrows words to the words after the command, so $words[1] in the dispatch below is the
  // command name.
  script += arguments + QStringLiteral(" \\\n  '1:command:->command' \\\n  '*::argument:->argument'\n");
  script += QStringLiteral("case $state in\n  command)\n    local -a commands\n    commands=(\n") + describe +
            QStringLiteral("    )\n    _describe -t commands command commands\n    ;;\n");
  script +=
      QStringLiteral("  argument)\n    case $words[1] in\n") + dispatch + QStringLiteral("    esac\n    ;;\nesac\n");
  return script;
}

QString fishCompletion(const Program& program) {
  const QString name = program.main.name;
  // "-f" turns off file completion for the program as a whole; operands that are files turn it
  // back on.
  QString script = header(QStringLiteral("fish"), name) + QStringLiteral("complete -c %1 -f\n").arg(name);
  if (program.commands.empty()) return script + fishCommand(name, {}, program.main);
  // __fish_use_subcommand holds only while no command has been typed, so the main options and the
  // command names are offered just then.
  const QString atStart = QStringLiteral(" -n __fish_use_subcommand");
  script += fishCommand(name, atStart, program.main);
  for (const Command& command : program.commands)
    script += QStringLiteral("complete -c %1%2 -a %3 -d %4\n")
                  .arg(name, atStart, command.name, fishQuoted(firstSentence(command.summary)));
  // Each command's options are offered once __fish_seen_subcommand_from finds that command on the
  // line.
  for (const Command& command : program.commands)
    script += fishCommand(name, QStringLiteral(" -n '__fish_seen_subcommand_from %1'").arg(command.name), command);
  return script;
}

}  // namespace tessaly::options

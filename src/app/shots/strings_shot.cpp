// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>

#include "app/shots/inspect_shots.h"
#include "app/shots/shot_scenario.h"
#include "core/common/extract_strings.h"
#include "ui/inspect/view_window.h"

namespace tessaly::shots {
namespace {

// Passed to extractStrings as the shortest and longest string lengths.
constexpr int kShortestString = 5;
constexpr int kLongestString = 100;

const bool registered = registerShot(
    {QStringLiteral("strings"), QStringLiteral("The strings window of a small Windows program."),
     [](ShotContext& context) -> std::vector<QWidget*> {
       // The program's version texts are UTF-16; its messages are plain bytes.
       const QString program = writeSampleProgram(context.workFolder());
       QFile file(program);
       // Five texts joined with a NUL byte between each pair.
       const QByteArray messages =
           QByteArrayList{"This program cannot be run in DOS mode.", "Could not open file ", "Search string not found",
                          "Tessaly sample program 3.1", "Copyright 1999 Quornel Corporation"}
               .join('\0');
       // Append keeps the program writeSampleProgram wrote and adds the texts after it, a NUL
       // before and after so none runs into the program's last bytes; if opening fails the program
       // is left as written.
       if (file.open(QIODevice::Append)) file.write('\0' + messages + '\0');
       // Closed so the appended bytes reach the file before extractStrings reads it by its path.
       file.close();
       const QString strings = context.workFolder() + QStringLiteral("/strings.txt");
       // The result goes to strings.txt in the work folder, which the view window then opens.
       extractStrings(program, strings, kShortestString, kLongestString);
       return {new TfrmView(strings, nullptr, ViewerRole::Strings)};
     }});

}  // namespace
}  // namespace tessaly::shots

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/grid/report_commands.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>

#include "core/grid/grid_text.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

class ReportCommandsTest : public ::testing::Test {
 protected:
  // The commands read the table, a title and the name lines through callbacks; here the name lines
  // come from column 0, and the first name contains HTML special characters.
  ReportCommandsTest()
      : commands_({[this]() -> const ResultTable& { return grid_; },
                   [] { return QStringLiteral("Files before 1/1/2001"); }, [this] { return columnLines(grid_, 0); }},
                  nullptr) {
    grid_.headings = {QStringLiteral("Filename"), QStringLiteral("Size")};
    for (const char* name : {"a<b>&c.txt", "b.txt", "c.txt"}) {
      grid_.rows.push_back({{QString::fromUtf8(name), QStringLiteral("1")}});
    }
  }

  // Empty when the file can't be opened, for example when it was never written.
  QByteArray read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  ResultTable grid_;
  ReportCommands commands_;
  testkit::ScriptedDialogs dialogs_;
  testkit::TempTree tree_;
};

TEST_F(ReportCommandsTest, TheMenuGetsPrintClipboardAndWebPage) {
  QMenu menu;
  // The label is used exactly as given, trailing space included, as the first Clipboard item.
  commands_.addTo(&menu, QStringLiteral("Folder names "));
  const QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), QStringLiteral("Print"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("Clipboard"));
  ASSERT_TRUE(items[1]->menu());
  const QList<QAction*> clipboard = items[1]->menu()->actions();
  ASSERT_EQ(clipboard.size(), 2);
  EXPECT_EQ(clipboard[0]->text(), QStringLiteral("Folder names "));
  EXPECT_EQ(clipboard[1]->text(), QStringLiteral("Entire grid separated by tabs"));
  EXPECT_EQ(items[2]->text(), QStringLiteral("Web page"));
}

TEST_F(ReportCommandsTest, ThreeDataRowsGiveThreeNameLinesAndFourGridLinesEachEndedByCrLf) {
  commands_.copyNamesAction()->trigger();
  const QString names = QGuiApplication::clipboard()->text();
  EXPECT_EQ(names, QStringLiteral("a<b>&c.txt\r\nb.txt\r\nc.txt\r\n"));
  // One line per row, each ending with CRLF, so three rows give three.
  EXPECT_EQ(names.count(QStringLiteral("\r\n")), 3);

  commands_.copyGridAction()->trigger();
  const QString all = QGuiApplication::clipboard()->text();
  EXPECT_EQ(all, QStringLiteral("Filename\tSize\r\na<b>&c.txt\t1\r\nb.txt\t1\r\nc.txt\t1\r\n"));
  // Headings plus three rows give four CRLF line ends, with a tab between cells.
  EXPECT_EQ(all.count(QStringLiteral("\r\n")), 4);
}

TEST_F(ReportCommandsTest, TheWebPageReplacesTheChosenFileAndCancelWritesNothing) {
  const QString page = tree_.file(QStringLiteral("save.htm"), QByteArray("old page, much longer than nothing"));
  // The chosen file already exists with longer content; after saving it must hold only the BOM and
  // the page, with nothing of the old text left at the end.
  dialogs_.chooseText(page);
  commands_.webPageAction()->trigger();
  EXPECT_EQ(read(page), kUtf8ByteOrderMark + gridAsWebPage(grid_).toUtf8());
  // Names are escaped in the page.
  EXPECT_TRUE(read(page).contains("a&lt;b&gt;&amp;c.txt"));
  ASSERT_FALSE(dialogs_.shown().isEmpty());
  EXPECT_EQ(dialogs_.shown().last().caption, QStringLiteral("Save file listing as web page"));

  const QString untouched = tree_.file(QStringLiteral("keep.htm"), QByteArray("keep"));
  // An empty choice means the dialog was cancelled: nothing is written and no error is shown.
  dialogs_.chooseText(QString());
  commands_.saveWebPage();
  EXPECT_EQ(read(untouched), QByteArray("keep"));
  EXPECT_TRUE(dialogs_.texts(MessageStyle::Error).isEmpty());
}

TEST_F(ReportCommandsTest, TheSaveDialogAsksForAnHtmFile) {
  const FileDialogRequest request = webPageSaveRequest();
  EXPECT_EQ(request.defaultName, QStringLiteral("save.htm"));
  EXPECT_EQ(request.defaultExtension, QStringLiteral(".htm"));
  EXPECT_EQ(request.filters, (QStringList{"HTM files (*.htm)", "HTML files (*.html)", "All files (*)"}));
}

TEST_F(ReportCommandsTest, AWebPageThatCannotBeWrittenIsReported) {
  // The folder "gone" doesn't exist, so the save fails and the error names the chosen path.
  const QString page = tree_.path(QStringLiteral("gone/save.htm"));
  dialogs_.chooseText(page);
  commands_.saveWebPage();
  EXPECT_EQ(dialogs_.texts(MessageStyle::Error), QStringList{QStringLiteral("Couldn't save ") + page});
}

TEST_F(ReportCommandsTest, PrintingShowsThePrintDialogAndPrintsOnlyWhenConfirmed) {
  const QString pdf = tree_.path(QStringLiteral("report.pdf"));
  // Printing goes to a PDF file, so whether a file exists shows whether anything was printed.
  commands_.printer().setOutputFormat(QPrinter::PdfFormat);
  commands_.printer().setOutputFileName(pdf);

  dialogs_.printerAccepted(false);
  commands_.printAction()->trigger();
  // A rejected print dialog prints nothing.
  EXPECT_FALSE(QFile::exists(pdf));

  dialogs_.printerAccepted(true);
  commands_.printAction()->trigger();
  EXPECT_TRUE(read(pdf).startsWith("%PDF"));
  EXPECT_TRUE(dialogs_.texts(MessageStyle::Error).isEmpty());
}

}  // namespace
}  // namespace tessaly

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspect/details_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/shots/pe_image_builder.h"
#include "inspect/details_host.h"
#include "support/recording_desktop.h"
#include "support/scripted_dialogs.h"
#include "support/temp_tree.h"
#include "ui/inspect/icon_file.h"
#include "ui_inspect/inspect_test_helpers.h"

namespace tessaly {
namespace {

using testkit::ScriptedDialogs;
using testkit::TempTree;

// Tests the file details window by writing files into a temporary tree, opening TfrmDetails on
// them and checking its labels, version box, size, buttons, printed report and icon. The fixture's
// ScriptedDialogs and RecordingDesktop record the message boxes shown and the files handed to the
// desktop, so tests can assert on them. imageOf renders an icon at 32x32 so that two icons can be
// compared pixel by pixel. IconTheme replaces the process-wide icon theme with a one-icon theme
// and puts the old one back when it is destroyed, so it must outlive every icon lookup that relies
// on it.
QImage imageOf(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

class DetailsWindowTest : public ::testing::Test {
 protected:
  // Builds an executable image carrying two version strings and writes it as tool.exe, giving a
  // file whose details include the version box.
  QString program() {
    samples::PeRequest request;
    request.strings = {{"CompanyName", "Quornel Corporation"}, {"FileVersion", "3.1.0.7"}};
    return tree.file(QStringLiteral("tool.exe"), samples::buildPe(request).bytes);
  }

  TempTree tree;
  ScriptedDialogs dialogs;
  testkit::RecordingDesktop desktop;
  testkit::DetailsHost host;
};

TEST_F(DetailsWindowTest, ATextFileShowsItsRowsWithoutAVersionBoxInAShorterWindow) {
  // 4,097 bytes is one more than the 4,096-byte cluster, so the file needs two clusters: 4097 /
  // 4096 rounded up is 2.
  const QString path = tree.file(QStringLiteral("notes.txt"), QByteArray(4097, 'x'));
  TfrmDetails text(path, nullptr);
  EXPECT_EQ(text.windowTitle(), "File Details");
  EXPECT_EQ(text.lblName->text(), path);
  EXPECT_EQ(text.lblType->text(), "Text Document");
  EXPECT_EQ(text.lblSize->text(), "4,097 bytes");
  EXPECT_EQ(text.lblClusters->text(), "Cluster size: 4,096  Clusters used : 2");
  // The file was written moments ago, so its modification time falls on the current day.
  EXPECT_TRUE(text.lblModified->text().endsWith("  Today"));
  EXPECT_TRUE(text.memVersion->isHidden());

  TfrmDetails withVersion(program(), nullptr);
  EXPECT_FALSE(withVersion.memVersion->isHidden());
  // The version box holds eleven "label: \t value" lines in a fixed order; fields absent from the
  // built image, such as special build info, still appear with an empty value.
  const QStringList lines = withVersion.memVersion->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "Company: \tQuornel Corporation");
  EXPECT_EQ(lines[2], "File version: \t3.1.0.7");
  EXPECT_EQ(lines[10], "Special build info: \t");
  EXPECT_GE(withVersion.width(), 608);
  EXPECT_GE(withVersion.height(), 440);
  // Hiding the version box also makes the window shorter.
  EXPECT_LT(text.height(), withVersion.height());
}

TEST_F(DetailsWindowTest, AFileThatHasGoneLeavesTheWindowEmpty) {
  // The path is never created, so every value label stays blank and there is no version box.
  TfrmDetails details(tree.path(QStringLiteral("gone.txt")), nullptr);
  for (const QLabel* value :
       {details.lblName, details.lblType, details.lblSize, details.lblCreated, details.lblAttributes})
    EXPECT_TRUE(value->text().isEmpty());
  EXPECT_TRUE(details.memVersion->isHidden());
}

TEST_F(DetailsWindowTest, OpenHandsTheFileToTheDesktopAndReportsARefusalAndViewShowsIt) {
  const QString path = tree.file(QStringLiteral("notes.txt"), "x");
  // The desktop is run once accepting and once refusing. The path is handed over in both runs, but
  // an error box appears only on refusal. Both recorders are cleared first because the fixture's
  // members persist across iterations.
  for (const bool desktopOpens : {true, false}) {
    dialogs.clear();
    desktop.opened.clear();
    desktop.openSucceeds = desktopOpens;
    TfrmDetails details(path, nullptr);
    details.btLaunch->click();
    EXPECT_EQ(desktop.opened, QStringList{path});
    EXPECT_EQ(dialogs.texts(MessageStyle::Error), desktopOpens ? QStringList() : QStringList{"Couldn't open " + path});
  }
  TfrmDetails details(path, nullptr);
  details.btView->click();
  EXPECT_EQ(desktop.viewed, QStringList{path});
}

TEST_F(DetailsWindowTest, PrintingGivesTheReportWithItsThreeDifferentDatesAndCancelPrintsNothing) {
  const QString path = tree.file(QStringLiteral("notes.txt"), "x");
  // The first time given, in 2010, is later expected as the access date, and the second, in 2001,
  // as the modification date. The creation date stays the time of writing, so all three differ.
  tree.setTimes(QStringLiteral("notes.txt"), QDateTime(QDate(2010, 6, 1), QTime(8, 0)).toSecsSinceEpoch(),
                QDateTime(QDate(2001, 3, 14), QTime(9, 30)).toSecsSinceEpoch());
  TfrmDetails details(path, nullptr);
  const QString pdf = tree.path(QStringLiteral("details.pdf"));
  details.printer().setOutputFormat(QPrinter::PdfFormat);
  details.printer().setOutputFileName(pdf);
  // The printer dialog is declined the first time, so no PDF may appear.
  dialogs.printerAccepted(false);
  details.btPrint->click();
  EXPECT_FALSE(QFile::exists(pdf));

  dialogs.printerAccepted(true);
  details.btPrint->click();
  const QStringList printed = testkit::pdfLines(pdf);
  ASSERT_FALSE(printed.isEmpty());
  EXPECT_TRUE(printed.first().contains("File details of " + path));
  QStringList dates;
  for (const char* label : {"Creation date", "Modification date", "Access date"}) {
    const auto line = std::find_if(printed.begin(), printed.end(), [&](const QString& l) { return l.contains(label); });
    ASSERT_NE(line, printed.end()) << label;
    // section(':', 1) keeps only the text between the first and second colon, for example
    // "3/14/2001 9" from "Modification date: 3/14/2001 9:30...". That is enough for the prefix
    // checks below.
    dates.append(line->section(u':', 1).trimmed());
  }
  EXPECT_TRUE(dates[1].startsWith("3/14/2001 ")) << dates[1].toStdString();
  EXPECT_TRUE(dates[2].startsWith("6/1/2010 ")) << dates[2].toStdString();
  // The three dates are compared pairwise, so a report that repeated one date under two labels
  // would fail.
  EXPECT_NE(dates[0], dates[1]);
  EXPECT_NE(dates[1], dates[2]);
  EXPECT_NE(dates[0], dates[2]);
}

// A theme of one icon, "text-plain", a plain red square.
class IconTheme {
 public:
  // The current search paths and theme name are captured before the constructor body changes them,
  // so the destructor can restore them.
  IconTheme() : savedPaths_(QIcon::themeSearchPaths()), savedName_(QIcon::themeName()) {
    const QString folder = tree_.folder(QStringLiteral("testtheme/32x32/mimetypes"));
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(folder + QStringLiteral("/text-plain.png"));
    // The index declares a single fixed 32-pixel MimeTypes directory, so a 32x32 lookup of
    // "text-plain" finds the red square.
    tree_.file(QStringLiteral("testtheme/index.theme"),
               "[Icon Theme]\nName=testtheme\nDirectories=32x32/mimetypes\n\n"
               "[32x32/mimetypes]\nSize=32\nContext=MimeTypes\nType=Fixed\n");
    QIcon::setThemeSearchPaths({tree_.root()});
    QIcon::setThemeName(QStringLiteral("testtheme"));
  }
  ~IconTheme() {
    QIcon::setThemeSearchPaths(savedPaths_);
    QIcon::setThemeName(savedName_);
  }

 private:
  // Declared before the saved values, so it is destroyed last, after the destructor body has
  // already switched the theme away from its files.
  TempTree tree_;
  QStringList savedPaths_;
  QString savedName_;
};

TEST_F(DetailsWindowTest, IconsComeFromTheThemeWithTheProgramsOwnForFoldersAndUnknownTypes) {
  IconTheme theme;
  const QString text = tree.file(QStringLiteral("notes.txt"), "plain words\n");
  const QString archive = tree.file(QStringLiteral("data.tar"), QByteArray(1024, '\0'));
  // A folder gets the program's own directoryIcon rather than an icon from the theme.
  const QImage folderImage = imageOf(iconfile(tree.folder(QStringLiteral("folder"))));
  EXPECT_EQ(folderImage, imageOf(directoryIcon()));
  // Neither the all-zero tar nor the missing file has an icon in this theme, so both fall back to
  // noIcon.
  EXPECT_EQ(imageOf(iconfile(archive)), imageOf(noIcon()));
  EXPECT_EQ(imageOf(iconfile(tree.path(QStringLiteral("missing.xyz")))), imageOf(noIcon()));
  const QImage themed = imageOf(iconfile(text));
  // The centre pixel being red shows that the icon came from the test theme.
  EXPECT_EQ(themed.pixelColor(16, 16), QColor(Qt::red));
  // The folder icon must differ from noIcon; otherwise the equality checks above would prove
  // nothing.
  EXPECT_NE(folderImage, imageOf(noIcon()));

  TfrmDetails details(text, nullptr);
  // The window's icon label shows the same themed icon that iconfile returns.
  EXPECT_EQ(details.imgIcon->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
}

}  // namespace
}  // namespace tessaly

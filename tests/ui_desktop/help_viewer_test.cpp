// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include "platform/path_names.h"
#include "platform/xdg_paths.h"
#include "support/temp_tree.h"
#include "ui/common/help_topic.h"
#include "ui/common/help_window.h"

namespace tessaly {
namespace {

// Builds the path of a page in the installed manual folder, so these tests read the same files the
// viewer opens.
QString manualPage(const QString& page) { return platform::joinPath(platform::manualFolder(), page); }

// The pages a manual page links to, without their anchors.
QSet<QString> linkedPages(const QString& page) {
  QFile file(manualPage(page));
  // EXPECT rather than ASSERT records the failure and still returns, so an unopened page yields no
  // links instead of ending the caller's loop.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
  // Captures relative targets only: '#' stops the capture before an anchor, so
  // href="deletion.html#undo" gives "deletion.html", and ':' keeps out links with a scheme such as
  // https: or mailto:.
  static const QRegularExpression link(QStringLiteral(R"(href="([^"#:]+\.html))"));
  // A set, so a page linked several times counts once.
  QSet<QString> pages;
  for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromUtf8(file.readAll())))
    pages.insert(match.captured(1));
  return pages;
}

// The owner is shown and sized so it has a screen; viewers opened by F1 become its children and
// are found through it.
class HelpViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.resize(300, 200);
    owner.show();
  }
  // The viewer as F1 opens it over the owner.
  TfrmHelp* open(const QString& page) {
    // showHelpPage is expected to parent the viewer under the owner; findChild then returns it, or
    // null, which fails the test but is still returned.
    showHelpPage(&owner, page);
    auto* viewer = owner.findChild<TfrmHelp*>();
    EXPECT_NE(viewer, nullptr);
    return viewer;
  }

  testkit::TempXdg xdg;
  QWidget owner;
};

TEST_F(HelpViewer, OpensCentredOnItsOwnersScreenAndFitsOnIt) {
  TfrmHelp* viewer = open(QStringLiteral("safe-harbor.html"));
  const QRect screen = owner.screen()->availableGeometry();
  const QPoint offCentre = viewer->frameGeometry().center() - screen.center();
  // Up to 2 pixels in x and y together are allowed for rounding when halving odd sizes.
  EXPECT_LE(offCentre.manhattanLength(), 2);
  EXPECT_TRUE(screen.contains(viewer->frameGeometry()));
}

TEST_F(HelpViewer, EscapeClosesItAndF1ShowsItsOwnTopic) {
  TfrmHelp* viewer = open(QStringLiteral("safe-harbor.html"));
  viewer->activateWindow();
  // Key clicks reach the viewer only once it is the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::keyClick(viewer, Qt::Key_F1);
  EXPECT_EQ(viewer->browser()->source().fileName(), kHelpViewerPage);
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
}

TEST_F(HelpViewer, BackReturnsAlongTheLinksFollowedAndContentsGoesToTheFirstPage) {
  TfrmHelp* viewer = open(kContentsPage);
  QTextBrowser* browser = viewer->browser();
  EXPECT_FALSE(viewer->btBack->isEnabled());

  // Following two links, as a click on them would.
  browser->setSource(QUrl::fromLocalFile(manualPage(QStringLiteral("safe-harbor.html"))));
  // History is now contents, then safe-harbor, then edit-folder, so one Back lands on safe-harbor
  // and a second on contents.
  browser->setSource(QUrl::fromLocalFile(manualPage(QStringLiteral("edit-folder.html"))));
  ASSERT_TRUE(viewer->btBack->isEnabled());
  viewer->btBack->click();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("safe-harbor.html"));
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  // Alt+Left is a second way back and takes the last step to the first page, where Back turns
  // disabled again.
  QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(browser->source().fileName(), kContentsPage);
  EXPECT_FALSE(viewer->btBack->isEnabled());

  browser->setSource(QUrl::fromLocalFile(manualPage(QStringLiteral("deletion.html"))));
  // Contents jumps to kContentsPage from any page, whatever the history.
  viewer->btContents->click();
  EXPECT_EQ(browser->source().fileName(), kContentsPage);
}

TEST_F(HelpViewer, AMissingPageIsReportedInTheViewer) {
  // A viewer with no parent, pointed at a manual folder that does not exist.
  TfrmHelp viewer(nullptr);
  viewer.showPage(QDir::tempPath() + QStringLiteral("/no-such-manual"), kContentsPage);
  EXPECT_TRUE(viewer.browser()->toPlainText().startsWith(QStringLiteral("Help is not installed")));
}

TEST(Manual, TheContentsPageLinksEveryTopicAndEveryLinkLeadsToAPage) {
  // Only the file names of the .html files are compared, so a link holding a sub-folder counts as
  // leading nowhere.
  const QStringList pages = QDir(platform::manualFolder()).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_TRUE(pages.contains(kContentsPage));
  const QSet<QString> fromContents = linkedPages(kContentsPage);
  for (const QString& page : pages) {
    if (page != kContentsPage) {
      // Every page except the contents page must be a link target of the contents page.
      EXPECT_TRUE(fromContents.contains(page)) << page.toStdString() << " is not on the contents page";
    }
    // The contents page is checked too: each link on any page must name an existing file.
    for (const QString& target : linkedPages(page))
      EXPECT_TRUE(pages.contains(target)) << page.toStdString() << " links to a missing " << target.toStdString();
  }
}

}  // namespace
}  // namespace tessaly

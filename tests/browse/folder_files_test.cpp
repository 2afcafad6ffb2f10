// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/browse/folder_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "core/browse/browse_sorts.h"
#include "core/common/dos_time.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Collects the listed names in the order the listing holds them.
QStringList namesOf(const FolderFiles& listed) {
  QStringList names;
  for (const FoundFile& file : listed.files->files()) names.append(file.name().toString());
  return names;
}

// Folder d holds three visible regular files of 100, 20 and 3 bytes, a hidden file, a subfolder
// with a file, a hidden and a visible empty folder, and a link to b.txt.
class FolderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.file("d/b.txt", 100, 'b');
    tree.file("d/A.doc", 20, 'a');
    tree.file("d/c.TXT", 3, 'c');
    tree.file("d/.hidden.txt", 1000, 'h');
    tree.file("d/sub/inner.txt", 7, 'i');
    tree.folder("d/.cache");
    tree.folder("d/Music");
    // On this platform QFile::link makes a symbolic link, which the listings must leave out.
    QFile::link(tree.path("d/b.txt"), tree.path("d/link.txt"));
  }
  testkit::TempTree tree;
};

TEST_F(FolderFilesTest, ListsTheMatchingRegularFilesInNameOrderWithoutHiddenOnesOrLinks) {
  struct Case {
    const char* pattern;
    QStringList names;
    qint64 total;
  };
  // Totals are the sums of the matched sizes: 100 + 20 + 3 = 123 for all three files, and 100 + 3
  // = 103 for the two text files. c.TXT matching *.txt shows the match ignores case.
  const Case cases[] = {
      {"*.*", {"A.doc", "b.txt", "c.TXT"}, 123},
      {"*.txt", {"b.txt", "c.TXT"}, 103},
      {"?.doc", {"A.doc"}, 20},
      {"*.zip", {}, 0},
  };
  for (const Case& c : cases) {
    const FolderFiles listed = listFolderFiles(tree.path("d"), QString::fromLatin1(c.pattern));
    EXPECT_EQ(namesOf(listed), c.names) << c.pattern;
    EXPECT_EQ(listed.totalBytes, c.total) << c.pattern;
  }
}

TEST_F(FolderFilesTest, EachFileKeepsItsFolderSizeAndTimes) {
  // setTimes takes the access time first and the write time second, as the two stamps checked
  // below show. Both times have an even second, since a DOS stamp keeps seconds in steps of two.
  tree.setTimes("d/b.txt", QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)).toSecsSinceEpoch(),
                QDateTime(QDate(1999, 12, 31), QTime(23, 58, 0)).toSecsSinceEpoch());
  const FolderFiles listed = listFolderFiles(tree.path("d"), QStringLiteral("b.txt"));
  ASSERT_EQ(listed.files->files().size(), 1u);
  const FoundFile& file = listed.files->files().front();
  EXPECT_EQ(listed.files->fullPath(file), tree.path("d/b.txt"));
  EXPECT_EQ(file.size, 100);
  EXPECT_EQ(unpackDosStamp(file.writeStamp), QDateTime(QDate(1999, 12, 31), QTime(23, 58, 0)));
  EXPECT_EQ(unpackDosStamp(file.accessStamp), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
}

TEST_F(FolderFilesTest, TheFolderListOffersTheVisibleRealSubFoldersInNameOrderAndNoLink) {
  // shortcut links to a real folder, and loop links back to sub's own folder; neither may be
  // offered.
  QFile::link(tree.path("d/Music"), tree.path("d/shortcut"));
  QFile::link(tree.path("d/sub"), tree.path("d/sub/loop"));
  EXPECT_EQ(visibleSubFolders(tree.path("d")), (QStringList{"Music", "sub"}));
  EXPECT_EQ(visibleSubFolders(tree.path("d/sub")), QStringList());
  // A link given as the folder lists nothing: it is not entered.
  EXPECT_EQ(visibleSubFolders(tree.path("d/shortcut")), QStringList());
  QFile::link(tree.path("d"), tree.path("d-link"));
  // The same holds when listing files: a link to d yields none.
  EXPECT_TRUE(listFolderFiles(tree.path("d-link"), QStringLiteral("*.*")).files->files().empty());
}

// The root of this machine holds links to folders (bin, lib, sbin on a merged /usr): none of
// them is offered as a folder, while the real folders beside them are.
TEST(BrowseFolders, TheRootFolderListLeavesOutItsLinksToFolders) {
  const QStringList offered = visibleSubFolders(QStringLiteral("/"));
  int links = 0;
  for (const char* name : {"bin", "lib", "lib32", "lib64", "sbin", "usr", "etc"}) {
    struct stat st;
    // lstat does not follow links, so a link to a folder is reported as a link, and S_ISDIR is
    // false for it.
    if (::lstat((std::string("/") + name).c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) ++links;
    EXPECT_EQ(offered.contains(QLatin1String(name)), S_ISDIR(st.st_mode)) << name;
  }
  // When the test is skipped here, the expectations above have already run for the real folders.
  if (links == 0) GTEST_SKIP() << "this machine's root holds no link to a folder; the fixture test covers links";
}

TEST_F(FolderFilesTest, TheTotalOfLargeFilesDoesNotWrapAround) {
  // Two files of 3 << 30 = 3,221,225,472 bytes sum to 6,442,450,944, more than 32 bits can hold.
  constexpr qint64 kThreeGigabytes = 3LL << 30;
  for (const char* name : {"d/one.iso", "d/two.iso"}) {
    QFile sparse(tree.file(QString::fromLatin1(name)));
    ASSERT_TRUE(sparse.resize(kThreeGigabytes)) << name;
  }
  EXPECT_EQ(listFolderFiles(tree.path("d"), QStringLiteral("*.iso")).totalBytes, 2 * kThreeGigabytes);
}

TEST_F(FolderFilesTest, TheSpaceOnTheDiskCountsTwoNamesOfOneFileOnceAndASparseFileByItsBlocks) {
  const QString data = tree.file("links/data.bin", 40'000, 'd');
  tree.hardLink("links/data.bin", "links/same.bin");
  const QString sparse = tree.sparseFile("links/sparse.img", 1LL << 30);
  const FolderFiles listed = listFolderFiles(tree.path("links"), QStringLiteral("*.*"));
  ASSERT_EQ(listed.files->files().size(), 3u);
  // Each name counts its full length in the total: 40000 twice for the two names of one file, plus
  // the sparse file's 1 GiB.
  EXPECT_EQ(listed.totalBytes, 40'000 + 40'000 + (1LL << 30));
  // On disk the hard link adds nothing, and the sparse file counts only its allocated blocks.
  EXPECT_EQ(listed.diskBytes, testkit::allocatedBytes(data) + testkit::allocatedBytes(sparse));
}

TEST_F(FolderFilesTest, ANameThatIsNotUtf8IsListedAsItself) {
  const QString latin = tree.file(platform::decodePath(QByteArray("d/caf\xE9.txt")), "latin");
  const FolderFiles listed = listFolderFiles(tree.path("d"), QStringLiteral("caf*"));
  ASSERT_EQ(listed.files->files().size(), 1u);
  EXPECT_EQ(listed.files->fullPath(listed.files->files().front()), latin);
}

TEST_F(FolderFilesTest, TheNearestRealFolderThatOpensIsShownAndALinkIsNeverEntered) {
  // Expected folders are built on the resolved root, because the results are real places and the
  // temporary root may itself lie behind a link.
  const QString real = platform::resolvedPath(tree.root());
  tree.folder("elsewhere/deep/inner");
  QFile::link(tree.path("d/Music"), tree.path("d/music-link"));
  QFile::link(tree.path("elsewhere/deep"), tree.path("d/far"));
  const std::pair<QString, QString> cases[] = {
      {"d/sub", "d/sub"},
      {"d/sub/", "d/sub"},
      {"d/Music/../sub", "d/sub"},
      // A link to a folder is not entered: the window shows the folder that holds the link.
      {"d/music-link", "d"},
      {"d/music-link/", "d"},
      // ".." after a link is the folder above its target; a folder reached through a link is
      // shown at its real place.
      {"d/far/..", "elsewhere"},
      {"d/far/inner", "elsewhere/deep/inner"},
      {"d/gone/deeper", "d"},
      {"d/b.txt", "d"},
  };
  // Missing parts fall back to the deepest folder that exists, and a file gives the folder that
  // holds it.
  for (const auto& [asked, shown] : cases)
    EXPECT_EQ(nearestOpenFolder(tree.path(asked)), real + u'/' + shown) << asked.toStdString();
  EXPECT_EQ(nearestOpenFolder(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(BrowseSorts, EveryHeadingButTimeStandsForItsSortCommand) {
  const std::pair<int, const char*> cases[] = {
      {BrowseModified, "Modified &Date"}, {BrowseTime, nullptr}, {BrowseAccess, "&Access Date"}, {BrowseSize, "&Size"},
      {BrowseFilename, "Name"},           {BrowseType, "&Type"},
  };
  for (const auto& [column, caption] : cases) {
    // sortCommandOfColumn returns an index into browseSorts, or -1 for the time column, which has
    // no sort command of its own.
    const int item = sortCommandOfColumn(browseSorts(), column);
    if (!caption) {
      EXPECT_EQ(item, -1);
      continue;
    }
    ASSERT_GE(item, 0) << caption;
    // Captions are compared with their accelerator marks, so Name carries none while the others
    // do.
    EXPECT_EQ(browseSorts()[size_t(item)].caption, QString::fromLatin1(caption));
  }
}

}  // namespace
}  // namespace tessaly

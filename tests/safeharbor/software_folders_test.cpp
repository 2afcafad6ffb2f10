// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/safeharbor/software_folders.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"
#include "support/temp_tree.h"

namespace tessaly {
namespace {

// Only one absolute local path is accepted. Doubled slashes and "." segments are dropped, and the
// last name is taken as a file. The root alone, relative paths, colon lists, paths starting with
// "//", URLs and text with line breaks all give an empty result.
TEST(FolderOfValue, TakesOnlyOneAbsoluteLocalPathAndReducesItToItsFolder) {
  EXPECT_EQ(folderOfValue("/opt/Acme Suite/bin/acme"), "/opt/Acme Suite/bin/");
  EXPECT_EQ(folderOfValue("/opt/acme/"), "/opt/acme/");
  EXPECT_EQ(folderOfValue("/vmlinuz"), "/");
  EXPECT_EQ(folderOfValue("/opt//acme/./bin/x"), "/opt/acme/bin/");
  EXPECT_EQ(folderOfValue("/"), "");
  EXPECT_EQ(folderOfValue("acme"), "");
  EXPECT_EQ(folderOfValue("bin/acme"), "");
  EXPECT_EQ(folderOfValue("/usr/bin:/usr/local/bin"), "");
  EXPECT_EQ(folderOfValue("//server/share/x"), "");
  EXPECT_EQ(folderOfValue("http://example.org/x"), "");
  EXPECT_EQ(folderOfValue("/a/b\n/c/d"), "");
}

TEST(InstalledSoftwareScan, AddsEachExistingFolderOnceAndSkipsListedMissingAndRemovableOnes) {
  testkit::TempTree tree;
  const QString acme = tree.folder("opt/acme/bin");
  const QString listed = tree.folder("opt/listed");
  const QString usb = tree.folder("media/usb/tools");
  testkit::FakeDriveTable drives;
  drives.add("/", platform::DriveKind::Fixed);
  drives.add(tree.path("media/usb"), platform::DriveKind::Removable);

  // The values for the acme program and its helper both reduce to the bin folder, which is added
  // only once. The bare bin value loses "bin" as if it were a file, giving "opt/acme/". The listed
  // folder is already present, "gone" does not exist, the usb folder is on a removable drive, and
  // the relative command and the colon list are rejected.
  testkit::FakeInstalledSoftware software({acme + "/acme", acme + "/acme-helper", acme, listed + "/x",
                                           tree.path("gone/x"), usb + "/tool", "acme %U",
                                           tree.root() + "/opt/acme/bin:" + listed});
  QStringList folders{listed + "/", "/keep/*.*"};
  QStringList added;
  const int count = addInstalledSoftwareFolders(folders, platform::installedSoftware(),
                                                [&](const QString& folder) { added.append(folder); });
  EXPECT_EQ(count, 2);
  EXPECT_EQ(added, (QStringList{acme + "/", tree.path("opt/acme/")}));
  // Folders already in the list keep their place, and new ones are appended in the order they were
  // reported.
  EXPECT_EQ(folders, (QStringList{listed + "/", "/keep/*.*", acme + "/", tree.path("opt/acme/")}));
}

TEST(DesktopExecProgram, IsTheFirstWordOfTheCommandUnquoted) {
  EXPECT_EQ(platform::desktopExecProgram("/opt/acme/bin/acme %U"), "/opt/acme/bin/acme");
  // Quotes keep the space inside the program's path, and everything after the first word is
  // dropped.
  EXPECT_EQ(platform::desktopExecProgram("\"/opt/Acme Suite/acme\" --new"), "/opt/Acme Suite/acme");
  EXPECT_EQ(platform::desktopExecProgram("acme"), "acme");
}

}  // namespace
}  // namespace tessaly

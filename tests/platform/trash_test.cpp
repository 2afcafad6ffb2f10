// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/folder_removal.h"
#include "platform/host_files.h"
#include "platform/host_path.h"
#include "support/temp_tree.h"
#include "support/test_mounts.h"

namespace tessaly::platform {
namespace {

using testkit::TempTree;
using testkit::TempXdg;

constexpr int kGioTimeoutMs = 60000;

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// GIO's own view of the trash, through the desktop's trash service (gvfs) on a private session
// bus; the test's XDG_DATA_HOME is the trash it reads. Empty skipReason when it answered.
struct GioAnswer {
  QString output;
  QString skipReason;
};

GioAnswer gio(const QStringList& arguments) {
  for (const char* tool : {"dbus-run-session", "gio"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return {{},
              QString::fromLatin1(tool) + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)")};
  }
  QProcess process;
  process.start(QStringLiteral("dbus-run-session"),
                QStringList{QStringLiteral("--"), QStringLiteral("gio")} + arguments);
  if (!process.waitForFinished(kGioTimeoutMs)) return {{}, QStringLiteral("gio did not answer")};
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
  // Without the trash service GIO knows no trash:// location at all.
  if (errors.contains(QStringLiteral("not supported")))
    return {{}, QStringLiteral("the gvfs trash service is missing")};
  EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
  return {QString::fromLocal8Bit(process.readAllStandardOutput()), {}};
}

ActResult trash(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const OpenFolder folder = openFolderPath(path.left(slash), nullptr);
  EntryStatus status;
  EXPECT_TRUE(pathStatus(path, &status));
  QString reason;
  const ActResult result =
      desktopTrash().moveToTrash(folder, encodePath(path.mid(slash + 1)).constData(), status.snapshot(), &reason);
  EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
  return result;
}

// What file managers show: the item, its original place, and a restore that puts the file
// back there and forgets the item.
TEST(DesktopTrash, GioListsTheTrashedFileWithItsOriginalPathAndRestoresIt) {
  TempXdg xdg;
  TempTree tree;
  const QString original = resolvedPath(tree.folder("my docs")) + QStringLiteral("/report 100%.txt");
  {
    QFile file(original);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("quarterly figures");
  }
  ASSERT_EQ(trash(original), ActResult::Done);
  EXPECT_FALSE(QFileInfo::exists(original));

  const GioAnswer listing = gio(
      {QStringLiteral("list"), QStringLiteral("-a"), QStringLiteral("trash::orig-path"), QStringLiteral("trash:///")});
  if (!listing.skipReason.isEmpty()) GTEST_SKIP() << listing.skipReason.toStdString();
  EXPECT_TRUE(listing.output.contains(QStringLiteral("trash::orig-path=") + original)) << listing.output.toStdString();

  const QString item = QStringLiteral("trash:///") + QString::fromLatin1(QUrl::toPercentEncoding("report 100%.txt"));
  const GioAnswer restored = gio({QStringLiteral("move"), item, original});
  ASSERT_TRUE(restored.skipReason.isEmpty()) << restored.skipReason.toStdString();
  EXPECT_EQ(contentsOf(original), "quarterly figures");
  EXPECT_FALSE(QFileInfo::exists(xdg.dataHome() + QStringLiteral("/Trash/info/report 100%.txt.trashinfo")));
  EXPECT_FALSE(QFileInfo::exists(xdg.dataHome() + QStringLiteral("/Trash/files/report 100%.txt")));
}

TEST(DesktopTrash, GioListsAFileFromTheTrashAtTheTopOfAnotherFileSystem) {
  TempXdg xdg;
  TempTree tree;
  const QString volume = tree.folder("volume");
  // A disk file system: GIO leaves the trash of a RAM disk (tmpfs) out of its listing.
  const testkit::TestMount mount = testkit::TestMount::btrfsWithSubVolume(tree.path("volume.img"), volume);
  if (!mount.mounted()) GTEST_SKIP() << mount.skipReason().toStdString();
  const QString original = resolvedPath(volume) + QStringLiteral("/photos/p.jpg");
  tree.file("volume/photos/p.jpg", "on the volume");
  ASSERT_EQ(trash(original), ActResult::Done);
  EXPECT_EQ(contentsOf(volume + QStringLiteral("/.Trash-%1/files/p.jpg").arg(::getuid())), "on the volume");

  const GioAnswer listing = gio(
      {QStringLiteral("list"), QStringLiteral("-a"), QStringLiteral("trash::orig-path"), QStringLiteral("trash:///")});
  if (!listing.skipReason.isEmpty()) GTEST_SKIP() << listing.skipReason.toStdString();
  EXPECT_TRUE(listing.output.contains(QStringLiteral("trash::orig-path=") + original)) << listing.output.toStdString();
}

}  // namespace
}  // namespace tessaly::platform

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>

#include "app/shots/shot_scenario.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/trash.h"
#include "ui/common/app_state.h"
#include "ui/deletion/really_delete_window.h"

namespace tessaly::shots {
namespace {

KnownFile madeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  file.close();
  platform::EntryStatus status;
  platform::pathStatus(path, &status);
  return {path, status.snapshot(), status.allocatedBytes};
}

// Two photos with a copy each in a backup folder, found by "Same contents"; the copies are
// handed over, so the window offers to link them. Nothing is touched.
std::vector<QWidget*> linkCopiesWindows(ShotContext& context) {
  std::vector<KnownFile> copies;
  std::vector<CopyGroup> groups;
  double savings = 0;
  const struct {
    const char* name;
    int size;
  } photos[] = {{"IMG_0001.jpg", 2'400'000}, {"IMG_0002.jpg", 1'800'000}};
  for (const auto& photo : photos) {
    const QByteArray bytes(photo.size, photo.name[7]);
    const QString name = QString::fromUtf8(photo.name);
    const KnownFile kept = madeFile(context.workFolder() + QStringLiteral("/photos/") + name, bytes);
    const KnownFile copy = madeFile(context.workFolder() + QStringLiteral("/backup/photos/") + name, bytes);
    copies.push_back(copy);
    groups.push_back({{kept, copy}, true});
    savings += photo.size;
  }
  static SafeHarbor harbor;
  harbor.load();
  const DeletionServices services{harbor, appState().defaultZipPath, platform::desktopTrash()};
  return {new TfrmReallyDelete(DeletionRequest{copies, savings, QStringLiteral("Duplicates"), groups}, services)};
}

const bool registered =
    registerShot({QStringLiteral("link-copies"),
                  QStringLiteral("Clean up the following files: copies that can be linked."), linkCopiesWindows});

}  // namespace
}  // namespace tessaly::shots

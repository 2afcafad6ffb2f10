// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include "app/shots/shot_scenario.h"
#include "core/safeharbor/safe_harbor.h"
#include "platform/directory_reader.h"
#include "platform/trash.h"
#include "ui/common/app_state.h"
#include "ui/deletion/really_delete_window.h"

namespace tessaly::shots {
namespace {

// Three files of the work folder to delete and two of the system folders that the safe harbor
// holds back; nothing is removed, the picture is taken before any action.
std::vector<QWidget*> deletionWindows(ShotContext& context) {
  std::vector<KnownFile> files{{QStringLiteral("/usr/bin/env")}, {QStringLiteral("/etc/hostname")}};
  const struct {
    const char* name;
    int size;
  } made[] = {{"report-old.bak", 350'000}, {"draft.tmp", 1'200'000}, {"photos/IMG_0001 (copy).jpg", 2'400'000}};
  double savings = 0;
  for (const auto& sample : made) {
    const QString path = context.workFolder() + u'/' + QString::fromUtf8(sample.name);
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    // Real bytes, so the files take the space "Will free" counts.
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(sample.size, 'x'));
    file.close();
    platform::EntryStatus status;
    platform::pathStatus(path, &status);
    files.push_back({path, status.snapshot(), status.allocatedBytes});
    savings += sample.size;
  }
  static SafeHarbor harbor;
  harbor.load();
  const DeletionServices services{harbor, appState().defaultZipPath, platform::desktopTrash()};
  auto* deletion = new TfrmReallyDelete(DeletionRequest{files, savings, QStringLiteral("Duplicates")}, services);
  auto* harborPage = new TfrmReallyDelete(DeletionRequest{files, savings, QStringLiteral("Duplicates")}, services);
  // Showing sorts the files and brings the deletion panel to the front; then the other page.
  harborPage->show();
  harborPage->TabbedNotebook1->setCurrentIndex(1);
  return {deletion, harborPage};
}

const bool registered = registerShot(
    {QStringLiteral("deletion"), QStringLiteral("Clean up the following files, both panels."), deletionWindows});

}  // namespace
}  // namespace tessaly::shots

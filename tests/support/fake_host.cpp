// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_host.h"

namespace tessaly::testkit {

// While this object lives it is the drive table the platform layer uses; the destructor installs
// null, not any table that was set before.
FakeDriveTable::FakeDriveTable() { platform::setDriveTable(this); }
FakeDriveTable::~FakeDriveTable() { platform::setDriveTable(nullptr); }

void FakeDriveTable::add(const QString& mountPoint, platform::DriveKind kind, const QString& label, double freeBytes,
                         double totalBytes, qint64 blockSize) {
  // A second add with the same mount point appends another DriveInfo, while the two hashes keep
  // only the latest space and block size. fsType starts as "fake" until setFileSystem replaces it.
  drives_.append({mountPoint, label, QStringLiteral("fake"), kind});
  space_.insert(mountPoint, {freeBytes, totalBytes});
  blockSize_.insert(mountPoint, blockSize);
}

// Drives start out ready; only those set not ready are remembered.
void FakeDriveTable::setReady(const QString& mountPoint, bool ready) {
  if (ready) {
    notReady_.remove(mountPoint);
  } else {
    notReady_.insert(mountPoint);
  }
}

void FakeDriveTable::setFileSystem(const QString& mountPoint, const QString& fsType) {
  // Every entry with that mount point changes, including the duplicates left by repeated add
  // calls.
  for (platform::DriveInfo& drive : drives_) {
    if (drive.mountPoint == mountPoint) drive.fsType = fsType;
  }
}

const platform::DriveInfo* FakeDriveTable::holding(const QString& path) const {
  const platform::DriveInfo* best = nullptr;
  for (const platform::DriveInfo& d : drives_) {
    // The root mount holds every absolute path. Any other mount holds itself and the paths below
    // it, and the '/' keeps "/media/usb" from holding "/media/usbstick".
    const bool holds = d.mountPoint == QStringLiteral("/")
                           ? path.startsWith(u'/')
                           : path == d.mountPoint || path.startsWith(d.mountPoint + u'/');
    // The longest mount point that holds the path wins: with "/" and "/media/usb" added,
    // "/media/usb/x" belongs to "/media/usb".
    if (holds && (!best || d.mountPoint.size() > best->mountPoint.size())) best = &d;
  }
  return best;
}

bool FakeDriveTable::ready(const QString& path) const {
  const platform::DriveInfo* d = holding(path);
  return d && !notReady_.contains(d->mountPoint);
}

platform::DiskSpace FakeDriveTable::space(const QString& path) const {
  const platform::DriveInfo* d = holding(path);
  // A path on no drive, or on a drive set not ready, gets a default-built DiskSpace.
  return d && ready(path) ? space_.value(d->mountPoint) : platform::DiskSpace{};
}

qint64 FakeDriveTable::blockSize(const QString& path) const {
  const platform::DriveInfo* d = holding(path);
  // A path on no drive gets 0; readiness is not checked here.
  return d ? blockSize_.value(d->mountPoint) : 0;
}

FakeFileTypes::FakeFileTypes() { platform::setFileTypeSource(this); }
FakeFileTypes::~FakeFileTypes() { platform::setFileTypeSource(nullptr); }

void FakeFileTypes::add(const QString& ext, const QString& className, const QString& description) {
  // Keys are lower-cased, so ".DOC" and ".doc" reach one entry; order_ keeps each extension as
  // given, duplicates included.
  entries_.insert(ext.toLower(), {className, description});
  order_.append(ext);
}

platform::FileTypeEntry FakeFileTypes::lookup(const QString& ext) const { return entries_.value(ext.toLower()); }

// values stays public, so a test can change it after construction; readValues reads the current
// list on each call.
FakeInstalledSoftware::FakeInstalledSoftware(QStringList initial) : values(std::move(initial)) {
  platform::setInstalledSoftwareSource(this);
}
FakeInstalledSoftware::~FakeInstalledSoftware() { platform::setInstalledSoftwareSource(nullptr); }

void FakeInstalledSoftware::readValues(const std::function<void(const QString&)>& take) const {
  for (const QString& value : values) take(value);
}

}  // namespace tessaly::testkit

// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/mount_table.h"

#include <sys/statvfs.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/directory_reader.h"
#include "platform/host_path.h"

namespace tessaly::platform {
namespace {

// File systems that hold nothing to reclaim: kernel interfaces, read-only images (squashfs),
// automount triggers and the desktop's file bridges.
const QSet<QString>& pseudoFileSystems() {
  // Compared exactly, case and all, with the type field of a mountinfo line; a FUSE mount's type
  // carries its "fuse." prefix.
  static const QSet<QString> kinds = {QStringLiteral("proc"),
                                      QStringLiteral("sysfs"),
                                      QStringLiteral("cgroup"),
                                      QStringLiteral("cgroup2"),
                                      QStringLiteral("devpts"),
                                      QStringLiteral("debugfs"),
                                      QStringLiteral("tracefs"),
                                      QStringLiteral("securityfs"),
                                      QStringLiteral("bpf"),
                                      QStringLiteral("mqueue"),
                                      QStringLiteral("configfs"),
                                      QStringLiteral("fusectl"),
                                      QStringLiteral("binfmt_misc"),
                                      QStringLiteral("autofs"),
                                      QStringLiteral("squashfs"),
                                      QStringLiteral("pstore"),
                                      QStringLiteral("efivarfs"),
                                      QStringLiteral("hugetlbfs"),
                                      QStringLiteral("devtmpfs"),
                                      QStringLiteral("rpc_pipefs"),
                                      QStringLiteral("nsfs"),
                                      QStringLiteral("selinuxfs"),
                                      QStringLiteral("fuse.gvfsd-fuse"),
                                      QStringLiteral("fuse.portal"),
                                      QStringLiteral("fuse.snapfuse"),
                                      QStringLiteral("nfsd")};
  return kinds;
}

// A type in this set makes the drive Network and its label the mount source.
const QSet<QString>& networkFileSystems() {
  static const QSet<QString> kinds = {QStringLiteral("nfs"),
                                      QStringLiteral("nfs4"),
                                      QStringLiteral("cifs"),
                                      QStringLiteral("smb3"),
                                      QStringLiteral("smbfs"),
                                      QStringLiteral("fuse.sshfs"),
                                      QStringLiteral("sshfs"),
                                      QStringLiteral("fuse.rclone"),
                                      QStringLiteral("9p"),
                                      QStringLiteral("afs"),
                                      QStringLiteral("ceph"),
                                      QStringLiteral("glusterfs"),
                                      QStringLiteral("fuse.glusterfs"),
                                      QStringLiteral("davfs"),
                                      QStringLiteral("fuse.s3fs")};
  return kinds;
}

// mountinfo escapes blanks, tabs, newlines and backslashes as three octal digits.
QString unescapeOctal(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An example of a code is "\040" for a blank, so "/mnt/my\040disk" becomes "/mnt/my disk". A
    // backslash that is not followed by three octal digits is copied as it stands.
    if (text[i] == u'\\' && i + 3 < text.size()) {
      bool ok = false;
      const int code = text.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += QChar(code);
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// /dev/disk/by-label escapes characters as \xNN.
QString unescapeHex(const QString& text) {
  QByteArray out;
  const QByteArray bytes = text.toUtf8();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // This works on the UTF-8 bytes so that escaped bytes of one character join up again when
    // decoded. An example is "My\x20Disk", which becomes "My Disk"; the skip of three plus the
    // loop's step passes all four characters.
    if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
      bool ok = false;
      const int code = bytes.mid(i + 2, 2).toInt(&ok, 16);
      if (ok) {
        out += char(code);
        i += 3;
        continue;
      }
    }
    out += bytes[i];
  }
  return QString::fromUtf8(out);
}

QHash<QString, QString> labelsByDevice() {
  QHash<QString, QString> labels;
  const QString folder = QStringLiteral("/dev/disk/by-label");
  std::vector<NamedEntry> entries;
  readNamedEntries(OpenFolder::openRoot(folder), &entries);
  // Each label is a link to its device.
  for (const NamedEntry& entry : entries) {
    const QFileInfo link(folder + u'/' + entry.name);
    // Only entries read as Other are taken, and each is keyed by the canonical path of the device
    // it leads to (e.g. "/dev/sdb1"), the key drives() looks up.
    if (entry.kind == EntryStatus::Other) labels.insert(link.canonicalFilePath(), unescapeHex(entry.name));
  }
  return labels;
}

bool blockDeviceIsRemovable(const QString& device) {
  if (!device.startsWith(QStringLiteral("/dev/"))) return false;
  // A link such as one under /dev/disk is resolved to its device first, so the sysfs name is that
  // of the device, e.g. "sdb1".
  const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
  // A partition has no flag of its own; its disk is the parent folder in sysfs.
  QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
  // Level 0 tries the device's own sysfs folder and level 1 its parent. For "sdb1", whose
  // canonical folder lies inside that of "sdb", the flag is read from the disk; the content "1\n"
  // trims to "1".
  for (int level = 0; level < 2 && !sysPath.isEmpty(); ++level) {
    QFile flag(sysPath + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
    sysPath = QFileInfo(sysPath).path();
  }
  return false;
}

// The slash keeps "/media2" from counting as below "/media"; the folder itself counts.
bool isBelow(const QString& path, const QString& folder) { return path == folder || path.startsWith(folder + u'/'); }

}  // namespace

bool driveFromMountInfoLine(const QString& line, DriveInfo* drive) {
  // Fields are split on blanks, which is sound because blanks inside paths are escaped. In a line
  // such as "29 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw", field 4 is the mount point "/", and
  // the two fields after "-" are the type "ext4" and the source "/dev/sda2", so the drive is
  // Fixed.
  const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
  const qsizetype separator = fields.indexOf(QStringLiteral("-"));
  // The optional fields before "-" vary in number, so the type and source are found from the
  // separator; the line must have both after it.
  if (fields.size() < 5 || separator < 0 || separator + 2 >= fields.size()) return false;
  const QString mountPoint = unescapeOctal(fields[4]);
  const QString fsType = fields[separator + 1];
  const QString source = unescapeOctal(fields[separator + 2]);
  if (pseudoFileSystems().contains(fsType)) return false;
  // Kernel interfaces, even where a RAM file system backs them.
  for (const char* kernel : {"/proc", "/sys", "/dev"}) {
    if (isBelow(mountPoint, QString::fromLatin1(kernel))) return false;
  }
  drive->mountPoint = mountPoint;
  drive->fsType = fsType;
  // The label is cleared because only a network drive gets one here, and a reused DriveInfo must
  // not keep an old one.
  drive->label.clear();
  // The type is tested before the mount point, so a tmpfs mounted under /media is a RamDisk, not
  // Removable.
  if (fsType == QStringLiteral("iso9660") || fsType == QStringLiteral("udf")) {
    drive->kind = DriveKind::CdRom;
  } else if (networkFileSystems().contains(fsType)) {
    drive->kind = DriveKind::Network;
    drive->label = source;
  } else if (fsType == QStringLiteral("tmpfs") || fsType == QStringLiteral("ramfs")) {
    drive->kind = DriveKind::RamDisk;
  } else if (isBelow(mountPoint, QStringLiteral("/media")) || isBelow(mountPoint, QStringLiteral("/run/media"))) {
    drive->kind = DriveKind::Removable;
  } else {
    drive->kind = DriveKind::Fixed;
  }
  return true;
}

QList<DriveInfo> MountTable::drives() const {
  QFile mountInfo(QStringLiteral("/proc/self/mountinfo"));
  if (!mountInfo.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QHash<QString, QString> labels = labelsByDevice();
  QList<DriveInfo> result;
  // The empty piece after the final newline has too few fields and is skipped like any other
  // rejected line.
  for (const QByteArray& raw : mountInfo.readAll().split('\n')) {
    const QString line = decodePath(raw);  // a mount point keeps its bytes
    DriveInfo drive;
    if (!driveFromMountInfoLine(line, &drive)) continue;
    // Bind mounts of single files (containers do this for /etc/hosts) are no drives.
    EntryStatus status;
    // A mount point that cannot be looked at is skipped too.
    if (!pathStatus(drive.mountPoint, &status) || status.kind != EntryStatus::Folder) continue;
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    // Indexing holds because driveFromMountInfoLine accepted the line, so "-" is there with two
    // fields after it.
    const QString source = fields[fields.indexOf(QStringLiteral("-")) + 2];
    // Only Fixed drives are raised to Removable, e.g. a disk whose sysfs flag is set but which is
    // mounted outside /media.
    if (drive.kind == DriveKind::Fixed && blockDeviceIsRemovable(source)) drive.kind = DriveKind::Removable;
    // Network drives already carry their source as label; for the others the device is looked up
    // by its canonical path.
    if (drive.label.isEmpty()) drive.label = labels.value(QFileInfo(source).canonicalFilePath());
    // A later mount on the same point hides the earlier one.
    result.erase(std::remove_if(result.begin(), result.end(),
                                [&](const DriveInfo& d) { return d.mountPoint == drive.mountPoint; }),
                 result.end());
    // Removing before appending lets the last mount on a point win.
    result.append(drive);
  }
  // Sorting by mount point puts "/" first.
  std::sort(result.begin(), result.end(),
            [](const DriveInfo& a, const DriveInfo& b) { return a.mountPoint < b.mountPoint; });
  return result;
}

bool MountTable::ready(const QString& path) const {
  struct statvfs info {};
  // Any statvfs failure, such as a missing path or an unreachable mount, counts as not ready.
  return ::statvfs(encodePath(path).constData(), &info) == 0;
}

DiskSpace MountTable::space(const QString& path) const {
  struct statvfs info {};
  if (::statvfs(encodePath(path).constData(), &info) != 0) return {};
  // f_bavail counts the blocks an unprivileged user may still fill, reserved ones left out.
  // Doubles keep the products from overflowing; for example, 1,000,000 free blocks of 4096 bytes
  // give 4,096,000,000 bytes. A failure gives a default DiskSpace.
  return {double(info.f_bavail) * double(info.f_frsize), double(info.f_blocks) * double(info.f_frsize)};
}

qint64 MountTable::blockSize(const QString& path) const {
  struct statvfs info {};
  if (::statvfs(encodePath(path).constData(), &info) != 0) return 0;
  // This is f_bsize, the preferred I/O size, which can differ from the f_frsize unit used by
  // space(). It is 0 on failure.
  return qint64(info.f_bsize);
}

}  // namespace tessaly::platform

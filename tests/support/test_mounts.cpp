// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/host_path.h"

namespace tessaly::testkit {
namespace {

// One minute per external tool. If waitForFinished gives up after this long, runTool reports the
// tool as failed.
constexpr int kToolTimeoutMs = 60000;
// 128 << 20 is 134,217,728 bytes, 128 MiB.
constexpr qint64 kBtrfsImageBytes = 128LL << 20;  // a little above the smallest btrfs

// Builds a skip reason from the failing step and errno's text, for example "unshare: Operation not
// permitted". It must be called right after the failing call, before anything else can change
// errno.
QString systemReason(const char* what) {
  return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
}

// Mounts made after this stay inside the test process.
QString enterPrivateNamespace() {
  // Root is checked first so an ordinary user gets one plain reason rather than an errno from
  // unshare. unshare then gives the process its own mount table. Remounting "/" recursively
  // private stops later mounts from propagating back to the host. An empty return means every step
  // worked.
  if (::geteuid() != 0) return QStringLiteral("mounting needs root; the tests run as an ordinary user");
  if (::unshare(CLONE_NEWNS) != 0) return systemReason("unshare");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return systemReason("private mounts");
  return {};
}

QString runTool(const QString& program, const QStringList& arguments) {
  // The tool is looked up on PATH first, so a missing program gives an install hint instead of a
  // failed start. A timeout, a crash or a nonzero exit is reported with the tool's trimmed
  // standard error.
  if (QStandardPaths::findExecutable(program).isEmpty())
    return program + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  return {};
}

}  // namespace

TestMount TestMount::tmpfs(const QString& target, qint64 bytes) {
  const QByteArray where = platform::encodePath(target);
  // Each step runs only while the reason is still empty, so the first failure is the one reported.
  // For example, bytes 1048576 gives the options "size=1048576".
  QString reason = enterPrivateNamespace();
  const QByteArray options = "size=" + QByteArray::number(bytes);
  if (reason.isEmpty() && ::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0)
    reason = systemReason("mount tmpfs");
  // The target is kept only when mounting worked; otherwise it is empty and the destructor
  // unmounts nothing.
  return TestMount(reason.isEmpty() ? where : QByteArray(), reason);
}

TestMount TestMount::bind(const QString& source, const QString& target) {
  const QByteArray where = platform::encodePath(target);
  QString reason = enterPrivateNamespace();
  if (reason.isEmpty() &&
      ::mount(platform::encodePath(source).constData(), where.constData(), nullptr, MS_BIND, nullptr) != 0)
    reason = systemReason("bind mount");
  return TestMount(reason.isEmpty() ? where : QByteArray(), reason);
}

// A fresh image file is resized to kBtrfsImageBytes and formatted by mkfs.btrfs, then attached
// through a loop device by mount -o loop. Each step runs only after every earlier one worked.
TestMount TestMount::btrfsWithSubVolume(const QString& image, const QString& target) {
  QString reason = enterPrivateNamespace();
  if (reason.isEmpty()) {
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kBtrfsImageBytes))
      reason = QStringLiteral("cannot make the image file");
  }
  if (reason.isEmpty()) reason = runTool(QStringLiteral("mkfs.btrfs"), {QStringLiteral("-q"), image});
  if (reason.isEmpty())
    reason = runTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, target});
  // The target is recorded as soon as the mount succeeds. If creating the sub-volume then fails,
  // the destructor still unmounts, while mounted() is false and skipReason() holds the btrfs
  // error.
  const QByteArray where = reason.isEmpty() ? platform::encodePath(target) : QByteArray();
  if (reason.isEmpty())
    reason = runTool(QStringLiteral("btrfs"),
                     {QStringLiteral("subvolume"), QStringLiteral("create"), target + QStringLiteral("/sub")});
  TestMount mount(where, reason);
  return mount;
}

// std::exchange empties the moved-from target, so only the new object unmounts. The factories
// return their result through this constructor.
TestMount::TestMount(TestMount&& other) noexcept
    : target_(std::exchange(other.target_, QByteArray())), skipReason_(std::move(other.skipReason_)) {}

TestMount::~TestMount() {
  // MNT_DETACH unmounts lazily, so a file the test still holds open does not keep the mount in
  // place.
  if (!target_.isEmpty()) ::umount2(target_.constData(), MNT_DETACH);
}

}  // namespace tessaly::testkit

#pragma once

// Small file systems of the test's own, for what only a full disk or a
// read-only folder shows. They live in a mount namespace private to the
// test's process, so nothing is left behind when it ends; where the process
// may not mount (no privilege), Available() is false and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sched.h>
#include <sys/mount.h>
#include <vector>

class TScratchMounts {
public:
    TScratchMounts()
    {
        available = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }
    ~TScratchMounts()
    {
        for (auto path = mounted.rbegin(); path != mounted.rend(); ++path)
            ::umount2(path->constData(), MNT_DETACH);
    }
    TScratchMounts(const TScratchMounts&) = delete;
    TScratchMounts& operator=(const TScratchMounts&) = delete;

    bool Available() const { return available; }

    // A memory file system of the given size at path (made if missing).
    bool Tmpfs(const QString& path, int kilobytes)
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        return Mount("tmpfs", path, "tmpfs", 0, options.constData());
    }
    // The file system mounted at path becomes read-only.
    bool MakeReadOnly(const QString& path)
    {
        return ::mount(nullptr, QFile::encodeName(path).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY, nullptr)
            == 0;
    }
    // The file at from also appears at to (an existing file).
    bool Bind(const QString& from, const QString& to)
    {
        return Mount(QFile::encodeName(from).constData(), to, nullptr, MS_BIND, nullptr);
    }

    // Fills the file system of the folder until no byte is left.
    static void Fill(const QString& folder)
    {
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) { }
    }

private:
    bool Mount(const char* source, const QString& path, const char* type, unsigned long flags,
        const char* options)
    {
        const QByteArray target = QFile::encodeName(path);
        if (::mount(source, target.constData(), type, flags, options) != 0)
            return false;
        mounted.push_back(target);
        return true;
    }

    bool available = false;
    std::vector<QByteArray> mounted;
};

#include "files/safe_file.h"

#include <cerrno>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvo::files {

namespace fs = std::filesystem;

namespace {

const char* const kFolder = "it is a folder";
const char* const kNotRegular = "it is not a regular file";

FileError cannot(FileError::Kind kind, const fs::path& path, std::string reason) {
    FileError e;
    e.kind = kind;
    e.path = path.string();
    e.reason = std::move(reason);
    return e;
}

std::string tooLarge(std::size_t maxBytes, std::string_view kind) {
    return "it is larger than " + std::string(kind) + " can be (over " +
           std::to_string(maxBytes / 1024) + " KB)";
}

// The longest name a folder entry may have on the usual file systems, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// `name` cut to at most `bytes` bytes, at a character boundary (a UTF-8 sequence is never
// split: some file systems refuse such a name).
std::string cutName(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// The temporary file's name for attempt n: a fixed name first, then random ones. The
// target's name is shortened as far as the decoration needs, so that a target whose name is
// as long as the file system allows still gets a temporary name; the exclusive create keeps
// two targets that shorten alike apart.
std::string tempName(const fs::path& target, int attempt, std::random_device& rd) {
    constexpr std::size_t kDecoration = 1 + 4 + 6;  // ".", ".tmp" and up to six digits
    // Built piece by piece (GCC 12 at -O3 misreads "." + a temporary string as an overlapping
    // copy).
    std::string name(".");
    name += cutName(target.filename().string(), kMaxNameBytes - kDecoration);
    name += ".tmp";
    if (attempt > 0) name += std::to_string(rd() % 1000000);
    return name;
}

constexpr int kTempAttempts = 20;

// The n-th name a new file may take: the path itself, then "radio-1.dat", "radio-2.dat", ...
fs::path numberedName(const fs::path& path, int n) {
    if (n == 0) return path;
    std::string name = path.stem().string();
    name += "-";
    name += std::to_string(n);
    name += path.extension().string();
    return fs::path(path).replace_filename(name);
}

constexpr int kNewFileNames = 1000;

FileError allNamesTaken(const fs::path& path) {
    return cannot(
        FileError::Kind::CannotWrite, path,
        "it exists, and so does every numbered name up to -" + std::to_string(kNewFileNames - 1));
}

}  // namespace

#ifndef _WIN32

namespace {

std::string errorText(int error) {
    return std::generic_category().message(error);
}

// Closes a descriptor on every path out of a scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close reported an error (a delayed write error).
    int close() {
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all of `text` from the current position; returns 0 or the error.
int writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Reads at most `limit` + 1 bytes from the current position; returns 0 or the error.
int readUpTo(int fd, std::size_t limit, std::string& text) {
    text.clear();
    char buffer[16384];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return 0;
}

// Follows symbolic links from `path` to the path of the file itself, which need not exist
// yet (a link to a file still to be created). A relative link is taken from its own folder.
int followLinks(fs::path& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return ec.value();
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return ELOOP;
}

// Makes the rename itself durable. A file system that cannot sync a folder has nothing more
// to do, so a failure here does not undo a save that has already happened.
void syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

// A file with several names is rewritten through one of them, so the others see the new
// text too. If the rewrite fails, the old text is put back.
FileResult rewriteInPlace(const fs::path& shown, const fs::path& target, const std::string& text) {
    const auto fail = [&](int error) {
        return FileResult(cannot(FileError::Kind::CannotWrite, shown, errorText(error)));
    };
    Descriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid()) return fail(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail(errno);
    if (!S_ISREG(st.st_mode)) return cannot(FileError::Kind::CannotWrite, shown, kNotRegular);
    std::string old;
    if (const int e = readUpTo(fd.get(), static_cast<std::size_t>(st.st_size), old)) return fail(e);

    const auto put = [&](const std::string& content) -> int {
        if (::lseek(fd.get(), 0, SEEK_SET) < 0) return errno;
        if (const int e = writeAll(fd.get(), content)) return e;
        if (::ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0) return errno;
        if (::fsync(fd.get()) != 0) return errno;
        return 0;
    };
    if (const int e = put(text)) {
        put(old);
        return fail(e);
    }
    if (const int e = fd.close()) return fail(e);
    return std::nullopt;
}

}  // namespace

FileReadResult readRegularFile(const fs::path& path, std::size_t maxBytes, std::string_view kind) {
    FileReadResult r;
    const auto fail = [&](std::string reason) {
        r.error = cannot(FileError::Kind::CannotOpen, path, std::move(reason));
        return r;
    };
    // Not blocking: a FIFO without a writer must not hang the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return fail(errorText(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail(errorText(errno));
    if (S_ISDIR(st.st_mode)) return fail(kFolder);
    if (!S_ISREG(st.st_mode)) return fail(kNotRegular);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(tooLarge(maxBytes, kind));
    if (const int e = readUpTo(fd.get(), maxBytes, r.text)) return fail(errorText(e));
    // The file may have grown since it was measured.
    if (r.text.size() > maxBytes) {
        r.text.clear();
        return fail(tooLarge(maxBytes, kind));
    }
    return r;
}

FileResult writeFileReplacing(const fs::path& path, const std::string& text) {
    const auto failWith = [&](std::string reason) {
        return FileResult(cannot(FileError::Kind::CannotWrite, path, std::move(reason)));
    };
    const auto fail = [&](int error) { return failWith(errorText(error)); };

    fs::path target = path;
    if (const int e = followLinks(target)) return fail(e);

    struct stat old {};
    bool exists = false;
    if (::stat(target.c_str(), &old) == 0) {
        exists = true;
        if (S_ISDIR(old.st_mode)) return failWith(kFolder);
        if (!S_ISREG(old.st_mode)) return failWith(kNotRegular);
        if (old.st_nlink > 1) return rewriteInPlace(path, target, text);
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // Exclusive: whatever already stands at a temporary name (a file, a link planted there)
    // is never opened, and another name is tried.
    std::random_device rd;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
        temp = folder / tempName(target, attempt, rd);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return failWith("no temporary file could be created beside it");
    Descriptor out(fd);

    const auto abandon = [&](int error) {
        out.close();
        ::unlink(temp.c_str());
        return fail(error);
    };
    if (const int e = writeAll(out.get(), text)) return abandon(e);
    if (exists) {
        // The owner first (allowed only to a privileged user; otherwise the saver owns the
        // new file), then the exact permissions, which a change of owner may have cleared.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(out.get(), old.st_uid, old.st_gid);
        }
        if (::fchmod(out.get(), old.st_mode & 07777) != 0) return abandon(errno);
    }
    if (::fsync(out.get()) != 0) return abandon(errno);
    if (const int e = out.close()) {
        ::unlink(temp.c_str());
        return fail(e);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return fail(e);
    }
    syncFolder(folder);
    return std::nullopt;
}

NewFileResult writeNewFile(const fs::path& path, const std::string& text) {
    NewFileResult r;
    for (int n = 0; n < kNewFileNames; ++n) {
        r.path = numberedName(path, n);
        // O_EXCL: fails on anything at the name, a link (even one to nowhere) included.
        Descriptor out(
            ::open(r.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!out.valid() && errno == EEXIST) continue;
        if (!out.valid()) {
            r.error = cannot(FileError::Kind::CannotWrite, r.path, errorText(errno));
            return r;
        }
        int error = writeAll(out.get(), text);
        if (error == 0 && ::fsync(out.get()) != 0) error = errno;
        const int closeError = out.close();
        if (error == 0) error = closeError;
        if (error != 0) {
            // The file is the one created here, so removing it touches nothing of the user's.
            ::unlink(r.path.c_str());
            r.error = cannot(FileError::Kind::CannotWrite, r.path, errorText(error));
            return r;
        }
        const fs::path folder = r.path.parent_path();
        syncFolder(folder.empty() ? fs::path(".") : folder);
        return r;
    }
    r.path = path;
    r.error = allNamesTaken(path);
    return r;
}

#else  // _WIN32: no links, permissions or FIFOs to keep; write a temporary file and rename it.

FileReadResult readRegularFile(const fs::path& path, std::size_t maxBytes, std::string_view kind) {
    FileReadResult r;
    const auto fail = [&](std::string reason) {
        r.error = cannot(FileError::Kind::CannotOpen, path, std::move(reason));
        return r;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return fail(kFolder);
    if (fs::exists(status) && !fs::is_regular_file(status)) return fail(kNotRegular);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::generic_category().message(errno));
    char buffer[16384];
    while (r.text.size() <= maxBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        r.text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (r.text.size() > maxBytes) {
        r.text.clear();
        return fail(tooLarge(maxBytes, kind));
    }
    return r;
}

FileResult writeFileReplacing(const fs::path& path, const std::string& text) {
    const auto fail = [&](std::string reason) {
        return FileResult(cannot(FileError::Kind::CannotWrite, path, std::move(reason)));
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return fail(kFolder);
    if (fs::exists(status) && !fs::is_regular_file(status)) return fail(kNotRegular);

    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::random_device rd;
    fs::path temp;
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        temp = folder / tempName(path, attempt, rd);
        if (!fs::exists(temp, ec)) break;
    }
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::generic_category().message(errno));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return fail("the file could not be completed");
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    return std::nullopt;
}

NewFileResult writeNewFile(const fs::path& path, const std::string& text) {
    NewFileResult r;
    for (int n = 0; n < kNewFileNames; ++n) {
        r.path = numberedName(path, n);
        // "x": an exclusive create, which never opens what stands at the name.
        std::FILE* out = _wfopen(r.path.c_str(), L"wbx");
        if (!out && errno == EEXIST) continue;
        if (!out) {
            r.error = cannot(FileError::Kind::CannotWrite, r.path,
                             std::generic_category().message(errno));
            return r;
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        if (std::fclose(out) != 0 || !written) {
            std::error_code ignored;
            fs::remove(r.path, ignored);
            r.error =
                cannot(FileError::Kind::CannotWrite, r.path, "the file could not be completed");
        }
        return r;
    }
    r.path = path;
    r.error = allNamesTaken(path);
    return r;
}

#endif

FileReadResult readStream(std::istream& in, const std::string& name, std::size_t maxBytes,
                          std::string_view kind) {
    FileReadResult r;
    char buffer[16384];
    while (r.text.size() <= maxBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        r.text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (r.text.size() > maxBytes) {
        r.text.clear();
        r.error = cannot(FileError::Kind::CannotOpen, name, tooLarge(maxBytes, kind));
    } else if (in.bad()) {
        r.text.clear();
        r.error = cannot(FileError::Kind::CannotOpen, name, "it could not be read to its end");
    }
    return r;
}

}  // namespace tarvo::files

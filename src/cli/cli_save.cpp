/*
 * Checks whether a file can be written before a command starts any work, and words the reason in
 * English or Chinese when it cannot. saveRefusal asks saveTargetProblem, which checks the path
 * itself, uses writable for a file that already exists, and then hands the folder that will hold
 * the file to folderProblem. saveToTemporaryFolder builds a fallback name from fileTimestamp and
 * the process id, and lets the caller's callback do the writing.
 */
#include "cli/cli_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace tarvo::cli {

namespace fs = std::filesystem;

std::optional<std::string> folderProblem(const fs::path& folder, Language language) {
    const bool zh = language == Language::Chinese;
    // A bare name such as "out.dat" has an empty parent path, so its folder is checked as the
    // current directory.
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    const std::string name = f.string();
    std::error_code ec;
    // The error-code form never throws; a path that cannot be examined gets a status that
    // fs::exists reports as missing.
    const auto status = fs::status(f, ec);
    if (!fs::exists(status)) {
        return zh ? "文件夹 " + name + " 不存在" : "the folder " + name + " does not exist";
    }
    if (!fs::is_directory(status)) return name + (zh ? " 不是文件夹" : " is not a folder");
    // Creating an entry in a directory needs both write and search permission, so both are
    // required.
    if (::access(f.c_str(), W_OK | X_OK) != 0) {
        return zh ? "文件夹 " + name + " 不可写" : "the folder " + name + " is not writable";
    }
    return std::nullopt;
}

namespace {

// Whether the user may replace the existing file `file`: the owner's write bit for a file of
// the user's own (a privileged user passes the access check whatever the bits say), the access
// check for any other.
bool writable(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    // Refuses a file of the user's own that lacks the owner write bit, even where access would
    // still grant write.
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0) return false;
    return ::access(file.c_str(), W_OK) == 0;
}

}  // namespace

std::optional<std::string> saveTargetProblem(const fs::path& file, Language language) {
    const bool zh = language == Language::Chinese;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    // A file that does not exist yet passes these checks and is judged by its folder alone.
    if (fs::is_directory(status)) return file.string() + (zh ? " 是文件夹" : " is a folder");
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return file.string() + (zh ? " 不是普通文件" : " is not a regular file");
    }
    if (fs::exists(status) && !writable(file)) {
        return file.string() + (zh ? " 不可写" : " is not writable");
    }
    // Through a link the file lands beside its target.
    fs::path real = file;
    // weakly_canonical resolves the link even when its target is missing; a link out.dat pointing
    // to /data/x.dat gets /data checked.
    if (fs::is_symlink(fs::symlink_status(file, ec))) real = fs::weakly_canonical(file, ec);
    return folderProblem(real.parent_path(), language);
}

std::optional<std::string> saveRefusal(const Bilingual& what, const fs::path& file,
                                       Language language) {
    if (auto problem = saveTargetProblem(file, language)) {
        if (language == Language::Chinese) {
            return "无法将" + what.str(language) + "保存到 " + file.string() + "：" + *problem;
        }
        return "cannot save " + what.str(language) + " to " + file.string() + ": " + *problem;
    }
    return std::nullopt;
}

std::string fileTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Converts to local time through the reentrant form.
    localtime_r(&now, &local);
    char buf[32];
    // The text has 15 characters plus the terminator, well inside the buffer.
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

std::optional<fs::path> saveToTemporaryFolder(
    const std::string& what, const std::string& extension,
    const std::function<files::FileResult(const fs::path&)>& save) {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
    // The process id keeps two runs in the same second apart, as in
    // "tarvo-read-20261213-031500-4242".
    const std::string base = "tarvo-" + what + "-" + fileTimestamp() + "-" +
                             std::to_string(static_cast<long>(::getpid()));
    // Tries the base name, then base-1 up to base-99, and gives up after 100 names.
    for (int n = 0; n < 100; ++n) {
        const fs::path candidate =
            folder / (base + (n ? "-" + std::to_string(n) : std::string()) + extension);
        // symlink_status counts a dangling link as taken, so no name that is already a link is
        // written.
        if (fs::exists(fs::symlink_status(candidate, ec))) continue;
        // A result that tests false counts as written and its path is returned. Any other result
        // ends the search with nothing, without trying another name.
        if (!save(candidate)) return candidate;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tarvo::cli

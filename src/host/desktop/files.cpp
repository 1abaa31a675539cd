/*
 * Reads and replaces whole files and loads the package that lies beside the program. A replacement
 * is written to a draft whose name ends in the writer's process number and is then renamed over
 * the target, so a reader finds either the old contents or the new. The same number later tells an
 * abandoned draft from one that is still being written. Failures are thrown with the path in the
 * message.
 */
#include "host/desktop/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace pellix {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(int error, const std::string& what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), what + ' ' + path.string());
}

/// Fails for anything but a plain file, which might not even answer.
std::uintmax_t sizeOf(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        fail(error.value(), "cannot read", path);
    }
    return size;
}

// The link leads to the running executable itself, so the working directory does not matter.
fs::path packagePath() { return fs::read_symlink("/proc/self/exe").parent_path() / "pellix.pack"; }

std::string draftSuffix(pid_t writer) { return ".new" + std::to_string(writer); }

// Signal 0 is not delivered and only asks whether the process exists. EPERM means that it does,
// but belongs to another user.
bool running(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

// The new name that a rename gives lives in the folder, so the folder has to be synced as well as
// the file. Failure is ignored, since the replacement itself has already succeeded.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

std::string readFile(const fs::path& path, std::uintmax_t limit) {
    std::string bytes(std::min(sizeOf(path), limit), '\0');
    // The read has to fill the whole string, so a file that shrinks after it was measured is a
    // failure and not a text with zeros at its end.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        fail(errno, "cannot read", path);
    }
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes, Sync sync) {
    const fs::path draft = path.string() + draftSuffix(getpid());
    // The draft is made anew and only if nothing stands at its name, so that a link left there is never written
    // through to wherever it points.
    unlink(draft.c_str());
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (file == nullptr) {
        fail(errno, "cannot write", path);
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                   (sync == Sync::no || fsync(fileno(file)) == 0);
    // The file is closed first, even after a failed write, and the rename comes last, so an
    // incomplete draft never takes the place of the target.
    written = std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        // Taken before unlink can change it.
        const int error = errno;
        unlink(draft.c_str());
        fail(error, "cannot write", path);
    }
    if (sync == Sync::yes) {
        syncFolder(path.parent_path());
    }
}

void removeAbandonedDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".new";
    std::error_code error;
    for (fs::directory_iterator entry(path.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        pid_t writer = 0;
        if (name.starts_with(prefix)) {
            std::from_chars(name.data() + prefix.size(), name.data() + name.size(), writer);
        }
        // The name is built again from the parsed number and compared, so only an exact draft name
        // counts: ".new0123" parses as 123 but does not match ".new123". Without a number, writer
        // stays 0 and the file is kept.
        if (writer > 0 && name == path.filename().string() + draftSuffix(writer) && !running(writer)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

Package loadPackage() {
    const fs::path path = packagePath();
    sizeOf(path);  // only a plain file
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fail(errno, "cannot read", path);
    }
    // In pieces, so that a package that goes on past its end is refused before the rest is read.
    Package package;
    std::string piece(std::size_t{1} << 20, '\0');
    while (file) {
        // The last piece is usually short, which ends the loop; gcount tells how much of it is
        // real.
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        package.append(std::string_view(piece).substr(0, static_cast<std::size_t>(file.gcount())));
    }
    if (file.bad()) {
        fail(errno, "cannot read", path);
    }
    package.expectComplete();
    return package;
}

std::string failureLine(std::string_view program, const std::exception& error) {
    // A PackageError does not get the path from here when it is thrown, so it is put in front; the
    // errors of this file already carry it.
    const bool package = dynamic_cast<const PackageError*>(&error) != nullptr;
    return std::string(program) + ": " + (package ? packagePath().string() + ": " : "") + error.what();
}

}  // namespace pellix

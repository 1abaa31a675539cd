#include "host/desktop/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace pellix {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void fail(int error, const std::string& what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), what + ' ' + path.string());
}

void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

std::string readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        fail(error.value(), "cannot read", path);
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        fail(errno, "cannot read", path);
    }
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes, Sync sync) {
    const fs::path draft = path.string() + ".new" + std::to_string(getpid());
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (file == nullptr) {
        fail(errno, "cannot write", path);
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                   (sync == Sync::no || fsync(fileno(file)) == 0);
    written = std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        const int error = errno;
        unlink(draft.c_str());
        fail(error, "cannot write", path);
    }
    if (sync == Sync::yes) {
        syncFolder(path.parent_path());
    }
}

Package loadPackage() {
    const fs::path path = fs::read_symlink("/proc/self/exe").parent_path() / "pellix.pack";
    try {
        return Package(readFile(path));
    } catch (const PackageError& error) {
        throw PackageError(path.string() + ": " + error.what());
    }
}

}  // namespace pellix

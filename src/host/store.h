#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace pellix {

/// Where a device keeps the text of one store. None of these may throw: the game goes on without its store.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing if there is none yet. May stop after `limit` + 1 bytes: a text longer than `limit` is damaged anyway.
    virtual std::optional<std::string> read(std::size_t limit) = 0;
    /// Replaces the text as a whole or not at all.
    virtual void write(const std::string& text) = 0;
    /// The text is damaged: keep it from being overwritten.
    virtual void setAside() = 0;
};

/// Numbers under keys that outlast the run, kept as a JSON object.
class Store {
public:
    /// Without a storage the values live in memory only.
    explicit Store(std::unique_ptr<Storage> storage = nullptr);

    /// Nothing if the key is absent or holds something other than a number. Asking makes the key one of the game's.
    std::optional<double> get(const std::string& key);
    void set(const std::string& key, int value);
    /// Writes what the next start reads back whole: indented where that fits, else compact, and where even that does
    /// not fit, others' keys make way. The numbers under the game's keys never do.
    void flush();

private:
    /// Leaves out others' keys, the largest first, until the compact text is at least `over` bytes shorter.
    void makeRoom(std::size_t over);

    std::unique_ptr<Storage> storage_;
    std::map<std::string, std::string> values_;  ///< each as JSON, so that what we do not understand is kept too
    std::set<std::string> ours_;                 ///< the keys that the game has asked for or set
};

}  // namespace pellix

#pragma once

#include <functional>
#include <memory>

namespace pellix {

class Clip;

using Action = std::function<void()>;

/// A clip that may be gone by the time it is wanted. Whatever runs later than the present turn and may outlive a clip
/// holds one of these instead of a `Clip&`.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip);  // NOLINT(google-explicit-constructor): every clip can stand for a reference to itself

    /// Null once the clip has left the stage.
    Clip* get() const;

private:
    std::weak_ptr<Clip> clip_;
};

}  // namespace pellix

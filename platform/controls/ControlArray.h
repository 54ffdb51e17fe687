#pragma once
// A numbered group of like controls sharing one name; members are addressed as Name(i).

#include <cassert>
#include <vector>

namespace platform {

template <class Control> class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(std::vector<Control*> members) : members(std::move(members)) {}

    Control& operator()(int index) const
    {
        assert(index >= 0 && index < static_cast<int>(members.size()));
        return *members[static_cast<std::size_t>(index)];
    }

private:
    std::vector<Control*> members;
};

} // namespace platform

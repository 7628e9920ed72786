#pragma once
// A list of callbacks the module raises (window changes, play time, busy
// state). Ids let a listener leave again; raising works on a copy, so a
// listener may add or remove others.
#include <functional>
#include <utility>
#include <vector>

template <class... A> class AntiEvent {
public:
    int Add(std::function<void(A...)> fn) {
        list_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void Remove(int id) {
        std::erase_if(list_, [id](auto& e) { return e.first == id; });
    }
    void Clear() { list_.clear(); }
    void Invoke(A... args) const {
        auto copy = list_;
        for (auto& e : copy) e.second(args...);
    }
    size_t size() const { return list_.size(); }

private:
    std::vector<std::pair<int, std::function<void(A...)>>> list_;
    int next_ = 0;
};

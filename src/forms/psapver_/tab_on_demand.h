#pragma once
// A tab of the passport window made when it is first shown or first reached through its member
// (tab->, *tab), so a window opened on one tab makes no controls for the tabs never looked at.

#include <functional>
#include <utility>

namespace forms {

template <typename Tab>
class TabOnDemand {
 public:
  explicit TabOnDemand(std::function<Tab*()> make) : make_(std::move(make)) {}

  Tab* get() const {
    if (!tab_) tab_ = make_();
    return tab_;
  }
  Tab* operator->() const { return get(); }
  Tab& operator*() const { return *get(); }
  bool made() const { return tab_ != nullptr; }

 private:
  std::function<Tab*()> make_;
  mutable Tab* tab_ = nullptr;
};

}  // namespace forms

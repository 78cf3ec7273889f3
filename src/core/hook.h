// How a service that outlives scenes calls into the scene above it: the scene lends it a function,
// and the loan ends when the scene lets go of it.
#pragma once

#include <functional>
#include <memory>

namespace oska {

using HookLoan = std::shared_ptr<const void>;

template <class Signature>
class Hook {
 public:
  [[nodiscard]] HookLoan Lend(std::function<Signature> function) {
    auto loan = std::make_shared<const std::function<Signature>>(std::move(function));
    function_ = loan;
    return loan;
  }

  // With nothing lent this does nothing, and gives zero.
  template <class... Args>
  auto operator()(Args... args) const {
    using Result = typename std::function<Signature>::result_type;
    const auto function = function_.lock();
    return function ? (*function)(args...) : Result();
  }

 private:
  std::weak_ptr<const std::function<Signature>> function_;
};

}  // namespace oska

// Access to the one instance of a platform service.
#pragma once

#include <stdexcept>

namespace platform {

/// `Service::current()` is the instance that the calling thread has made. The runtime makes one of
/// each; a test gets fresh ones by making a new runtime.
template <class Service>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  /// Makes an instance that another thread made this thread's too, as long as it lives, for work
  /// that the other thread hands out and waits for; null lends none. The instance outlives it.
  class Lent {
   public:
    explicit Lent(Service* instance) : _previous(_instance) { _instance = instance; }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    ~Lent() { _instance = _previous; }

   private:
    Current* _previous;
  };

  static bool exists() { return _instance != nullptr; }
  static Service& current() {
    if (!_instance) {
      throw std::logic_error("a platform service was used without a runtime");
    }
    return static_cast<Service&>(*_instance);
  }

 protected:
  Current() : _previous(_instance) { _instance = this; }
  ~Current() { _instance = _previous; }

 private:
  static inline thread_local Current* _instance = nullptr;
  Current* _previous;
};

}  // namespace platform

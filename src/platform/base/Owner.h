// Ownership of callbacks. Every listener, timer, tween, frame script and sound callback is tied to
// an owner and falls silent when that owner ends or is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform {

template <class T>
using Ptr = std::shared_ptr<T>;
using Action = std::function<void()>;

/// A downloaded file is missing or broken, or lacks something that the code looks up in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file that was needed did not come at all: the network is at fault, not the file.
class MissingFile : public ContentError {
 public:
  using ContentError::ContentError;
};

class Owner;

/// What a callback holds in place of its owner.
class Tie {
 public:
  Tie() = default;
  Tie(const Owner& owner);

  bool isAlive() const;
  /// Runs `action` unless the owner has ended. A ContentError goes to the owner's `recover`.
  void call(const Action& action) const;
  bool operator==(const Tie&) const = default;

 private:
  Ptr<Owner*> _owner;
};

class Owner {
 public:
  Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  /// Silences this object's callbacks. If the keeper holds it, it is destroyed after this event.
  void end() { *_cell = nullptr; }
  bool hasEnded() const { return *_cell == nullptr; }

  /// Ends from outside, without handing on to a successor; screens also leave the stage.
  virtual void abandon() { end(); }
  /// One of this object's callbacks has met a ContentError. False passes it further up.
  virtual bool recover(const ContentError&) { return false; }

 protected:
  /// The second step of `launch`: the object is whole, so overridden hooks run.
  virtual void onLaunch() {}
  void renew();

 private:
  friend class Tie;
  friend class Keeper;
  friend class Scope;
  Ptr<Owner*> _cell;
  Tie _parent;
};

/// An owner for a group of callbacks that end together: those of one round, one game, one tab.
/// They also end with the parent, and their errors go to it.
class Scope final : public Owner {
 public:
  Scope() = default;
  explicit Scope(Owner& parent) { _parent = parent; }

  /// Silences every callback tied so far; the scope can take new ones.
  void reset() { renew(); }
};

}  // namespace platform

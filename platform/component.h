// Components: named objects that belong to an owner, which frees them when it is freed. The
// owner list keeps creation order, so `Components(i)` walks them as they were made.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plevorin {

// The root of everything that can be an event's sender.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  friend void FreeComponent(TComponent* component);
  // A non-null owner takes the component into its list and frees it with itself, so a
  // component with an owner must live on the heap (use Make).
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  [[nodiscard]] TComponent* Owner() const { return owner_; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  [[nodiscard]] int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  [[nodiscard]] int ComponentCount() const { return static_cast<int>(components_.size()); }
  [[nodiscard]] TComponent* Components(int index) const;
  // The owned component with that name, compared ignoring ASCII case; null when none.
  [[nodiscard]] TComponent* FindComponent(std::string_view name) const;

  // The design state of a form designer; also set on every owned component.
  [[nodiscard]] bool Designing() const { return designing_; }
  void SetDesigning(bool designing);

  // Asks to be told (through Removed) when `other` is freed; a component that keeps a pointer
  // to another it does not own uses it to drop that pointer in time.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  // `other` is being freed; see FreeNotification.
  virtual void Removed(TComponent* other);
  // Runs first when the component is freed, with every part of it still alive.
  virtual void BeforeDestruction() {}

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> observers_;
  std::string name_;
  int tag_ = 0;
  bool designing_ = false;
};

// Frees a component: BeforeDestruction runs while the whole object still exists, then the
// destructors. Owners, parents and the handles of MakeUnowned all free this way.
void FreeComponent(TComponent* component);

struct ComponentDeleter {
  void operator()(TComponent* component) const { FreeComponent(component); }
};
template <class T>
using Owned = std::unique_ptr<T, ComponentDeleter>;

// Creates a component that `owner` frees.
template <class T, class... Args>
T& Make(TComponent& owner, Args&&... args) {
  return *new T(&owner, std::forward<Args>(args)...);
}

// Creates a component without owner; the caller holds it.
template <class T, class... Args>
Owned<T> MakeUnowned(Args&&... args) {
  return Owned<T>(new T(nullptr, std::forward<Args>(args)...));
}

}  // namespace plevorin

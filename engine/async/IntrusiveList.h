#pragma once

namespace engine::task_detail {

// The links of an object that sits in at most one IntrusiveList of this tag at a time.
template <class Tag>
struct ListHook {
  ListHook* prev = nullptr;
  ListHook* next = nullptr;
  void* list = nullptr;
};

// A FIFO that links its nodes through their hooks, so waiting costs no allocation. Nodes
// derive from ListHook<Tag>.
template <class Node, class Tag>
class IntrusiveList {
 public:
  IntrusiveList() = default;
  IntrusiveList(const IntrusiveList&) = delete;
  IntrusiveList& operator=(const IntrusiveList&) = delete;

  bool empty() const { return head_ == nullptr; }
  Node* front() const { return static_cast<Node*>(head_); }
  static bool Linked(const Node* node) { return Hook(node)->list != nullptr; }
  // The list `node` is in, or null.
  static IntrusiveList* Of(const Node* node) { return static_cast<IntrusiveList*>(Hook(node)->list); }

  void PushBack(Node* node) {
    ListHook<Tag>* h = Hook(node);
    h->list = this;
    h->prev = tail_;
    h->next = nullptr;
    if (tail_) {
      tail_->next = h;
    } else {
      head_ = h;
    }
    tail_ = h;
  }
  // Nothing when `node` is not in this list.
  void Remove(Node* node) {
    ListHook<Tag>* h = Hook(node);
    if (h->list != this) return;
    if (h->prev) {
      h->prev->next = h->next;
    } else {
      head_ = h->next;
    }
    if (h->next) {
      h->next->prev = h->prev;
    } else {
      tail_ = h->prev;
    }
    h->prev = h->next = nullptr;
    h->list = nullptr;
  }

 private:
  static ListHook<Tag>* Hook(Node* node) { return static_cast<ListHook<Tag>*>(node); }
  static const ListHook<Tag>* Hook(const Node* node) { return static_cast<const ListHook<Tag>*>(node); }
  ListHook<Tag>* head_ = nullptr;
  ListHook<Tag>* tail_ = nullptr;
};

}  // namespace engine::task_detail

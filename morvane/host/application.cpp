/*
 * Runs event handlers and turns the errors that leave them into reports, so the program carries
 * on. Loaded forms sit in one collection, and the departure of the last marks the program as
 * ended. A modal form stays on a stack while a front end's loop, or the queue of posted actions,
 * runs beneath it.
 */
#include "morvane/host/application.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>

#include "morvane/host/convert.h"
#include "morvane/host/err_object.h"

namespace morvane::host {

Application::Application() : forms_(MakeRef<FormsCollection>()) {}

Runtime& TheRuntime() {
  return App();
}

bool Application::TakesInput(const Form& f) const {
  if (!f.loaded() || !f.visible()) return false;
  return window_system_->TakesInput(f, modal_stack_.empty() ? nullptr : modal_stack_.back());
}

void Application::RaiseEvent(const std::function<void()>& handler) {
  ErrNo failure = ErrNo::kNone;
  std::string words;
  // Other exception types are not caught here: they pass to the caller, uncounted and unreported.
  try {
    handler();
  } catch (const HostError& e) {
    failure = e.number();
    words = e.own_words();
  } catch (const std::bad_alloc&) {
    failure = ErrNo::kOutOfMemory;
  } catch (const std::length_error&) {
    // A table asked to grow past what a container can hold: memory has run out just the same.
    failure = ErrNo::kOutOfMemory;
  }
  if (failure == ErrNo::kNone) return;
  // The runtime's handling of an error that no procedure handled: report it, carry on.
  ++uncaught_;
  const std::string text = UncaughtErrorText(failure, words);
  if (sink_) {
    sink_(text);
  } else {
    std::cerr << text << std::endl;
  }
}

void Application::RunPosted(const std::function<bool()>& done) {
  while (!done() && !posted_.empty()) {
    // Taken off the queue before it runs, since an action may post more or start a nested modal
    // loop that drains the same queue.
    auto action = std::move(posted_.front());
    posted_.pop_front();
    action();
  }
}

void Application::RunModal(Form& f) {
  modal_stack_.push_back(&f);
  if (modal_loop_) {
    modal_loop_(f);
  } else {
    // Also returns once the queue is empty, even if the form is still showing.
    RunPosted([&f] { return !f.loaded() || !f.visible(); });
  }
  modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), &f), modal_stack_.end());
}

void Application::AddLoaded(Form& f) {
  forms_->items_.push_back(FormRef(&f));
  if (observer_) observer_->FormLoaded(f);
}

void Application::RemoveLoaded(Form& f) {
  // The observer hears of it while the collection still holds the form.
  if (observer_) observer_->FormUnloaded(f);
  auto& items = forms_->items_;
  items.erase(std::remove(items.begin(), items.end(), FormRef(&f)), items.end());
  if (items.empty()) {
    quit_ = true;
    if (on_quit_) on_quit_();
  }
}

void Application::Reset() {
  // Unload what is still loaded without telling a quit handler about it.
  on_quit_ = nullptr;
  while (forms_->count() > 0) forms_->at(forms_->count() - 1)->Unload().IgnoreError();
  forms_ = MakeRef<FormsCollection>();
  TheScreen() = Screen{};
  headless_ = HeadlessWindowSystem{};
  window_system_ = &headless_;
  text_measure_ = &no_measure_;
  set_observer(nullptr);
  sink_ = nullptr;
  modal_loop_ = nullptr;
  posted_.clear();
  modal_stack_.clear();
  uncaught_ = 0;
  // Must follow the unloading above, because RemoveLoaded sets quit_ when the last form goes.
  quit_ = false;
  Err().Clear();
}

}  // namespace morvane::host

#pragma once
// Work on a thread of its own: Begin once, then DoWork again and again until stopped.
// WorkerBehaviourZM hands the end back to the main thread. Used by nothing in the app.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/component.h"

namespace game {

class WorkerZM {
 public:
  virtual ~WorkerZM();

  // Runs Begin, then DoWork until Stop; the end (also after a throw) sets Stopped and
  // calls OnStopped on the worker's thread.
  void StartWorker();
  void Stop();
  // Stops and waits for the thread; a derived worker calls it in its own destructor, so
  // DoWork never runs on a half-destroyed worker.
  void Join();
  bool Stopping();
  bool Stopped();
  float Progress();
  void SetProgress(float value);

  std::function<void()> OnStopped;

 protected:
  virtual void Begin() = 0;
  virtual void DoWork() = 0;
  virtual void SetStopped();

 private:
  void Run();

  std::mutex stopLock;
  std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0;
  std::thread thread_;
};

class WorkerBehaviourZM : public engine::Behaviour {
 public:
  using Finished = std::function<void(WorkerZM&)>;

  // A new object "worker" that runs the worker and calls back on the main thread.
  static WorkerBehaviourZM* StartWorker(std::shared_ptr<WorkerZM> worker, Finished callback);
  void Run(std::shared_ptr<WorkerZM> worker, Finished callback);

  // Once the worker has stopped: the callback, then this object goes.
  void Update() override;

 private:
  std::shared_ptr<WorkerZM> worker;
  Finished finishedCallback;
};

}  // namespace game
